#!/bin/sh
# Builds statistik.exe with MinGW-w64 and runs the end-to-end tests of the
# test build against it under Wine: every dialogue from a file, a pipe and a
# pipe fed in pieces, and the standard streams in their bad states. The
# terminal tests stay with the native build, as Wine's console is not a pty.
# Needs the test build (cmake --workflow --preset test) and the packages
# g++-mingw-w64-x86-64-posix and wine64.
set -eu
cd "$(dirname "$0")/.."
oben=$(pwd)
cmake --workflow --preset windows >/dev/null

wine=/usr/lib/wine/wine64
export WINEPREFIX="$oben/build/wine" WINEDEBUG=-all
# Set up the prefix once, and keep one server running for all runs: a server
# started by a run would hold that run's pipes open after it ends.
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
trap '/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true' EXIT
"$wine" wineboot -i </dev/null >/dev/null 2>&1

starter="$oben/build/wine/statistik"
printf '#!/bin/sh\nexec %s %s\n' "$wine" "$oben/build/windows/statistik.exe" >"$starter"
chmod +x "$starter"

STATISTIK_PROGRAMM="$starter" build/test/tests/statistikTest \
  --gtest_filter='Dialoge/*:Eingabezustaende/*:Ausgabezustaende/*:Ausgabezustand.*' --gtest_brief=1
