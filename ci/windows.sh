#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds statistik.exe and its .zip with MinGW-w64 and checks them under Wine:
# first the library's own tests, built for Windows (those that need no POSIX
# calls), then the program byte for byte against what the Linux build must
# write: the
# README's example session and 20,000 random values in every form compared
# with the Linux build's output, each from a file and a pipe, then the
# end-to-end tests of the test build (every dialogue from a file, a pipe, a
# pipe fed in pieces and a non-blocking pipe, and the standard streams in
# their bad states), and last the program in a console window of its own
# (ci/windows-fenster.sh), and the installer (ci/windows-installer.sh). The
# terminal tests stay with the native build:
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

# The .zip holds the program, the licence, the notices, a short German guide
# with Windows line ends and the library; the program needs nothing but
# Windows' own DLLs and carries its version information and manifest.
zip=$(ls build/windows/pakete/statistik-*-windows-x86_64.zip)
python3 - "$zip" "$programm" <<'PRUEFUNG'
import sys, zipfile
archiv = zipfile.ZipFile(sys.argv[1])
namen = set(archiv.namelist())
for name in ["statistik.exe", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt", "LIESMICH.txt",
             "include/einUndAusgabe/EinUndAusgabe.h", "lib/libeinUndAusgabe.a",
             "lib/cmake/EinUndAusgabe/EinUndAusgabeConfig.cmake"]:
    if name not in namen:
        sys.exit(f"the .zip lacks {name}")
for name in ["LICENSE.txt", "THIRD-PARTY-NOTICES.txt", "LIESMICH.txt"]:
    text = archiv.read(name)
    if text.count(b"\r\n") != text.count(b"\n"):
        sys.exit(f"{name} in the .zip has lines without Windows line ends")
programm = open(sys.argv[2], "rb").read()
for feld in ["ProductName", "ProductVersion", "FileDescription", "LegalCopyright", "the statistik authors"]:
    if feld.encode("utf-16-le") not in programm:
        sys.exit(f"statistik.exe has no version information {feld}")
if b"<supportedOS" not in programm or b"asInvoker" not in programm:
    sys.exit("statistik.exe has no application manifest")
print("the .zip holds program, licence, notices, guide and library; statistik.exe has version information and manifest")
PRUEFUNG
if x86_64-w64-mingw32-objdump -p "$programm" | grep 'DLL Name' | grep -viE 'kernel32|msvcrt|advapi32'; then
  echo "statistik.exe needs DLLs beyond Windows' own" >&2
  exit 1
fi

echo "the library's tests, built for Windows:"
cmake --workflow --preset windows-test >"$WINEPREFIX/bibliothekstests.log" 2>&1 || { tail -n 60 "$WINEPREFIX/bibliothekstests.log"; exit 1; }
grep -E 'tests passed|Skipped' "$WINEPREFIX/bibliothekstests.log"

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
./ci/windows-installer.sh
