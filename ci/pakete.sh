#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Linux packages and checks them as Debian and a user would:
# lintian finds neither error nor warning in the two .deb; every manual page
# passes mandoc's lint; then what they install, three ways: `cmake --install`
# into a fresh prefix, the .tar.gz unpacked, and both .deb installed with
# dpkg -i (so this needs root). Each time the program, its manual pages, the
# library's header, the library and its CMake package must be there, and the
# installed program must run the README's example session byte for byte.
# The source package must hold exactly what git tracks. The .deb are removed
# again at the end unless they were installed before.
set -eu
cd "$(dirname "$0")/.."
cmake --workflow --preset pakete >/dev/null
pakete=build/programm/pakete
ablage=$(mktemp -d)
vorher=$(dpkg-query -W -f='${Status} ' statistik libeinundausgabe-dev 2>/dev/null || true)
aufraeumen() {
  rm -rf "$ablage"
  case "$vorher" in
    *"install ok installed"*) ;;
    *) dpkg -r statistik libeinundausgabe-dev >/dev/null 2>&1 || true ;;
  esac
}
trap aufraeumen EXIT

echo "lintian:"
lintian --fail-on error,warning "$pakete"/statistik_*.deb "$pakete"/libeinundausgabe-dev_*.deb 2>&1 |
  grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$pakete"/statistik_*.deb "$pakete"/libeinundausgabe-dev_*.deb >/dev/null 2>&1
echo "lintian: no error, no warning"

for seite in build/programm/auslieferung/dokumente/*/*.[13] build/programm/auslieferung/dokumente/de/*/*.[13]; do
  mandoc -Tlint -Wwarning "$seite"
done
echo "manual pages: mandoc -Tlint finds nothing"

pruefeBaum() {  # pruefeBaum PREFIX WHAT
  for datei in bin/statistik share/man/man1/statistik.1.gz share/man/de/man1/statistik.1.gz \
      share/man/man3/EinUndAusgabe.3.gz include/einUndAusgabe/EinUndAusgabe.h; do
    test -e "$1/$datei" || { echo "$2: no $datei" >&2; exit 1; }
  done
  test -n "$(find "$1" -name libeinUndAusgabe.a)" || { echo "$2: no libeinUndAusgabe.a" >&2; exit 1; }
  test -n "$(find "$1" -name EinUndAusgabeConfig.cmake)" || { echo "$2: no CMake package" >&2; exit 1; }
  test -n "$(find "$1" -name einUndAusgabe.pc)" || { echo "$2: no pkg-config file" >&2; exit 1; }
  echo "$2:"
  ./ci/vergleiche.py tests/beispiel/eingabe tests/beispiel/ausgabe "$1/bin/statistik"
}

cmake --install build/programm --prefix "$ablage/installiert" >/dev/null
pruefeBaum "$ablage/installiert" "cmake --install"

mkdir "$ablage/tgz"
tar -xzf "$pakete"/statistik-*-Linux.tar.gz -C "$ablage/tgz"
baum=$(echo "$ablage"/tgz/statistik-*-Linux)
pruefeBaum "$baum" ".tar.gz"
for datei in LICENSE THIRD-PARTY-NOTICES.txt LGPL-2.1.txt; do
  test -f "$baum/share/doc/statistik/$datei" || { echo ".tar.gz: no share/doc/statistik/$datei" >&2; exit 1; }
done

dpkg -i "$pakete"/statistik_*.deb "$pakete"/libeinundausgabe-dev_*.deb >/dev/null
pruefeBaum /usr ".deb"
dpkg -L statistik | grep -qx /usr/bin/statistik
if command -v man >/dev/null; then man -w statistik >/dev/null && man -w 3 EinUndAusgabe >/dev/null; fi
echo ".deb: both install with dpkg -i and list their files"

# The source package: what git tracks, nothing of a build.
(cd build/programm && cpack --config CPackSourceConfig.cmake >/dev/null)
quelle=$(ls build/programm/pakete/statistik-*-Source.tar.gz)
tar -tzf "$quelle" | sed -n 's|^statistik-[^/]*-Source/||p' | grep -v '/$' | grep -v '^$' | sort >"$ablage/quelle.txt"
git ls-files | sort >"$ablage/git.txt"
if ! diff "$ablage/git.txt" "$ablage/quelle.txt"; then
  echo "the source package is not what git tracks" >&2
  exit 1
fi
echo "source package: exactly the files git tracks"
