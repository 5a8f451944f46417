#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the given command with the input file on standard input, once from the
# file and once from a pipe, and compares every byte it writes with the
# expected file. Only standard output is compared; the status must be 0.
#   ci/vergleiche.sh EINGABE ERWARTET COMMAND...
#   ci/vergleiche.sh tests/beispiel/eingabe tests/beispiel/ausgabe /usr/bin/statistik
set -u
eingabe=$1
erwartet=$2
shift 2
ausgabe=$(mktemp)
trap 'rm -f "$ausgabe"' EXIT

fehler=0
for art in datei rohr; do
  if [ "$art" = datei ]; then
    "$@" <"$eingabe" >"$ausgabe" 2>/dev/null
  else
    cat "$eingabe" | "$@" >"$ausgabe" 2>/dev/null
  fi
  status=$?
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
