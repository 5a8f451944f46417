#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds statistik.exe and its .zip with MinGW-w64 and checks the program
# under Wine, byte for byte against what the Linux build must write: the
# README's example session and 20,000 random values in every form compared
# with the Linux build's output, each from a file and a pipe, then the
# end-to-end tests of the test build (every dialogue from a file, a pipe, a
# pipe fed in pieces and a non-blocking pipe, and the standard streams in
# their bad states), and last the program in a console window of its own
# (ci/windows-fenster.sh). The terminal tests stay with the native build:
# Wine's console is not a pty. Every run goes through the test harness, which
# tries a run once more when Wine did not start the program at all.
# Needs the test build (cmake --workflow --preset test) and the packages
# g++-mingw-w64-x86-64-posix, wine, wine64, xvfb and xdotool.
set -eu
cd "$(dirname "$0")/.."
oben=$(pwd)
cmake --workflow --preset windows >/dev/null
programm="$oben/build/windows/statistik.exe"
. ci/wine.sh

# The .zip must hold the program, and the program nothing besides Windows.
python3 -m zipfile -l build/windows/pakete/statistik-*-windows-x86_64.zip | grep -q ' *statistik.exe '
if x86_64-w64-mingw32-objdump -p "$programm" | grep 'DLL Name' | grep -viE 'kernel32|msvcrt'; then
  echo "statistik.exe needs DLLs beyond Windows' own" >&2
  exit 1
fi

starter="$WINEPREFIX/statistik"
printf '#!/bin/sh\nexec wine %s\n' "$programm" >"$starter"
chmod +x "$starter"
tests=build/test/tests/statistikTest
vergleiche() {  # vergleiche EINGABE ERWARTET
  STATISTIK_PROGRAMM="$starter" STATISTIK_UNTER_WINE=1 STATISTIK_VERGLEICH_EINGABE="$1" \
    STATISTIK_VERGLEICH_AUSGABE="$2" "$tests" --gtest_filter='Vergleich.*' --gtest_brief=1
}

echo "the README's example session:"
vergleiche tests/beispiel/eingabe tests/beispiel/ausgabe

echo "20,000 values in every form, against the Linux build:"
werte="$WINEPREFIX/werte.txt"
./ci/werte.py 20000 >"$werte"
build/test/statistik <"$werte" >"$WINEPREFIX/linux.txt"
vergleiche "$werte" "$WINEPREFIX/linux.txt"

echo "the end-to-end tests:"
STATISTIK_PROGRAMM="$starter" STATISTIK_UNTER_WINE=1 "$tests" \
  --gtest_filter='Dialoge/*:Eingabezustaende/*:Ausgabezustaende/*:Ausgabezustand.*' --gtest_brief=1

./ci/windows-fenster.sh
