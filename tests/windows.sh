#!/bin/sh
# Builds statistik.exe and its .zip with MinGW-w64 and checks the program
# under Wine, byte for byte against what the Linux build must write: the
# README's example session from a file and a pipe, 20,000 random values in
# every form compared with the Linux build's output, then the end-to-end tests
# of the test build (every dialogue from a file, a pipe, a pipe fed in pieces
# and a non-blocking pipe, and the standard streams in their bad states), and
# last the program in a console window of its own (tests/windows-fenster.sh).
# The terminal tests stay with the native build: Wine's console is not a pty.
# Needs the test build (cmake --workflow --preset test) and the packages
# g++-mingw-w64-x86-64-posix, wine, wine64, xvfb and xdotool.
set -eu
cd "$(dirname "$0")/.."
oben=$(pwd)
cmake --workflow --preset windows >/dev/null
programm="$oben/build/windows/statistik.exe"

# Wine gets a prefix of its own, set up once, and one server that stays up
# for all runs: a server started by a run would hold that run's pipes open
# after it ends. Its own messages stay out of what is compared.
WINEPREFIX=$(mktemp -d /tmp/statistik-wine-XXXXXX)
export WINEPREFIX WINEDEBUG=-all
aufraeumen() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap aufraeumen EXIT
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
wine wineboot -i </dev/null >/dev/null 2>&1

# The .zip must hold the program alone, and nothing it needs besides Windows.
python3 -m zipfile -l build/windows/pakete/statistik-*-windows-x86_64.zip | grep -q ' *statistik.exe '
if x86_64-w64-mingw32-objdump -p "$programm" | grep 'DLL Name' | grep -viE 'kernel32|msvcrt'; then
  echo "statistik.exe needs DLLs beyond Windows' own" >&2
  exit 1
fi

WIEDERHOLEN_WENN_STUMM=1 ./tests/vergleiche.sh tests/beispiel/eingabe tests/beispiel/ausgabe wine "$programm"

# Twenty thousand values in every form the program reads, through both
# builds: the .exe must write what the Linux build writes, to the byte.
werte="$WINEPREFIX/werte.txt"
./tests/werte.py 20000 >"$werte"
build/test/statistik <"$werte" >"$WINEPREFIX/linux.txt"
WIEDERHOLEN_WENN_STUMM=1 ./tests/vergleiche.sh "$werte" "$WINEPREFIX/linux.txt" wine "$programm"

starter="$WINEPREFIX/statistik"
printf '#!/bin/sh\nexec wine %s\n' "$programm" >"$starter"
chmod +x "$starter"
STATISTIK_PROGRAMM="$starter" STATISTIK_UNTER_WINE=1 build/test/tests/statistikTest \
  --gtest_filter='Dialoge/*:Eingabezustaende/*:Ausgabezustaende/*:Ausgabezustand.*' --gtest_brief=1

./tests/windows-fenster.sh
