# SPDX-License-Identifier: MIT
# Sourced by the Wine checks: gives Wine a prefix of its own, set up once, and
# one server that stays up for all runs (a server started by a run would hold
# that run's pipes open after it ends), and removes both at exit. Wine's own
# messages stay out of what is compared. A check that shows windows sets its
# DISPLAY first, so that Wine's desktop starts on it. beim_ende adds a command
# to what runs at exit.
beim_ende() {
  ende_befehle="$1; ${ende_befehle:-true}"
  trap "$ende_befehle" EXIT
}
WINEPREFIX=$(mktemp -d /tmp/statistik-wine-XXXXXX)
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
beim_ende 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"'
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot -i </dev/null >/dev/null 2>&1
