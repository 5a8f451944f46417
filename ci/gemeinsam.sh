# SPDX-License-Identifier: MIT
# Sourced by the checks in ci/ (and by .ci/run): runs them from the top folder
# of the repository, with a scratch folder of their own in $ablage that is
# removed at exit, and gives them what more than one of them needs:
#   beim_ende BEFEHL            adds a command to what runs at exit
#   baue PRESET                 the preset's build: configured once, then only
#                               what has changed is built again
#   baue_pakete PRESET          the same, and its packages, packed again only
#                               when the build changed or they are missing
#   installiere_bibliothek PRESET ORDNER
#                               the library's install component alone
#   arbeitsbaum ZIEL            a clone of the repository at ZIEL that holds
#                               the work tree: the last commit with every
#                               change and new file not yet committed
set -eu
cd "$(dirname "$0")/.."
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

baue_pakete() {
  baue "$1"
  if grep -q '^ninja: no work to do' "$ablage/bau-$1.log" && [ -n "$(ls "build/$1/pakete" 2>/dev/null)" ]; then
    return 0
  fi
  cpack --preset "$(paketpreset "$1")" >/dev/null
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
