# SPDX-License-Identifier: MIT
# Sourced by the Wine checks, after ci/gemeinsam.sh: gives Wine a prefix and
# one server that stays up for all runs (a server started by a run would hold
# that run's pipes open after it ends). .ci/run sets up one prefix for all its
# checks and passes it on in WINEPREFIX; a check run alone, or one that needs
# a prefix to itself (it unsets WINEPREFIX first: the console window's, which
# starts Wine's desktop on a display of its own, and the console's), sets up
# a prefix of its own and removes it at exit. Wine's menu builder stays off,
# as it would write menu entries and icons for the prefix's programs into the
# home folder. Wine's own messages stay out of what is compared.
WINEDEBUG=-all
WINEDLLOVERRIDES=winemenubuilder.exe=d
export WINEDEBUG WINEDLLOVERRIDES
if [ -n "${WINEPREFIX:-}" ] && [ -f "$WINEPREFIX/system.reg" ]; then
  export WINEPREFIX
else
  WINEPREFIX=$(mktemp -d /tmp/statistik-wine-XXXXXX)
  export WINEPREFIX
  beim_ende 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"'
  wineserver -p </dev/null >/dev/null 2>&1
  wine wineboot -i </dev/null >/dev/null 2>&1
fi

