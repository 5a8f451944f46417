#!/bin/sh
# SPDX-License-Identifier: MIT
# A learner's program with umlauts at a real Windows console under Wine,
# without a display (a pseudo-terminal gives Wine a console): built with
# MinGW-w64 against the Windows .zip through its pkg-config file alone, it
# must show "Größe: äöüß ÄÖÜ €" at code page 850 and at 65001, get the typed
# "Jürgen äöüß ÄÖÜ €" as its 27 bytes of UTF-8, show a word written byte by
# byte whole, take Ctrl-Z and Return as the end of input, and leave the
# console's code page as it was; all of that also with its output
# redirected to CON, >>CON and CONOUT$, a console opened for writing alone,
# which GetConsoleMode refuses. What its standard handles are it asks once
# each, not at every write: Wine's trace of its calls (WINEDEBUG=+relay)
# counts GetConsoleMode. Keys are typed with WriteConsoleInputW and the
# screen is read with ReadConsoleOutputCharacterW, by two small helper
# programs (ci/konsole/). Each run has a console of its own and a bounded
# time, and the check a Wine prefix of its own. Into a file and a pipe the
# same program writes the bytes of its source unchanged. Tests the work tree.
. "$(dirname "$0")/gemeinsam.sh"
baue_pakete windows
# A prefix of its own: no other check's Wine processes share its server.
unset WINEPREFIX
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

# One run of the program at a console of its own, on a pseudo-terminal of
# its own: the keys typed, the program started with its output as the batch
# line redirects it, the screen read back, chcp asked; with a third argument
# under Wine's trace of its calls. Every run is bounded: one that has not
# ended after a minute shows what the terminal showed and is made once more,
# as Wine now and then does not start a program at all; a second that does
# not end fails the check.
#   lauf SEITE UMLEITUNG [SPUR]
lauf() {
  rm -f "$ablage/schirm.txt" "$ablage/chcp.txt" "$ablage/aufrufe.txt"
  # Every line of the batch file is ASCII: cmd reads it in the console's code page.
  {
    printf '@echo off\r\nchcp %s >nul\r\ntippe.exe tasten.txt\r\n' "$1"
    if [ -n "${3:-}" ]; then printf 'set WINEDEBUG=+relay\r\n'; fi
    printf 'umlaute.exe %s\r\nset WINEDEBUG=-all\r\n' "$2"
    printf 'bildschirm.exe schirm.txt\r\nchcp >chcp.txt\r\n'
  } >"$ablage/lauf.bat"
  for versuch in 1 2; do
    # Wine writes its trace to its standard error, beside the console's screen.
    if (cd "$ablage" && "$oben/ci/amterminal.py" 60 "$ablage/terminal.txt" sh -c 'wine cmd /c lauf.bat 2>aufrufe.txt'); then
      return 0
    fi
    echo "code page $1, ${2:-at the console}: not ended within 60 s (try $versuch of 2); the terminal showed:" >&2
    sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b[]()][^\x07]*\x07\{0,1\}//g' "$ablage/terminal.txt" | tr -d '\r' | grep -v '^ *$' | tail -n 20 >&2
  done
  exit 1
}

# The program at the console as it is and redirected to it, each time with
# the keys typed anew; the last time under Wine's trace of its calls.
for seite in 850 65001; do
  for umleitung in '' '> CON' '>> CON' '> CONOUT$'; do
    wie=${umleitung:-at the console}
    if [ "$umleitung" = '> CONOUT$' ]; then lauf "$seite" "$umleitung" spur; else lauf "$seite" "$umleitung"; fi
    fehler=0
    for zeile in 'Größe: äöüß ÄÖÜ €' "$anzahl Bytes: $bytes" 'Größe €' 'Ende: true'; do
      gezeigt=$(grep -cxF "$zeile" "$ablage/schirm.txt" || true)
      if [ "$gezeigt" -ne 1 ]; then
        echo "code page $seite, $wie: the screen shows the line \"$zeile\" $gezeigt times, not once" >&2
        fehler=1
      fi
    done
    if ! grep -q "$seite" "$ablage/chcp.txt"; then
      echo "code page $seite, $wie: afterwards chcp says $(cat "$ablage/chcp.txt")" >&2
      fehler=1
    fi
    if [ "$umleitung" = '> CONOUT$' ]; then
      fragen=$(grep -c 'Call KERNEL32.GetConsoleMode' "$ablage/aufrufe.txt" || true)
      schreiben=$(grep -c 'Call KERNEL32.WriteConsoleW' "$ablage/aufrufe.txt" || true)
      if [ "$fragen" -gt 2 ] || [ "$schreiben" -lt 30 ]; then
        echo "code page $seite, $wie: $fragen times GetConsoleMode for $schreiben writes with WriteConsoleW, not once for each of its two handles" >&2
        fehler=1
      fi
    fi
    if [ $fehler -ne 0 ]; then
      echo "the screen:" >&2
      cat "$ablage/schirm.txt" >&2
      exit 1
    fi
  done
  echo "code page $seite: the screen shows every umlaut and €, at the console and redirected to it (CON, >>CON, CONOUT\$), $anzahl bytes of UTF-8 arrived, Ctrl-Z ended the input, GetConsoleMode came $fragen times for $schreiben writes, and chcp still says $seite"
done

# A pipe and a file are not converted: the bytes of the source, unchanged.
printf '%s\n' "$name" >"$ablage/eingabe.txt"
printf 'Größe: äöüß ÄÖÜ €\n%s Bytes: %s\nGröße €\nEnde: true\n' "$anzahl" "$bytes" >"$ablage/erwartet.txt"
./ci/vergleiche.py "$ablage/eingabe.txt" "$ablage/erwartet.txt" ci/unter-wine.sh "$ablage/umlaute.exe"
