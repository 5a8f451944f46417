#!/bin/sh
# Runs the given command with the input file on standard input, once from the
# file and once from a pipe, and compares every byte it writes with the
# expected file. Only standard output is compared; the status must be 0.
# With WIEDERHOLEN_WENN_STUMM set (for Wine), a run that wrote nothing and
# failed is tried once more; a run with wrong bytes never is.
#   tests/vergleiche.sh EINGABE ERWARTET COMMAND...
#   tests/vergleiche.sh tests/beispiel/eingabe tests/beispiel/ausgabe /usr/bin/statistik
#   WIEDERHOLEN_WENN_STUMM=1 tests/vergleiche.sh ... wine build/windows/statistik.exe
set -u
eingabe=$1
erwartet=$2
shift 2
ausgabe=$(mktemp)
trap 'rm -f "$ausgabe"' EXIT

lauf() {  # lauf datei|rohr COMMAND...
  art=$1
  shift
  if [ "$art" = datei ]; then
    "$@" <"$eingabe" >"$ausgabe" 2>/dev/null
  else
    cat "$eingabe" | "$@" >"$ausgabe" 2>/dev/null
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
  elif ! cmp "$erwartet" "$ausgabe"; then
    echo "$art: output differs from $erwartet"
    fehler=1
  else
    echo "$art: every byte as in $erwartet"
  fi
done
exit $fehler
