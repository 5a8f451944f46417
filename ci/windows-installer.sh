#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the Windows installer silently under Wine and checks what a learner
# gets: statistik.exe under Program Files and the
# Start-menu entry "Statistik" pointing at it, and the program's own icon in
# Windows' list of programs; the installed program writes every byte of the
# README's example session; a learner's program built with MinGW-w64 against
# the installed library by the README's command, through its pkg-config file
# in a folder with a blank in its name, starts alone, without MinGW's DLLs;
# the uninstaller then leaves no file, no Start-menu entry and no registry
# key of the program behind.
# NSIS installers are 32-bit programs, so Wine needs wine32 (i386). Tests the
# work tree.
. "$(dirname "$0")/gemeinsam.sh"
baue_pakete windows
installer=$(ls build/windows/pakete/statistik-*-windows-x86_64.exe)
. ci/wine.sh

laufwerk="$WINEPREFIX/drive_c"
ordner="$laufwerk/Program Files/statistik"
startmenue="$laufwerk/ProgramData/Microsoft/Windows/Start Menu/Programs"
schluessel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\statistik'
hersteller='HKLM\Software\the statistik authors'

# What Wine's own drive holds, without its system folders, the users' folders
# (temporary files) and the registry.
bestand() {
  (cd "$laufwerk" && find . -path ./windows -prune -o -path ./users -prune -o -print | sort)
}
bestand >"$ablage/vorher.txt"

ci/unter-wine.sh "$installer" /S </dev/null >/dev/null
test -d "$ordner" || { echo "the installer made no folder statistik in Program Files" >&2; exit 1; }
./ci/installiert.py windows programm,EinUndAusgabe "$ordner"
verknuepfung=$(find "$startmenue" -name Statistik.lnk | head -n 1)
test -n "$verknuepfung" || { echo "no Start-menu entry Statistik" >&2; exit 1; }
grep -aq 'statistik.exe' "$verknuepfung" || { echo "the Start-menu entry does not point at statistik.exe" >&2; exit 1; }
wine reg query "$schluessel" >/dev/null 2>&1 || { echo "the installer registered no uninstaller" >&2; exit 1; }
symbol=$(wine reg query "$schluessel" /v DisplayIcon 2>/dev/null | tr -d '\r' | grep DisplayIcon || true)
case "$symbol" in
  *'\statistik.exe') ;;
  *) echo "the list of programs shows no icon of statistik.exe: $symbol" >&2; exit 1 ;;
esac
echo "installed: C:\\Program Files\\statistik, Start-menu entry ${verknuepfung#"$startmenue"/}, the program's icon in the list of programs"

./ci/vergleiche.py tests/beispiel/eingabe tests/beispiel/ausgabe ci/unter-wine.sh "$ordner/statistik.exe"

# The README's command for a program of one's own, with the installed
# library; the folder's blank needs the shell to read pkg-config's answer
# again (eval). Linked statically, the program needs none of MinGW's DLLs,
# which Wine's path, as Windows', does not hold.
PKG_CONFIG_PATH="$ordner/lib/pkgconfig"
export PKG_CONFIG_PATH
eval "x86_64-w64-mingw32-g++ -static -o \"\$ablage/raten.exe\" ci/lernprojekte/fetchcontent/raten.cpp $(pkg-config --cflags --libs einUndAusgabe)"
antwort=$(printf '7\n' | ci/unter-wine.sh "$ablage/raten.exe")
if [ "$antwort" != "Zahl: 7 ist ungerade." ]; then
  echo "a learner's program built against the installed library wrote \"$antwort\"" >&2
  exit 1
fi
if x86_64-w64-mingw32-objdump -p "$ablage/raten.exe" | grep 'DLL Name' | grep -viE 'kernel32|msvcrt|advapi32'; then
  echo "a learner's program built by the README's command needs DLLs beyond Windows' own" >&2
  exit 1
fi
echo "a learner's program built against C:\\Program Files\\statistik by the README's command starts alone and runs"

# The uninstaller copies itself away and returns at once; its copy works on,
# so the check waits up to a minute for it to finish.
ci/unter-wine.sh "$ordner/Uninstall.exe" /S </dev/null >/dev/null
for sekunde in $(seq 1 60); do
  bestand >"$ablage/nachher.txt"
  cmp -s "$ablage/vorher.txt" "$ablage/nachher.txt" && break
  sleep 1
done
if ! diff "$ablage/vorher.txt" "$ablage/nachher.txt"; then
  echo "the uninstaller left files behind" >&2
  exit 1
fi
for uebrig in "$schluessel" "$hersteller"; do
  if wine reg query "$uebrig" >/dev/null 2>&1; then
    printf 'the uninstaller left the registry key %s behind\n' "$uebrig" >&2
    exit 1
  fi
done
echo "uninstalled: no file, Start-menu entry or registry key left"
