#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine the way a test starts a program:
#   ci/unter-wine.sh PROGRAMM.exe [ARGUMENT...]
# Standard input and output pass straight through, whatever they are (a
# file, a pipe, closed, /dev/full). Wine's own messages are kept out of
# standard error, and whatever else comes there passes. Wine now and then
# fails to start a program at all; a run that ends with a status other than 0
# is therefore made once more. What a first run wrote stays where it went, so
# a run of the program that wrote anything cannot be retried into a pass.
# Takes its Wine prefix from the environment (ci/wine.sh sets one up).
meldungen=$(mktemp)
trap 'rm -f "$meldungen"' EXIT
for versuch in 1 2; do
  wine "$@" 2>"$meldungen"
  status=$?
  grep -v -E '^([0-9a-f]{4}:)?(fixme|err|warn|trace):|^wine: ' "$meldungen" >&2
  [ "$status" -eq 0 ] && break
done
exit "$status"
