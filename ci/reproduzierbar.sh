#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the packages of the work tree a second time, in a fresh copy in
# another folder, under umask 077 and in another time zone, and compares them
# byte for byte with those of the work tree's own builds (build/programm and
# build/windows, made by the other checks or here, and configured anew so
# that they take the time of the last commit): both .deb, the .tar.gz, the
# Windows .zip, the Windows installer and statistik.exe. Nobody sets
# SOURCE_DATE_EPOCH; each build takes it from the last commit. Tests the work
# tree.
. "$(dirname "$0")/gemeinsam.sh"
unset SOURCE_DATE_EPOCH

for preset in programm windows; do
  cmake --preset "$preset" >/dev/null
  baue_pakete "$preset"
done
kopie="$ablage/anderswo/x"
arbeitsbaum "$kopie"
(umask 077 && cd "$kopie" && TZ=Pacific/Auckland cmake --workflow --preset pakete >/dev/null &&
  TZ=Pacific/Auckland cmake --workflow --preset windows >/dev/null)

# The files as the fresh copy names them: a package of an older version left
# in the work tree's build is no part of the comparison.
fehler=0
for datei in "$kopie"/build/programm/pakete/statistik_*.deb "$kopie"/build/programm/pakete/libeinundausgabe-dev_*.deb \
    "$kopie"/build/programm/pakete/statistik-*-Linux.tar.gz "$kopie"/build/windows/pakete/statistik-*-windows-x86_64.zip \
    "$kopie"/build/windows/pakete/statistik-*-windows-x86_64.exe "$kopie"/build/windows/statistik.exe; do
  datei=${datei#"$kopie"/}
  if cmp "$datei" "$kopie/$datei"; then
    echo "same bytes: $datei"
  else
    fehler=1
  fi
done
exit $fehler
