#!/bin/sh
# SPDX-License-Identifier: MIT
# The library as learners take it. Installed alone (its install component),
# it brings what ci/installiert.txt lists for it and nothing of the program;
# the installed library defines no strong symbol outside its namespace but
# the class EinUndAusgabe and New. A learner's program that defines functions
# of the names the library uses inside builds, links and runs right. main.cpp,
# copied alone into an empty folder, builds against the installed package and
# writes the README's session byte for byte. A learner's project that takes
# the repository with FetchContent builds the library and its own program,
# nothing else, and sees no target but the library's own; asked for the
# library's tests and benchmarks, the same project configures with them.
# Under a teacher's warnings as errors for the whole project, a learner's
# project builds every way the README offers and with every compiler here,
# the teacher's options reaching its own source and not the library's. The
# library's folder, copied alone into an empty folder, builds, runs its tests
# and installs as a project of its own, its manual pages included. Tests the
# work tree.
. "$(dirname "$0")/gemeinsam.sh"
installiert="$ablage/installiert"
installiere_bibliothek programm "$installiert"
./ci/installiert.py linux EinUndAusgabe "$installiert" --ohne programm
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

# The work tree as the archive FetchContent downloads.
arbeitsbaum "$ablage/arbeitsbaum"
tar -czf "$ablage/einUndAusgabe.tar.gz" -C "$ablage/arbeitsbaum" --exclude=.git .
cmake -S ci/lernprojekte/fetchcontent -B "$ablage/fetchcontent" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DEINUNDAUSGABE_QUELLE="file://$ablage/einUndAusgabe.tar.gz" >/dev/null
cmake --build "$ablage/fetchcontent" >/dev/null
gebaut=$(cd "$ablage/fetchcontent" && find . -type f \( -perm -u+x -o -name '*.a' -o -name '*.[0-9]' -o -name '*.gz' \) \
  -not -path '*/CMakeFiles/*' -not -path '*/.git/*' -not -path './_deps/*-subbuild/*' -not -path './_deps/*-src/*' |
  sed 's|.*/||' | sort | tr '\n' ' ')
if [ "$gebaut" != "libeinUndAusgabe.a raten " ]; then
  echo "FetchContent built more than the library and the learner's program: $gebaut" >&2
  exit 1
fi
[ "$(printf '7\n' | "$ablage/fetchcontent/raten")" = "Zahl: 7 ist ungerade." ]
echo "FetchContent: built $gebaut- and nothing else, and the project sees the target einUndAusgabe alone"
# Configured only: what the options need is there, or the configuring says so.
cmake -S ci/lernprojekte/fetchcontent -B "$ablage/fetchcontent-tests" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DEINUNDAUSGABE_QUELLE="file://$ablage/einUndAusgabe.tar.gz" -DEINUNDAUSGABE_TESTS=ON -DEINUNDAUSGABE_BENCH=ON \
  -DERWARTET_MEHR=ON >"$ablage/fetchcontent-tests.log" 2>&1 || { tail -n 20 "$ablage/fetchcontent-tests.log"; exit 1; }
echo "FetchContent with EINUNDAUSGABE_TESTS=ON and EINUNDAUSGABE_BENCH=ON: configures"

# A teacher's warnings for the whole project, as errors: g++'s list, clang's
# list and clang's -Weverything, on a learner's project that takes the
# library each way the README offers, with each compiler here (g++ 12,
# clang 14, clang 22). The library's own sources keep to the library's
# warnings, so the project builds; its program must write every byte of its
# expected output, and its source alone is compiled with the teacher's
# options. The installed library is built once per compiler; the ways that
# build it inside the project build it for each set of options. FetchContent
# and find_package take the options as CMAKE_CXX_FLAGS, as the teacher passes
# them; add_subdirectory as the other places a project's warnings come
# from: add_compile_options, CMAKE_CXX_FLAGS_RELEASE and
# CMAKE_COMPILE_WARNING_AS_ERROR.
lehrer=ci/lernprojekte/lehrerflaggen
lehrer_gxx="-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wuseless-cast
  -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wnull-dereference -Wdouble-promotion -Wformat=2
  -Wimplicit-fallthrough -Werror"
lehrer_clang="-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wnull-dereference
  -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough -Werror"
lehrer_alles="-Weverything -Werror"
# pruefe_lernprogramm NAME PROGRAMM: the program writes its expected output.
pruefe_lernprogramm() {
  ergebnis=$(./ci/vergleiche.py "$lehrer/eingabe" "$lehrer/ausgabe" "$2" 2>&1) || { echo "$1: $ergebnis" >&2; exit 1; }
}
# lehrerprojekt WEG CMAKE-ARGUMENT...: the learner's project, taking the
# library by WEG, configured with $uebersetzer, built and checked against
# the teacher's $optionen ($was).
lehrerprojekt() {
  weg=$1
  shift
  bau="$ablage/lehrer-$uebersetzer-$satz-$weg"
  cmake -S "$lehrer" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$uebersetzer" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DWEG="$weg" "$@" >"$bau.log" 2>&1 &&
    cmake --build "$bau" >>"$bau.log" 2>&1 || { tail -n 30 "$bau.log" >&2; exit 1; }
  pruefe_lernprogramm "$uebersetzer, $was, $weg" "$bau/notenschnitt"
  ergebnis=$("$lehrer/flaggen.py" "$bau" notenschnitt.cpp $optionen 2>&1) ||
    { echo "$uebersetzer, $was, $weg: $ergebnis" >&2; exit 1; }
}
for uebersetzer in g++ clang++ clang++-22; do
  if [ "$uebersetzer" = g++ ]; then
    saetze="gxx"
    lehrer_installiert="$installiert"
  else
    saetze="clang alles"
    lehrer_installiert="$ablage/lehrer-installiert-$uebersetzer"
    cmake -S "$ablage/arbeitsbaum/einUndAusgabe" -B "$ablage/lehrer-bibliothek-$uebersetzer" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$uebersetzer" -DEINUNDAUSGABE_ENTWICKLUNG=OFF >/dev/null
    cmake --build "$ablage/lehrer-bibliothek-$uebersetzer" >/dev/null
    cmake --install "$ablage/lehrer-bibliothek-$uebersetzer" --prefix "$lehrer_installiert" >/dev/null
  fi
  for satz in $saetze; do
    eval "optionen=\$lehrer_$satz"
    optionen=$(echo $optionen)
    case $satz in
      gxx) was="g++'s list" ;;
      clang) was="clang's list" ;;
      *) was="$optionen" ;;
    esac
    "$uebersetzer" $optionen -o "$ablage/lehrer-pkg-config" "$lehrer/notenschnitt.cpp" \
      $(PKG_CONFIG_PATH=$(dirname "$(find "$lehrer_installiert" -name einUndAusgabe.pc)") pkg-config --cflags --libs einUndAusgabe)
    pruefe_lernprogramm "$uebersetzer, $was, pkg-config" "$ablage/lehrer-pkg-config"
    lehrerprojekt find_package -DCMAKE_CXX_FLAGS="$optionen" \
      -DCMAKE_PREFIX_PATH="$lehrer_installiert"
    lehrerprojekt FetchContent -DCMAKE_CXX_FLAGS="$optionen" \
      -DEINUNDAUSGABE_QUELLE="file://$ablage/einUndAusgabe.tar.gz"
    ohne_werror=$(echo "$optionen" | sed 's/ -Werror$//' | tr ' ' ';')
    lehrerprojekt add_subdirectory -DLEHRER_OPTIONEN="$ohne_werror" \
      -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG -Werror" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      -DEINUNDAUSGABE_ORDNER="$ablage/arbeitsbaum"
    echo "$uebersetzer, $was: pkg-config, find_package, FetchContent and add_subdirectory build under the teacher's" \
      "options, which reach the learner's source and not the library's; the program writes every byte"
  done
done

# Configured for /usr, as a distribution builds it, so that its folders are
# those of the packages, which ci/installiert.txt lists.
mkdir "$ablage/leer"
cp -R "$ablage/arbeitsbaum/einUndAusgabe" "$ablage/leer/"
(cd "$ablage/leer/einUndAusgabe" &&
  cmake -S . -B b -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_INSTALL_PREFIX=/usr >/dev/null &&
  cmake --build b >/dev/null &&
  ctest --test-dir b -j 4 --output-on-failure >"$ablage/allein-tests.log") || { tail -n 40 "$ablage/allein-tests.log"; exit 1; }
grep -E 'tests passed' "$ablage/allein-tests.log"
cmake --install "$ablage/leer/einUndAusgabe/b" --prefix "$ablage/allein-installiert" >/dev/null
./ci/installiert.py linux EinUndAusgabe "$ablage/allein-installiert" --ohne programm
cmake -S ci/lernprojekte/eigene-namen -B "$ablage/eigene-namen-allein" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$ablage/allein-installiert" >/dev/null
cmake --build "$ablage/eigene-namen-allein" >/dev/null
[ "$(printf '41\nAnna\n' | "$ablage/eigene-namen-allein/eigeneNamen")" = "42 Anna|0" ]
echo "einUndAusgabe/ alone in an empty folder: builds, passes its tests, installs, and a program builds against it"
