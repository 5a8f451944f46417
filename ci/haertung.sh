#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the hardening of the release programs. Debian's hardening-check
# misreads static PIE programs, so this reads the program itself: on Linux a
# read-only relocation table bound at start-up (GNU_RELRO and BIND_NOW), the
# stack protector in the program's own code, fortified C library calls, and
# the flags on every compiled file; on Windows ASLR with high entropy, DEP,
# and the flags. Tests the work tree.
. "$(dirname "$0")/gemeinsam.sh"
baue programm
baue windows
fehler=0
melde() { echo "$1" >&2; fehler=1; }

programm=build/programm/statistik
readelf -lW "$programm" | grep -q GNU_RELRO || melde "$programm: no GNU_RELRO segment"
readelf -dW "$programm" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || melde "$programm: relocations not bound at start-up (BIND_NOW)"
objdump -d --no-show-raw-insn "$programm" | awk '/<main>:/,/^$/' | grep -q '__stack_chk_fail' ||
  melde "$programm: main has no stack protector"
nm "$programm" | grep -Eq ' T __[a-z]+_chk$' || melde "$programm: no fortified C library call"
./ci/flaggen.py build/programm || fehler=1
[ $fehler -eq 0 ] && echo "$programm: full RELRO with BIND_NOW, stack protector, fortified calls"

exe=build/windows/statistik.exe
merkmale=$(x86_64-w64-mingw32-objdump -p "$exe")
for merkmal in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  echo "$merkmale" | grep -q "$merkmal" || melde "$exe: no $merkmal"
done
./ci/flaggen.py build/windows || fehler=1
[ $fehler -eq 0 ] && echo "$exe: ASLR with high entropy (DYNAMIC_BASE, HIGH_ENTROPY_VA), DEP (NX_COMPAT)"
exit $fehler
