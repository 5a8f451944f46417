#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts statistik.exe as a double-click does, in a console window of its own
# (Wine's console on a virtual X display), types the README's example session
# and checks that the window stays open after the closing note until Return
# is pressed, and closes then. Wine's desktop starts on the display of this
# check, so it takes a Wine prefix of its own. Needs the packages wine,
# wine64, xvfb and xdotool. Tests the work tree.
. "$(dirname "$0")/gemeinsam.sh"
baue_pakete windows
programm="$oben/build/windows/statistik.exe"
titel='statistik.exe'

# A display number of this process's own, so that parallel runs do not meet.
DISPLAY=":$((100 + $$ % 800))"
export DISPLAY
Xvfb "$DISPLAY" -screen 0 1024x600x24 -nolisten tcp >/dev/null 2>&1 &
anzeige=$!
beim_ende 'kill "$anzeige" 2>/dev/null || true'
unset WINEPREFIX
. ci/wine.sh

# Waits up to the given seconds until the window is there (da) or gone (weg).
warte() {
  zustand=$1
  zehntel=$(($2 * 10))
  while [ "$zehntel" -gt 0 ]; do
    if xdotool search --name "$titel" >/dev/null 2>&1; then
      [ "$zustand" = da ] && return 0
    else
      [ "$zustand" = weg ] && return 0
    fi
    sleep 0.1
    zehntel=$((zehntel - 1))
  done
  return 1
}

tippe() {
  fenster=$(xdotool search --name "$titel" | head -n 1)
  xdotool windowfocus "$fenster"
  xdotool type --delay 50 -- "$1"
  xdotool key Return
  sleep 0.5
}

# Wine now and then fails to open the window at all; that start is tried once more.
for versuch in 1 2; do
  wine start /unix "$programm" </dev/null >/dev/null 2>&1 &
  if warte da 30; then break; fi
  if [ "$versuch" = 2 ]; then
    echo "no console window appeared" >&2
    exit 1
  fi
  echo "no console window appeared; trying once more"
done

for wert in 5 200 -3.5 -1; do tippe "$wert"; done
if warte weg 3; then
  echo "the window closed after the closing note, before Return" >&2
  exit 1
fi
tippe ""
if ! warte weg 20; then
  echo "the window stayed open after Return" >&2
  exit 1
fi
echo "console window: stays open after the closing note, closes on Return"
