#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the packages of the work tree twice, in two fresh copies in
# different folders, a few seconds apart, the second under umask 077 and in
# another time zone, and compares them byte for byte: both .deb, the .tar.gz,
# the Windows .zip, the Windows installer and statistik.exe. Nobody sets
# SOURCE_DATE_EPOCH; the build takes it from the last commit. Tests the work
# tree.
. "$(dirname "$0")/gemeinsam.sh"
unset SOURCE_DATE_EPOCH

baueKopie() {  # baueKopie ORDNER
  arbeitsbaum "$1"
  (cd "$1" && cmake --workflow --preset pakete >/dev/null && cmake --workflow --preset windows >/dev/null)
}
baueKopie "$ablage/erster/statistik"
sleep 2
(umask 077 && TZ=Pacific/Auckland baueKopie "$ablage/zweiter/anderswo/x")

fehler=0
for datei in build/programm/pakete/statistik_*.deb build/programm/pakete/libeinundausgabe-dev_*.deb \
    build/programm/pakete/statistik-*-Linux.tar.gz build/windows/pakete/statistik-*-windows-x86_64.zip \
    build/windows/pakete/statistik-*-windows-x86_64.exe build/windows/statistik.exe; do
  for a in "$ablage"/erster/statistik/$datei; do
    b="$ablage/zweiter/anderswo/x/${a#"$ablage"/erster/statistik/}"
    if cmp "$a" "$b"; then
      echo "same bytes: ${a#"$ablage"/erster/statistik/}"
    else
      fehler=1
    fi
  done
done
exit $fehler
