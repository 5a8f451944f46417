#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the library's fuzz targets (its own presets, the library alone) and
# runs each for the given number of seconds (default 60), starting from the
# seeds in fuzz/korpus: the number target, the line target and the format
# target, and the number target once more with numbers rounded without
# std::from_chars (the build for standard libraries that lack it). Tests the
# work tree. New inputs, logs and any crashing input go to einUndAusgabe/build/,
# never into the repository.
set -eu
sekunden=${1:-60}
cd "$(dirname "$0")/.."
for preset in fuzz fuzz-ersatz; do cmake --workflow --preset "$preset" >/dev/null; done
for lauf in fuzz:Zahl fuzz:Zeilen fuzz:Format fuzz-ersatz:Zahl; do
  preset=${lauf%%:*}
  ziel=${lauf#*:}
  saat=fuzz/korpus/$(echo "$ziel" | tr 'A-Z' 'a-z')
  arbeit=build/$preset/korpus-$ziel
  protokoll=build/$preset/$ziel.log
  mkdir -p "$arbeit"
  echo "== ${ziel}Fuzzer ($preset) for ${sekunden} s (log: einUndAusgabe/$protokoll)"
  if ! "build/$preset/fuzz/${ziel}Fuzzer" -max_total_time="$sekunden" -timeout=10 \
      -artifact_prefix="build/$preset/${ziel}-" "$arbeit" "$saat" >"$protokoll" 2>&1; then
    tail -n 60 "$protokoll"
    exit 1
  fi
  grep -E '^Done|DONE' "$protokoll" || true
done
