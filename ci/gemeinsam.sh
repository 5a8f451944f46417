# SPDX-License-Identifier: MIT
# Sourced by the checks in ci/ (and by .ci/run) as their first command,
# before any change of folder: it finds the top folder of the repository from
# the path of the script that sources it ($0, which lies in ci/ or .ci/), from
# whatever folder that was started, and runs the check there, with a scratch
# folder of its own in $ablage that is removed at exit. It gives the checks
# what more than one of them needs:
#   beim_ende BEFEHL            adds a command to what runs at exit
#   baue PRESET                 the preset's build: configured once, then only
#                               what has changed is built again
#   baue_pakete PRESET          the same, and its packages, packed again only
#                               when a file of the build is newer than the
#                               last packing, or they are missing
#   installiere_bibliothek PRESET ORDNER
#                               the library's install component alone
#   arbeitsbaum ZIEL            a clone of the repository at ZIEL that holds
#                               the work tree: the last commit with every
#                               change and new file not yet committed
#   vergleiche_mit_linux PROGRAMM.exe
#                               a Windows program under Wine against what the
#                               Linux test build writes
set -eu
cd "$(dirname "$0")/.."
if [ ! -f ci/gemeinsam.sh ]; then
  echo "ci/gemeinsam.sh: sourced after a change of folder, from $0; source it first" >&2
  exit 1
fi
oben=$(pwd)
ablage=$(mktemp -d)

beim_ende() {
  ende_befehle="$1; ${ende_befehle:-true}"
  trap "$ende_befehle" EXIT
}
beim_ende 'rm -rf "$ablage"'

baue() {
  [ -f "build/$1/CMakeCache.txt" ] || cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" >"$ablage/bau-$1.log" 2>&1 || { tail -n 40 "$ablage/bau-$1.log" >&2; return 1; }
}

# What the packing and the checks write into a build (the packages, CPack's
# and ctest's folders, the lists of cmake --install) does not count as a change.
baue_pakete() {
  baue "$1"
  stempel="build/$1/pakete/.gepackt"
  if [ -f "$stempel" ] && [ -z "$(find "build/$1" -type f -newer "$stempel" -not -path "build/$1/pakete/*" \
      -not -path "build/$1/_CPack_Packages/*" -not -path "build/$1/Testing/*" -not -name 'install_manifest*.txt' |
      head -n 1)" ]; then
    return 0
  fi
  cpack --preset "$(paketpreset "$1")" >/dev/null
  touch "$stempel"
}

# The package preset of a build preset.
paketpreset() {
  case "$1" in
    programm) echo linux ;;
    *) echo "$1" ;;
  esac
}

installiere_bibliothek() {
  baue "$1"
  cmake --install "build/$1" --component EinUndAusgabe --prefix "$2" >/dev/null
}

arbeitsbaum() {
  git clone -q "$oben" "$1"
  if ! git -C "$oben" diff --quiet HEAD; then
    git -C "$oben" diff --binary HEAD | git -C "$1" apply --whitespace=nowarn
  fi
  (cd "$oben" && git ls-files -z --others --exclude-standard | tar --null -T - -cf -) | tar -xf - -C "$1"
}

# The README's example session and 20,000 values in every form, each from a
# file and a pipe; the Linux test build must be built (baue test).
vergleiche_mit_linux() {
  echo "the README's example session:"
  ./ci/vergleiche.py tests/beispiel/eingabe tests/beispiel/ausgabe ci/unter-wine.sh "$1"
  echo "20,000 values in every form, against the Linux build:"
  build/test/bench/statistikEingaben formen 20000 >"$ablage/werte.txt"
  build/test/statistik <"$ablage/werte.txt" >"$ablage/linux.txt"
  ./ci/vergleiche.py "$ablage/werte.txt" "$ablage/linux.txt" ci/unter-wine.sh "$1"
}
