#!/usr/bin/env bash
# The processor time of a frame while a screen stands still, headless at
# 1280x720: the leagues hub opened from the toolbar over a leagues game, the
# play menu over a relaxed game, and the bare table as the reference. Each
# screen is run twice on a fresh data folder, to SHORT and to LONG frames;
# the difference of the two runs' user and system time over the difference
# of their frames is the time of one still frame (start-up, the deal and the
# opening of the screen cancel out).
# usage: bench/app/still_screens.sh [BIN_DIR] (default: this checkout's build/bin)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
rummy="$bin/rummy"
[ -x "$rummy" ] || { echo "no $rummy: build first" >&2; exit 1; }
short=${SHORT_FRAMES:-1200}
long=${LONG_FRAMES:-3600}
cd "$root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

click() { awk -v t="$1" -v x="$2" -v y="$3" 'BEGIN {
  printf "%g mouse move %d %d\n%g mouse down %d %d\n%g mouse up %d %d\n", t, x, y, t + 0.05, x, y, t + 0.1, x, y }'; }
# The toolbar's Play, the tutorial's new game, the toolbar's leagues entry
# and the close of the leagues' first-time info: the hub stays open.
{ click 7 640 48; click 8 640 478; click 11 1152 48; click 13 956 582; } >"$work/hub.txt"
# The toolbar's Play: the play menu stays open.
click 7 640 48 >"$work/menu.txt"
: >"$work/none.txt"

# The processor seconds of one run to the given frames.
cpu_seconds() {
  local frames=$1 script=$2
  shift 2
  rm -rf "$work/data"
  /usr/bin/time -o "$work/time" -f "%U %S" "$rummy" --headless --skip-consent-popup --size 1280x720 \
    --data-dir "$work/data" --seed 5 --app-time 2026-03-10T10:00 --input-script "$script" \
    --frames "$frames" "$@" >/dev/null 2>&1
  awk '{print $1 + $2}' "$work/time"
}

still_frame() {
  local label=$1 script=$2
  shift 2
  local a b
  a=$(cpu_seconds "$short" "$script" "$@")
  b=$(cpu_seconds "$long" "$script" "$@")
  awk -v l="$label" -v a="$a" -v b="$b" -v n="$((long - short))" \
    'BEGIN {printf "%-26s %6.3f ms of processor a still frame (%.0f%% of a core at 60 frames a second)\n", l, 1000 * (b - a) / n, 100 * 60 * (b - a) / n}'
}

still_frame "table (relaxed game)" "$work/none.txt" --no-leagues --players 2
still_frame "play menu (relaxed game)" "$work/menu.txt" --no-leagues --players 2
still_frame "leagues hub" "$work/hub.txt" --players 4
