#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the example programs in beispiele/ as a learner would, each as a
# project of its own against an installed copy of the library (CMake's
# find_package, and once with pkg-config), and runs them: the receipt must
# write every byte of its expected output, the guessing game must end with
# the number found. Then the same for Windows: the library as the Windows
# build installs it, the examples cross-built with MinGW-w64 and run under
# Wine. Needs the Windows build (cmake --workflow --preset windows).
set -eu
cd "$(dirname "$0")/.."
oben=$(pwd)
ablage=$(mktemp -d)
trap 'rm -rf "$ablage"' EXIT

cmake --workflow --preset programm >/dev/null
cmake --install build/programm --prefix "$ablage/linux" >/dev/null

pruefeRaten() {  # pruefeRaten COMMAND...: guesses 1, 2, 3, ... until it hits
  seq 1 100 | "$@" >"$ablage/raten.txt" 2>/dev/null || true
  if ! grep -Eq 'Richtig, es war die ([0-9]+), gefunden mit \1 Versuchen\.' "$ablage/raten.txt"; then
    echo "zahlenraten did not end with the number found:" >&2
    tail -n 5 "$ablage/raten.txt" >&2
    exit 1
  fi
  echo "zahlenraten: found the number"
}

for beispiel in zahlenraten kassenzettel; do
  cmake -S "beispiele/$beispiel" -B "$ablage/bau-$beispiel" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$ablage/linux" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$ablage/bau-$beispiel" >/dev/null
done
./ci/vergleiche.py beispiele/kassenzettel/eingabe beispiele/kassenzettel/ausgabe "$ablage/bau-kassenzettel/kassenzettel"
pruefeRaten "$ablage/bau-zahlenraten/zahlenraten"

# Without CMake: the compiler and pkg-config alone.
PKG_CONFIG_PATH=$(dirname "$(find "$ablage/linux" -name einUndAusgabe.pc)")
export PKG_CONFIG_PATH
c++ -std=c++20 -o "$ablage/kassenzettel-pc" beispiele/kassenzettel/kassenzettel.cpp \
  $(pkg-config --cflags --libs einUndAusgabe)
./ci/vergleiche.py beispiele/kassenzettel/eingabe beispiele/kassenzettel/ausgabe "$ablage/kassenzettel-pc"

echo "== the examples for Windows"
cmake --install build/windows --prefix "$ablage/windows" >/dev/null
for beispiel in zahlenraten kassenzettel; do
  cmake -S "beispiele/$beispiel" -B "$ablage/win-$beispiel" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$oben/cmake/mingw-w64-x86_64.cmake" -DCMAKE_EXE_LINKER_FLAGS=-static \
    -DEinUndAusgabe_DIR="$ablage/windows/lib/cmake/EinUndAusgabe" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$ablage/win-$beispiel" >/dev/null
done
. ci/wine.sh
./ci/vergleiche.py beispiele/kassenzettel/eingabe beispiele/kassenzettel/ausgabe ci/unter-wine.sh "$ablage/win-kassenzettel/kassenzettel.exe"
pruefeRaten ci/unter-wine.sh "$ablage/win-zahlenraten/zahlenraten.exe"
