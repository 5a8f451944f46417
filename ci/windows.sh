#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds statistik.exe and its packages with MinGW-w64 and checks them under
# Wine: the .zip and the program's resources; the windows-test build's
# workflow, which runs the library's own tests built for Windows (those that
# need no POSIX calls) and the end-to-end tests of the Linux test build
# (built, not run again) with that build's program in place of the Linux one
# (every dialogue from a file, a pipe, a pipe fed in pieces and a
# non-blocking pipe, and the standard streams in their bad states); the
# shipped program byte for byte against what the Linux build writes: the
# README's example session and 20,000 random values in every form, each from
# a file and a pipe. The terminal tests stay with the native build; the Windows console has ci/windows-konsole.sh, the console window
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

echo "the library's tests and the program's end-to-end tests, built for Windows:"
{ cmake --preset windows-test -DSTATISTIK_PROGRAMMTESTS="$oben/build/test/tests/statistikTest" &&
  cmake --workflow --preset windows-test; } >"$ablage/tests.log" 2>&1 || { tail -n 60 "$ablage/tests.log"; exit 1; }
grep -E 'tests passed|Skipped' "$ablage/tests.log"

vergleiche_mit_linux "$programm"
