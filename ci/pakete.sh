#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Linux packages and checks them as Debian and a user would:
# lintian finds neither error nor warning in the two .deb; every manual page
# passes mandoc's lint and shows at 80 columns without a warning; then what
# they install, three ways: `cmake --install`
# into a fresh prefix, the .tar.gz unpacked, and both .deb installed with
# dpkg -i (so this needs root). Each time every file that ci/installiert.txt
# lists must be there, and the installed program must run the README's
# example session byte for byte. The source package must hold exactly what
# git tracks. The .deb are removed again at the end unless they were
# installed before. Tests the work tree.
. "$(dirname "$0")/gemeinsam.sh"
baue_pakete programm
pakete=build/programm/pakete
vorher=$(dpkg-query -W -f='${Status} ' statistik libeinundausgabe-dev 2>/dev/null || true)
case "$vorher" in
  *"install ok installed"*) ;;
  *) beim_ende 'dpkg -r statistik libeinundausgabe-dev >/dev/null 2>&1 || true' ;;
esac

echo "lintian:"
lintian --fail-on error,warning "$pakete"/statistik_*.deb "$pakete"/libeinundausgabe-dev_*.deb 2>&1 |
  grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$pakete"/statistik_*.deb "$pakete"/libeinundausgabe-dev_*.deb >/dev/null 2>&1
echo "lintian: no error, no warning"

# The program's pages and the library's, English and German.
for seite in build/programm/auslieferung/dokumente/*/*.1 build/programm/auslieferung/dokumente/de/*/*.1 \
    build/programm/einUndAusgabe/doku/*/*.3 build/programm/einUndAusgabe/doku/de/*/*.3; do
  mandoc -Tlint -Wwarning "$seite"
  if command -v man >/dev/null; then
    warnungen=$(MANWIDTH=80 man -l "$seite" 2>&1 >/dev/null)
    if [ -n "$warnungen" ]; then
      printf '%s at 80 columns:\n%s\n' "$seite" "$warnungen" >&2
      exit 1
    fi
  fi
done
echo "manual pages: mandoc -Tlint finds nothing, man at 80 columns warns of nothing"

pruefeBaum() {  # pruefeBaum PREFIX ARTEN WHAT
  ./ci/installiert.py "$2" programm,EinUndAusgabe "$1"
  echo "$3: every file of ci/installiert.txt"
  ./ci/vergleiche.py tests/beispiel/eingabe tests/beispiel/ausgabe "$1/bin/statistik"
}

cmake --install build/programm --prefix "$ablage/installiert" >/dev/null
pruefeBaum "$ablage/installiert" linux,tar "cmake --install"

mkdir "$ablage/tgz"
tar -xzf "$pakete"/statistik-*-Linux.tar.gz -C "$ablage/tgz"
pruefeBaum "$(echo "$ablage"/tgz/statistik-*-Linux)" linux,tar ".tar.gz"

dpkg -i "$pakete"/statistik_*.deb "$pakete"/libeinundausgabe-dev_*.deb >/dev/null
dpkg -L statistik libeinundausgabe-dev | while read -r pfad; do
  if [ -f "$pfad" ]; then mkdir -p "$ablage/deb$(dirname "$pfad")" && ln -s "$pfad" "$ablage/deb$pfad"; fi
done
pruefeBaum "$ablage/deb/usr" linux ".deb"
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
