#!/bin/sh
# Builds the fuzz targets and runs each for the given number of seconds
# (default 60), starting from the seeds in fuzz/korpus. New inputs and any
# crashing input go to build/fuzz/, never into the repository.
set -eu
sekunden=${1:-60}
cd "$(dirname "$0")/.."
cmake --workflow --preset fuzz >/dev/null
for ziel in Zahl Zeilen; do
  saat=fuzz/korpus/$(echo "$ziel" | tr 'A-Z' 'a-z')
  arbeit=build/fuzz/korpus-$ziel
  mkdir -p "$arbeit"
  echo "== ${ziel}Fuzzer for ${sekunden} s"
  "build/fuzz/fuzz/${ziel}Fuzzer" -max_total_time="$sekunden" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/${ziel}-" "$arbeit" "$saat"
done
