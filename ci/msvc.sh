#!/bin/sh
# SPDX-License-Identifier: MIT
# The build for the ABI of Visual Studio's compiler (MSVC), with its stand-in
# on Linux (../shared/msvc-abi, or where STATISTIK_MSVC_ABI says), checked
# under Wine: the msvc preset's workflow (the library's unit tests with
# GoogleTest built for that target; the learners' programs and the
# compile-time format cases in clang-cl's dialect, each public header after
# <windows.h>; the end-to-end tests of the Linux test build, built here if
# missing, not run again, with the MSVC program in place of the Linux one); then the
# program byte for byte against the Linux build on the README's example
# session and 20,000 random values in every form, each from a file and a
# pipe; the DLLs it needs; its one manifest; its header stamped with a hash
# of its contents, not the time; a learner's project that takes the
# library with FetchContent and sets no C++ standard itself, as most do, where
# MSVC's compilers start at C++14; one made as Visual Studio's template makes
# it, in Debug and Release, whose source saved in code page 1252 gets the
# compiler's warning; and a configuration the library cannot build in, which
# stops with what its probes saw. Tests the work tree.
# Needs the packages clang-22 lld-22 llvm-14 libwine-dev wine wine64 and
# binutils-mingw-w64-x86-64.
. "$(dirname "$0")/gemeinsam.sh"
baue test
. ci/wine.sh

echo "the MSVC build and its tests under Wine:"
{ cmake --preset msvc -DSTATISTIK_PROGRAMMTESTS="$oben/build/test/tests/statistikTest" &&
  cmake --workflow --preset msvc; } >"$ablage/msvc.log" 2>&1 || { tail -n 60 "$ablage/msvc.log"; exit 1; }
grep -E 'tests passed|Skipped' "$ablage/msvc.log"
programm="$oben/build/msvc/statistik.exe"

vergleiche_mit_linux "$programm"

# Linked with the runtime as DLLs (/MD), the runtime's own and Windows'.
if x86_64-w64-mingw32-objdump -p "$programm" | grep 'DLL Name' | grep -viE 'kernel32|ucrtbase|vcruntime140|msvcp140'; then
  echo "statistik.exe needs DLLs beyond the runtime's and Windows' own" >&2
  exit 1
fi
manifeste=$(llvm-readobj-14 --coff-resources "$programm" | grep -c 'Type: MANIFEST')
if [ "$manifeste" -ne 1 ]; then
  echo "statistik.exe carries $manifeste manifests instead of one" >&2
  exit 1
fi
if ! x86_64-w64-mingw32-objdump -p "$programm" | grep -q 'reproducible build file hash'; then
  echo "statistik.exe carries the time of its build" >&2
  exit 1
fi
echo "statistik.exe needs the runtime's DLLs and Windows' alone, carries one manifest and no time stamp"

# baue_lernprojekt QUELLE NAME ART: a learner's project that takes the
# work tree's library by FetchContent, configured and built for the MSVC ABI
# in $ablage/NAME; its log's end if either fails.
baue_lernprojekt() {
  cmake -S "$1" -B "$ablage/$2" -G Ninja -DCMAKE_BUILD_TYPE="$3" \
    -DCMAKE_TOOLCHAIN_FILE="$oben/cmake/msvc-abi-x86_64.cmake" -DEINUNDAUSGABE_QUELLE="file://$ablage/einUndAusgabe.tar.gz" \
    >"$ablage/$2.log" 2>&1 && cmake --build "$ablage/$2" >>"$ablage/$2.log" 2>&1 ||
    { tail -n 30 "$ablage/$2.log"; exit 1; }
}

echo "a learner's project with FetchContent:"
arbeitsbaum "$ablage/arbeitsbaum"
tar -czf "$ablage/einUndAusgabe.tar.gz" -C "$ablage/arbeitsbaum" --exclude=.git .
baue_lernprojekt ci/lernprojekte/fetchcontent fetchcontent Release
antwort=$(printf '7\n' | ci/unter-wine.sh "$ablage/fetchcontent/raten.exe")
if [ "$antwort" != "Zahl: 7 ist ungerade." ]; then
  echo "the learner's program built with FetchContent wrote \"$antwort\"" >&2
  exit 1
fi
echo "FetchContent: the library built for the MSVC ABI with the learner's program, which runs"

# A project as Visual Studio's template makes it (CMake 3.8's policies, so
# the runtime stands in each configuration's flags; its block for Hot
# Reload), in Debug and in Release.
echo "a learner's project as Visual Studio's template makes it:"
cp -r ci/lernprojekte/visual-studio "$ablage/vorlage"
for art in Debug Release; do
  baue_lernprojekt "$ablage/vorlage" "vorlage-$art" "$art"
  antwort=$(printf 'Jürgen\n' | ci/unter-wine.sh "$ablage/vorlage-$art/Lernprojekt/Lernprojekt.exe")
  if [ "$antwort" != "Wie heißen Sie? Grüß Gott, Jürgen! Ihr Name hat 7 Bytes." ]; then
    echo "the template's program built in $art wrote \"$antwort\"" >&2
    exit 1
  fi
done
echo "Visual Studio's template: configured, built and run in Debug and Release"

# Its source saved in Windows' code page, as Visual Studio saves a new file
# by default: the compiler, told the source is UTF-8 (/utf-8), warns of it.
iconv -f UTF-8 -t CP1252 ci/lernprojekte/visual-studio/Lernprojekt/Lernprojekt.cpp \
  >"$ablage/vorlage/Lernprojekt/Lernprojekt.cpp"
cmake --build "$ablage/vorlage-Debug" >"$ablage/ansi.log" 2>&1 || { tail -n 30 "$ablage/ansi.log"; exit 1; }
warnung=$(grep -m 1 'invalid-source-encoding' "$ablage/ansi.log") ||
  { echo "a source saved in code page 1252 gave no warning:" >&2; cat "$ablage/ansi.log" >&2; exit 1; }
echo "a source saved in code page 1252: ${warnung#"$ablage/"}"

# A configuration the library cannot build in stops with what its probes
# saw: here doubles computed in a wider type (as FLT_EVAL_METHOD -1 under
# cl's /fp:fast, which clang-cl does not set), where MSVC's runtime has no
# strtod_l for the other way of rounding.
CXXFLAGS=/clang:-ffp-eval-method=extended cmake -S "$ablage/vorlage" -B "$ablage/vorlage-breiter" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$oben/cmake/msvc-abi-x86_64.cmake" -DEINUNDAUSGABE_QUELLE="file://$ablage/einUndAusgabe.tar.gz" \
  >"$ablage/breiter.log" 2>&1 && { echo "doubles computed in a wider type, and configure went through" >&2; exit 1; }
if ! grep -q 'FLT_EVAL_METHOD is 2' "$ablage/breiter.log"; then
  echo "doubles computed in a wider type stopped configure without naming FLT_EVAL_METHOD:" >&2
  cat "$ablage/breiter.log" >&2
  exit 1
fi
echo "doubles computed in a wider type: configure stops, naming what the probe saw (FLT_EVAL_METHOD is 2)"
