#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Linux packages and checks what they install: `cmake --install`
# into a fresh prefix, the .tar.gz unpacked, and the .deb installed with
# dpkg -i (so this needs root). Each time the program must be in bin/ and its
# manual page in share/man/man1/, and the installed program must run the
# README's example session byte for byte. The .deb is removed again at the
# end unless it was installed before.
set -eu
cd "$(dirname "$0")/.."
cmake --workflow --preset pakete >/dev/null
pakete=build/programm/pakete
ablage=$(mktemp -d)
vorher=$(dpkg-query -W -f='${Status}' statistik 2>/dev/null || true)
aufraeumen() {
  rm -rf "$ablage"
  case "$vorher" in
    *"install ok installed"*) ;;
    *) dpkg -r statistik >/dev/null 2>&1 || true ;;
  esac
}
trap aufraeumen EXIT

pruefeBaum() {  # pruefeBaum PREFIX WHAT
  test -x "$1/bin/statistik" || { echo "$2: no bin/statistik" >&2; exit 1; }
  test -f "$1/share/man/man1/statistik.1" || { echo "$2: no share/man/man1/statistik.1" >&2; exit 1; }
  echo "$2:"
  ./ci/vergleiche.sh tests/beispiel/eingabe tests/beispiel/ausgabe "$1/bin/statistik"
}

cmake --install build/programm --prefix "$ablage/installiert" >/dev/null
pruefeBaum "$ablage/installiert" "cmake --install"

mkdir "$ablage/tgz"
tar -xzf "$pakete"/statistik-*-Linux.tar.gz -C "$ablage/tgz"
pruefeBaum "$(echo "$ablage"/tgz/statistik-*-Linux)" ".tar.gz"

dpkg -i "$pakete"/statistik_*.deb >/dev/null
pruefeBaum /usr ".deb"
dpkg -L statistik | grep -qx /usr/bin/statistik
if command -v man >/dev/null; then man -w statistik >/dev/null; fi
echo ".deb: installs with dpkg -i and lists its files"
