#!/usr/bin/env bash
# What a still screen costs in a window (under a virtual display, 1280x720):
# the process's user and system time over a measured stretch of wall time
# (MEASURE_SECONDS, 30 by default) as a share of one core, with the frames it
# ran in that stretch (its once-a-second report), on each screen a person
# leaves standing:
#   - the table at rest, the person to draw (the stock's glitter and the turn
#     glow move);
#   - the leagues hub (its Play button pulses), the settings list and the
#     play menu, each opened by a click once the cards are dealt;
#   - the round results (a driven game played headless to the first round's
#     results and left there; the window resumes on them);
#   - the Final Results (a short driven game played headless to its end; the
#     window resumes on them).
# The goal is under 1% of a core on each.
# usage: bench/app/window_still_screens.sh [BIN_DIR] (default: this checkout's build/bin)
# Installs xvfb and xdotool (which clicks in the window) when they are missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
rummy="$bin/rummy"
[ -x "$rummy" ] || { echo "no $rummy: build first" >&2; exit 1; }
settle=${SETTLE_SECONDS:-12}
measure=${MEASURE_SECONDS:-30}
deal=${DEAL_SECONDS:-8}
# The app finds its assets in the working folder.
cd "$root"

# shellcheck source=bench/app/window_bench_common.sh
source "$root/bench/app/window_bench_common.sh"
run_under_virtual_display STILL_BENCH_DISPLAY_READY "$root/bench/app/window_still_screens.sh" "$bin"
begin_bench_run

# A left click at window pixel X Y (from the top left); the pointer rests a
# moment before the press, as a person's would.
click() {
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# Prints the share of one core the running app used over the measured
# stretch, and the frames a second it ran. With SHOT_DIR set, the window is
# also grabbed (xwd) as the stretch begins and as it ends, to see what was
# measured.
measure_still() {
  local label=$1
  kill -0 "$pid" 2>/dev/null || { echo "$label: rummy ended early" >&2; cat "$work/$label.log" >&2; exit 1; }
  [ -n "${SHOT_DIR:-}" ] && grab "$label-begin"
  local t0 c0 t1 c1 f0 f1
  t0=$(now_ns); c0=$(cpu_ticks "$pid"); f0=$(frames_run "$work/$label.log")
  sleep "$measure"
  t1=$(now_ns); c1=$(cpu_ticks "$pid"); f1=$(frames_run "$work/$label.log")
  [ -n "${SHOT_DIR:-}" ] && grab "$label-end"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  pid=""
  awk -v l="$label" -v c="$((c1 - c0))" -v hz="$ticks" -v ns="$((t1 - t0))" -v f="$((f1 - f0))" \
    'BEGIN {share = 100 * (c / hz) / (ns / 1e9)
      printf "%-22s cpu %5.2f%% of one core %s  %5.1f frames a second\n", l, share,
        (share < 1 ? "(under 1%)" : "(1% or more)"), f / (ns / 1e9)}'
}

grab() {
  local window
  window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
  xwd -silent -id "$window" >"$SHOT_DIR/${1// /-}.xwd"
}

start_window() {
  local label=$1 data=$2
  shift 2
  "$rummy" --skip-consent-popup --skip-how-to-play --report-frames --size 1280x720 --data-dir "$data" "$@" \
    >"$work/$label.log" 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
}

# A screen opened by clicks (X Y pairs from the top left, 3 s apart; none:
# the table itself) once the cards of a new two-seat game are dealt.
over_the_table() {
  local label=$1
  shift
  start_window "$label" "$work/$label" --seed 5 --players 2
  sleep "$deal"
  while [ $# -ge 2 ]; do
    click "$1" "$2"
    shift 2
    [ $# -ge 2 ] && sleep 3
  done
  sleep "$settle"
  measure_still "$label"
}

over_the_table "table at rest"
over_the_table "settings list" 39 33
over_the_table "play menu" 640 680
# The toolbar's leagues button, then the close of the leagues' first-time
# pages over the hub.
over_the_table "leagues hub" 1152 672 956 138

# The round results: played headless to them and left there (saved between
# two rounds); the window resumes on them.
"$rummy" --headless --skip-consent-popup --skip-how-to-play --size 320x180 --data-dir "$work/results" \
  --auto-person --seed 5 --players 2 --bot-delay 0 --frames 40000 \
  --shot-at "round-results:$work/results.png" >/dev/null 2>&1
[ -f "$work/results.png" ] || { echo "the driven game never reached the round results" >&2; exit 1; }
start_window "round results" "$work/results"
sleep "$settle"
measure_still "round results"

# The Final Results: a short driven game played headless to its end and
# left there; the window resumes on them, under the message of a theme the
# game won, which the person closes.
"$rummy" --headless --skip-consent-popup --skip-how-to-play --no-leagues --size 320x180 \
  --data-dir "$work/final" --auto-person --seed 5 --players 2 --bot-delay 0 --target-score 50 \
  --frames 40000 --shot-at "game-results:$work/final.png" >/dev/null 2>&1
[ -f "$work/final.png" ] || { echo "the driven game never reached the Final Results" >&2; exit 1; }
start_window "final results" "$work/final" --no-leagues
sleep "$deal"
click 523 490
sleep "$settle"
measure_still "final results"
