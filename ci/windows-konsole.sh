#!/bin/sh
# SPDX-License-Identifier: MIT
# A learner's program with umlauts at a real Windows console under Wine,
# without a display (a pseudo-terminal gives Wine a console): built with
# MinGW-w64 against the Windows .zip through its pkg-config file alone, it
# must show "Größe: äöüß ÄÖÜ €" at code page 850 and at 65001, get the typed
# "Jürgen äöüß ÄÖÜ €" as its 27 bytes of UTF-8, show a word written byte by
# byte whole, take Ctrl-Z and Return as the end of input, and leave the
# console's code page as it was. Keys are typed with WriteConsoleInputW and
# the screen is read with ReadConsoleOutputCharacterW, by two small helper
# programs (ci/konsole/). Into a file and a pipe the same program writes the
# bytes of its source unchanged. Tests the work tree.
. "$(dirname "$0")/gemeinsam.sh"
baue_pakete windows
. ci/wine.sh

python3 -m zipfile -e build/windows/pakete/statistik-*-windows-x86_64.zip "$ablage/zip"
PKG_CONFIG_LIBDIR="$ablage/zip/lib/pkgconfig"
export PKG_CONFIG_LIBDIR
# The C++ runtime goes into the program (-static), as Wine has no MinGW
# folder on its path; the library needs nothing but what pkg-config gives.
x86_64-w64-mingw32-g++ -O2 -static -o "$ablage/umlaute.exe" ci/lernprojekte/umlaute/umlaute.cpp \
  $(pkg-config --cflags --libs einUndAusgabe)
for helfer in tippe bildschirm; do
  x86_64-w64-mingw32-g++ -O2 -static -municode -o "$ablage/$helfer.exe" "ci/konsole/$helfer.cpp"
done
echo "built against the .zip with its pkg-config file alone: pkg-config --libs gives $(pkg-config --libs einUndAusgabe | sed "s|$ablage/zip|<zip>|g")"

name='Jürgen äöüß ÄÖÜ €'
bytes=$(printf '%s' "$name" | od -An -tx1 | tr -d ' \n')
anzahl=$(printf '%s' "$name" | wc -c)
printf '%s\r\032\r' "$name" >"$ablage/tasten.txt"

for seite in 850 65001; do
  rm -f "$ablage/schirm.txt" "$ablage/chcp.txt"
  # Every line of the batch file is ASCII: cmd reads it in the console's code page.
  printf '@echo off\r\nchcp %s >nul\r\ntippe.exe tasten.txt\r\numlaute.exe\r\nbildschirm.exe schirm.txt\r\nchcp >chcp.txt\r\n' \
    "$seite" >"$ablage/lauf.bat"
  (cd "$ablage" && "$oben/ci/amterminal.py" 120 "$ablage/terminal-$seite.txt" wine cmd /c lauf.bat)
  fehler=0
  for zeile in 'Größe: äöüß ÄÖÜ €' "$anzahl Bytes: $bytes" 'Größe €' 'Ende: true'; do
    if ! grep -qxF "$zeile" "$ablage/schirm.txt"; then
      echo "code page $seite: the screen does not show the line \"$zeile\"" >&2
      fehler=1
    fi
  done
  if ! grep -q "$seite" "$ablage/chcp.txt"; then
    echo "code page $seite: afterwards chcp says $(cat "$ablage/chcp.txt")" >&2
    fehler=1
  fi
  if [ $fehler -ne 0 ]; then
    echo "the screen:" >&2
    cat "$ablage/schirm.txt" >&2
    exit 1
  fi
  echo "code page $seite: the screen shows every umlaut and €, $anzahl bytes of UTF-8 arrived, Ctrl-Z ended the input, and chcp still says $seite"
done

# A pipe and a file are not converted: the bytes of the source, unchanged.
printf '%s\n' "$name" >"$ablage/eingabe.txt"
printf 'Größe: äöüß ÄÖÜ €\n%s Bytes: %s\nGröße €\nEnde: true\n' "$anzahl" "$bytes" >"$ablage/erwartet.txt"
./ci/vergleiche.py "$ablage/eingabe.txt" "$ablage/erwartet.txt" ci/unter-wine.sh "$ablage/umlaute.exe"
