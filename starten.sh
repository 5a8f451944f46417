#!/bin/sh
# SPDX-License-Identifier: MIT
# Baut das Programm, falls noetig, und startet es im Terminal.
set -eu
cd "$(dirname "$0")"
if ! protokoll=$(cmake --workflow --preset programm 2>&1); then
  printf '%s\n' "$protokoll" >&2
  exit 1
fi
exec build/programm/statistik
