#!/bin/sh
# Builds the fuzz targets and runs each for the given number of seconds
# (default 60), starting from the seeds in fuzz/korpus. New inputs, logs and
# any crashing input go to build/fuzz/, never into the repository.
set -eu
sekunden=${1:-60}
cd "$(dirname "$0")/.."
cmake --workflow --preset fuzz >/dev/null
for ziel in Zahl Zeilen; do
  saat=fuzz/korpus/$(echo "$ziel" | tr 'A-Z' 'a-z')
  arbeit=build/fuzz/korpus-$ziel
  protokoll=build/fuzz/$ziel.log
  mkdir -p "$arbeit"
  echo "== ${ziel}Fuzzer for ${sekunden} s (log: $protokoll)"
  if ! "build/fuzz/fuzz/${ziel}Fuzzer" -max_total_time="$sekunden" -timeout=10 \
      -artifact_prefix="build/fuzz/${ziel}-" "$arbeit" "$saat" >"$protokoll" 2>&1; then
    tail -n 60 "$protokoll"
    exit 1
  fi
  grep -E '^Done|DONE' "$protokoll" || true
done
