#!/bin/sh
# Runs the README's example session through the given command, with the input
# from a file and from a pipe, and compares every byte it writes with
# tests/beispiel/ausgabe. Only standard output is compared; the status must be 0.
# With WIEDERHOLEN_WENN_STUMM set (for Wine), a run that wrote nothing and
# failed is tried once more; a run with wrong bytes never is.
#   tests/beispiel.sh /usr/bin/statistik
#   WIEDERHOLEN_WENN_STUMM=1 tests/beispiel.sh wine64 build/windows/statistik.exe
set -u
hier=$(dirname "$0")/beispiel
ausgabe=$(mktemp)
trap 'rm -f "$ausgabe"' EXIT

lauf() {  # lauf datei|rohr COMMAND...
  art=$1
  shift
  if [ "$art" = datei ]; then
    "$@" <"$hier/eingabe" >"$ausgabe" 2>/dev/null
  else
    cat "$hier/eingabe" | "$@" >"$ausgabe" 2>/dev/null
  fi
}

fehler=0
for art in datei rohr; do
  lauf "$art" "$@"
  status=$?
  if [ "$status" -ne 0 ] && [ ! -s "$ausgabe" ] && [ -n "${WIEDERHOLEN_WENN_STUMM:-}" ]; then
    echo "$art: no output and status $status; trying once more"
    lauf "$art" "$@"
    status=$?
  fi
  if [ "$status" -ne 0 ]; then
    echo "$art: status $status"
    fehler=1
  elif ! cmp "$hier/ausgabe" "$ausgabe"; then
    echo "$art: output differs from $hier/ausgabe"
    fehler=1
  else
    echo "$art: the example session is byte for byte as expected"
  fi
done
exit $fehler
