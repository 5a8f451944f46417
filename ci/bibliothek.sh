#!/bin/sh
# SPDX-License-Identifier: MIT
# The library as learners take it. Installed alone (its install component),
# it brings headers, library, CMake package, pkg-config file and its manual
# page, and nothing of the program; the installed library defines no strong
# symbol outside its namespace but the class EinUndAusgabe and New. A
# learner's program that defines functions of the names the library uses
# inside builds, links and runs right. main.cpp, copied alone into an empty
# folder, builds against the installed package and writes the README's
# session byte for byte. A learner's project that takes the repository with
# FetchContent builds the library and its own program, nothing else, and the
# library's own folder builds and installs as a project of its own.
set -eu
cd "$(dirname "$0")/.."
oben=$(pwd)
ablage=$(mktemp -d)
trap 'rm -rf "$ablage"' EXIT

cmake --workflow --preset programm >/dev/null
installiert="$ablage/installiert"
cmake --install build/programm --component EinUndAusgabe --prefix "$installiert" >/dev/null
for fremd in bin share/man/man1 share/doc; do
  if [ -e "$installiert/$fremd" ]; then
    echo "the library's install component installs $fremd" >&2
    exit 1
  fi
done
bibliothek=$(find "$installiert" -name libeinUndAusgabe.a)
pkgconfig=$(dirname "$(find "$installiert" -name einUndAusgabe.pc)")
echo "installed alone: $(cd "$installiert" && find . -type f | sort | tr '\n' ' ')"

# T, D, B, R and C are strong definitions; weak ones (W, V) and template
# instances of the standard library may stand anywhere.
fremde=$(nm -C --defined-only -g "$bibliothek" | awk '$2 ~ /^[TDBRC]$/' | cut -d' ' -f3- |
  grep -vE '^(einUndAusgabe::|EinUndAusgabe::|New\(\)$)' || true)
if [ -n "$fremde" ]; then
  printf 'strong symbols outside the namespace einUndAusgabe:\n%s\n' "$fremde" >&2
  exit 1
fi
echo "nm: every strong symbol is einUndAusgabe::..., EinUndAusgabe::... or New()"

cmake -S ci/lernprojekte/eigene-namen -B "$ablage/eigene-namen" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$installiert" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$ablage/eigene-namen" >/dev/null
ergebnis=$(printf '41\nAnna\n' | "$ablage/eigene-namen/eigeneNamen")
if [ "$ergebnis" != "42 Anna|0" ]; then
  echo "a program with functions of the library's inner names writes \"$ergebnis\" instead of \"42 Anna|0\"" >&2
  exit 1
fi
echo "own functions of the library's inner names: 42 Anna|0, as it must be"

mkdir "$ablage/nur-main"
cp main.cpp "$ablage/nur-main/"
(cd "$ablage/nur-main" &&
  c++ -O2 -Wall -Werror -o statistik main.cpp $(PKG_CONFIG_PATH="$pkgconfig" pkg-config --cflags --libs einUndAusgabe))
echo "main.cpp alone against the installed package:"
./ci/vergleiche.py tests/beispiel/eingabe tests/beispiel/ausgabe "$ablage/nur-main/statistik"

cmake -S ci/lernprojekte/fetchcontent -B "$ablage/fetchcontent" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DEINUNDAUSGABE_QUELLE="$oben" -DEINUNDAUSGABE_STAND="$(git rev-parse HEAD)" >/dev/null
cmake --build "$ablage/fetchcontent" >/dev/null
gebaut=$(cd "$ablage/fetchcontent" && find . -type f \( -perm -u+x -o -name '*.a' -o -name '*.[0-9]' -o -name '*.gz' \) \
  -not -path '*/CMakeFiles/*' -not -path '*/.git/*' -not -path './_deps/*-subbuild/*' -not -path './_deps/*-src/*' |
  sed 's|.*/||' | sort | tr '\n' ' ')
if [ "$gebaut" != "libeinUndAusgabe.a raten " ]; then
  echo "FetchContent built more than the library and the learner's program: $gebaut" >&2
  exit 1
fi
[ "$(printf '7\n' | "$ablage/fetchcontent/raten")" = "Zahl: 7 ist ungerade." ]
echo "FetchContent: built $gebaut- and nothing else"

cmake -S einUndAusgabe -B "$ablage/allein" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$ablage/allein" >/dev/null
cmake --install "$ablage/allein" --prefix "$ablage/allein-installiert" >/dev/null
cmake -S ci/lernprojekte/eigene-namen -B "$ablage/eigene-namen-allein" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$ablage/allein-installiert" >/dev/null
cmake --build "$ablage/eigene-namen-allein" >/dev/null
[ "$(printf '41\nAnna\n' | "$ablage/eigene-namen-allein/eigeneNamen")" = "42 Anna|0" ]
echo "einUndAusgabe/ alone: builds, installs, and a program builds against it"
