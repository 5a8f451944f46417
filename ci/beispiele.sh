#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the example programs in beispiele/ as a learner would, each as a
# project of its own against an installed copy of the library (CMake's
# find_package, and once with pkg-config), and runs them: the receipt and the
# temperatures must write every byte of their expected output, the guessing
# game must end with the number found. Each example must end promptly when
# its input ends early or at once, and when the reader of its output goes
# away. Then the same for Windows: the library as the Windows build installs
# it, the examples cross-built with MinGW-w64 and run under Wine (Windows has
# no signal for a reader that goes away, so that case stays with Linux).
# Tests the work tree.
. "$(dirname "$0")/gemeinsam.sh"
installiere_bibliothek programm "$ablage/linux"

# endet WAS EINGABE COMMAND...: the command, fed the file EINGABE, ends
# within ten seconds.
endet() {
  was=$1
  eingabe=$2
  shift 2
  status=0
  timeout 10 "$@" <"$eingabe" >/dev/null 2>&1 || status=$?
  if [ "$status" -eq 124 ]; then
    echo "$* did not end when $was" >&2
    exit 1
  fi
}

# endetOhneLeser COMMAND...: the command, fed endless lines of 50, ends
# within ten seconds once the reader of its output has gone.
endetOhneLeser() {
  { status=0; yes 50 | timeout 10 "$@" 2>/dev/null || status=$?; echo "$status" >"$ablage/status"; } |
    head -c 100 >/dev/null
  if [ "$(cat "$ablage/status")" -eq 124 ]; then
    echo "$* did not end when the reader of its output went away" >&2
    exit 1
  fi
}

printf '50\n' >"$ablage/fuenfzig"
: >"$ablage/leer"
pruefeEnden() {  # pruefeEnden COMMAND...
  endet "its input ended after one line" "$ablage/fuenfzig" "$@"
  endet "its input was empty" "$ablage/leer" "$@"
}

pruefeRaten() {  # pruefeRaten COMMAND...: guesses 1, 2, 3, ... until it hits
  seq 1 100 | "$@" >"$ablage/raten.txt" 2>/dev/null || true
  if ! grep -Eq 'Richtig, es war die ([0-9]+), gefunden mit \1 Versuchen\.' "$ablage/raten.txt"; then
    echo "zahlenraten did not end with the number found:" >&2
    tail -n 5 "$ablage/raten.txt" >&2
    exit 1
  fi
  echo "zahlenraten: found the number"
}

for beispiel in zahlenraten kassenzettel temperaturen; do
  cmake -S "beispiele/$beispiel" -B "$ablage/bau-$beispiel" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$ablage/linux" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$ablage/bau-$beispiel" >/dev/null
done
./ci/vergleiche.py beispiele/kassenzettel/eingabe beispiele/kassenzettel/ausgabe "$ablage/bau-kassenzettel/kassenzettel"
./ci/vergleiche.py beispiele/temperaturen/eingabe beispiele/temperaturen/ausgabe "$ablage/bau-temperaturen/temperaturen"
pruefeRaten "$ablage/bau-zahlenraten/zahlenraten"
for beispiel in zahlenraten kassenzettel temperaturen; do
  pruefeEnden "$ablage/bau-$beispiel/$beispiel"
  endetOhneLeser "$ablage/bau-$beispiel/$beispiel"
done
echo "each ends when its input ends early or at once, and when its reader goes away"

# Without CMake: the compiler and pkg-config alone.
PKG_CONFIG_PATH=$(dirname "$(find "$ablage/linux" -name einUndAusgabe.pc)")
export PKG_CONFIG_PATH
c++ -std=c++20 -o "$ablage/kassenzettel-pc" beispiele/kassenzettel/kassenzettel.cpp \
  $(pkg-config --cflags --libs einUndAusgabe)
./ci/vergleiche.py beispiele/kassenzettel/eingabe beispiele/kassenzettel/ausgabe "$ablage/kassenzettel-pc"

echo "== the examples for Windows"
installiere_bibliothek windows "$ablage/windows"
for beispiel in zahlenraten kassenzettel temperaturen; do
  cmake -S "beispiele/$beispiel" -B "$ablage/win-$beispiel" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$oben/cmake/mingw-w64-x86_64.cmake" -DCMAKE_EXE_LINKER_FLAGS=-static \
    -DEinUndAusgabe_DIR="$ablage/windows/lib/cmake/EinUndAusgabe" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$ablage/win-$beispiel" >/dev/null
done
. ci/wine.sh
./ci/vergleiche.py beispiele/kassenzettel/eingabe beispiele/kassenzettel/ausgabe ci/unter-wine.sh "$ablage/win-kassenzettel/kassenzettel.exe"
./ci/vergleiche.py beispiele/temperaturen/eingabe beispiele/temperaturen/ausgabe ci/unter-wine.sh "$ablage/win-temperaturen/temperaturen.exe"
pruefeRaten ci/unter-wine.sh "$ablage/win-zahlenraten/zahlenraten.exe"
for beispiel in zahlenraten kassenzettel temperaturen; do
  pruefeEnden ci/unter-wine.sh "$ablage/win-$beispiel/$beispiel.exe"
done
echo "each ends under Wine when its input ends early or at once"
