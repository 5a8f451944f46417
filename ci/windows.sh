#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds statistik.exe and its packages with MinGW-w64 and checks them under
# Wine: the .zip and the program's resources; the library's own tests, built
# for Windows (those that need no POSIX calls); the program byte for byte
# against what the Linux build writes: the README's example session and
# 20,000 random values in every form, each from a file and a pipe; the
# end-to-end tests of the Linux test build (built, not run again) with the
# Windows program in place of the Linux one (every dialogue from a file, a
# pipe, a pipe fed in pieces and a non-blocking pipe, and the standard
# streams in their bad states). The terminal tests stay with the native
# build; the Windows console has ci/windows-konsole.sh, the console window
# ci/windows-fenster.sh, the installer ci/windows-installer.sh. Every run
# goes through ci/unter-wine.sh. Tests the work tree.
# Needs the packages g++-mingw-w64-x86-64-posix, wine, wine64, wine32:i386
# and nsis.
. "$(dirname "$0")/gemeinsam.sh"
baue_pakete windows
baue test
programm="$oben/build/windows/statistik.exe"
. ci/wine.sh

./ci/windows_zip.py build/windows/pakete/statistik-*-windows-x86_64.zip "$programm"
if x86_64-w64-mingw32-objdump -p "$programm" | grep 'DLL Name' | grep -viE 'kernel32|msvcrt|advapi32'; then
  echo "statistik.exe needs DLLs beyond Windows' own" >&2
  exit 1
fi

echo "the library's tests, built for Windows:"
cmake --workflow --preset windows-test >"$ablage/bibliothekstests.log" 2>&1 || { tail -n 60 "$ablage/bibliothekstests.log"; exit 1; }
grep -E 'tests passed|Skipped' "$ablage/bibliothekstests.log"

vergleiche_mit_linux "$programm"

echo "the end-to-end tests:"
EINUNDAUSGABE_STARTER="$(pwd)/ci/unter-wine.sh" STATISTIK_PROGRAMM="$programm" build/test/tests/statistikTest \
  --gtest_filter='Dialoge/*:Eingabezustaende/*:Ausgabezustaende/*:Ausgabezustand.*' --gtest_brief=1
