#!/usr/bin/env bash
# The app at rest and its memory, as a person runs it:
#   - processor use in a window (under a virtual display) at the table while
#     the person thinks (only the pile's glitter moves), on the round results
#     where nothing moves, and on the still screens a person opens from the
#     table with the mouse (the settings list, the play menu, the leagues
#     hub once its animation is over): the process's user and system time
#     over a measured stretch of wall time, as a share of one core, and the
#     frames the app ran in it (its once-a-second report) with the processor
#     time of one frame;
#   - resident memory: the window's at the idle table and on the results, and
#     the peak of a headless driven game played to its end with two and with
#     four seats, leagues off (a short game, to GAME_TARGET_SCORE points,
#     capped at GAME_FRAMES frames so it finishes; the seats it played are
#     checked);
#   - start to the first frame shown, headless and in the window, five runs
#     each with the load: cold (a fresh data folder, so the card atlas is
#     packed and saved) and warm (the atlas read back from the data folder),
#     and the start's steps of a cold window run.
# usage: bench/app/idle_and_memory.sh [BIN_DIR] (default: this checkout's build/bin)
# It runs the app of its own checkout, on that checkout's assets, and refuses
# to run when the generated art is missing. Installs xvfb when it is missing
# and xdotool (which clicks in the window) when they are missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
rummy="$bin/rummy"
[ -x "$rummy" ] || { echo "no $rummy: build first" >&2; exit 1; }
settle=${SETTLE_SECONDS:-12}
measure=${MEASURE_SECONDS:-10}
deal=${DEAL_SECONDS:-8}
game_frames=${GAME_FRAMES:-40000}
game_target=${GAME_TARGET_SCORE:-50}

# The art the build draws into the checkout's assets: without it the app
# starts with blank cards and pictures, and measures something else.
missing=()
for art in "assets/cards/3x/faces_classic/c1.png" "assets/cards/2x/faces_classic/c1.png" \
  "assets/Images/Message Box Images/Img_Popup_Icon_MessageBox_AppIcon_.png" \
  "assets/avatars/pictures/img_avatar_0101.png"; do
  [ -f "$root/$art" ] || missing+=("$art")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "the generated art is missing (${missing[*]}): build the targets" \
    "card_art_assets messagebox_art_assets picture_avatar_assets first" >&2
  exit 1
fi
# The app finds its assets in the working folder.
cd "$root"

# shellcheck source=bench/app/window_bench_common.sh
source "$root/bench/app/window_bench_common.sh"
run_under_virtual_display IDLE_BENCH_DISPLAY_READY "$root/bench/app/idle_and_memory.sh" "$bin"
begin_bench_run
status_kb() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }

# Starts the window on a data folder, lets it settle, then prints the share
# of one core it used over the measured stretch and its resident memory.
# With CLICK_AT="X Y" (window pixels from the top left) the window is
# clicked there once the table is dealt, and settles after that.
window_at_rest() {
  local label=$1 data=$2
  shift 2
  "$rummy" --skip-consent-popup --skip-how-to-play --report-frames --size 1280x720 --data-dir "$data" "$@" \
    >"$work/$label.log" 2>&1 &
  pid=$!
  if [ -n "${CLICK_AT:-}" ]; then
    local window
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    sleep "$deal"
    # The pointer rests a moment before the press, as a person's would: a
    # press that comes with its move reaches the window before the move.
    # shellcheck disable=SC2086  # the two numbers of CLICK_AT
    xdotool mousemove --window "$window" $CLICK_AT
    sleep 0.3
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
  fi
  sleep "$settle"
  kill -0 "$pid" 2>/dev/null || { echo "$label: rummy ended early" >&2; cat "$work/$label.log" >&2; exit 1; }
  local t0 c0 t1 c1 f0 f1
  t0=$(now_ns); c0=$(cpu_ticks "$pid"); f0=$(frames_run "$work/$label.log")
  sleep "$measure"
  t1=$(now_ns); c1=$(cpu_ticks "$pid"); f1=$(frames_run "$work/$label.log")
  local rss hwm
  rss=$(status_kb "$pid" VmRSS); hwm=$(status_kb "$pid" VmHWM)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  pid=""
  awk -v l="$label" -v c="$((c1 - c0))" -v hz="$ticks" -v ns="$((t1 - t0))" -v rss="$rss" -v hwm="$hwm" \
    -v f="$((f1 - f0))" \
    'BEGIN {printf "%-28s cpu %5.1f%% of one core   %4.1f frames a second, %5.2f ms of processor a frame   rss %6.1f MB (peak %.1f MB)\n", l, 100 * (c / hz) / (ns / 1e9), f / (ns / 1e9), (f > 0 ? 1000 * (c / hz) / f : 0), rss / 1024, hwm / 1024}'
}

# The idle table: a new two-seat game, the person to draw.
window_at_rest "window idle table" "$work/table" --seed 5 --players 2

# The still screens over that table, each opened by a click once the cards
# are dealt: the header's settings button, the toolbar's Play and its
# leagues button (the hub).
CLICK_AT="39 33" window_at_rest "window settings list" "$work/settings" --seed 5 --players 2
CLICK_AT="640 680" window_at_rest "window play menu" "$work/play" --seed 5 --players 2
CLICK_AT="1152 672" window_at_rest "window leagues hub" "$work/hub" --seed 5 --players 2

# The still round results: a driven game is played headless to the first
# round's results and left there (saved between two rounds); the window
# resumes on them.
"$rummy" --headless --skip-consent-popup --skip-how-to-play --size 320x180 --data-dir "$work/results" --auto-person --seed 5 --players 2 \
  --bot-delay 0 --frames 40000 --shot-at "round-results:$work/results.png" >/dev/null 2>&1
[ -f "$work/results.png" ] || { echo "the driven game never reached the round results" >&2; exit 1; }
window_at_rest "window still round results" "$work/results"

# The peak resident memory of a headless driven game played to its end, with
# two and with four seats; the run stops at the game's results or at the
# frame cap, whichever comes first. The leagues are off: on a fresh folder
# they owe their two-seat starting deal, whatever the seats asked for. The
# seats played are the totals of the game-over line.
for players in 2 4; do
  rm -rf "$work/game" "$work/game.png"
  /usr/bin/time -o "$work/peak" -f "%M %e" "$rummy" --headless --skip-consent-popup --skip-how-to-play --no-leagues \
    --data-dir "$work/game" --auto-person \
    --seed 5 --players "$players" --bot-delay 0 --target-score "$game_target" --frames "$game_frames" \
    --shot-at "game-results:$work/game.png" >"$work/game.log" 2>&1
  read -r peak seconds < <(tail -1 "$work/peak")
  ended="reached the game results"
  [ -f "$work/game.png" ] || ended="stopped at the frame cap of $game_frames before the game results"
  seats=$(awk '/rummy: game over:/ {sub(/.*totals /, ""); sub(/ statistics.*/, ""); print NF}' "$work/game.log" | tail -1)
  awk -v kb="$peak" -v s="$seconds" -v e="$ended" -v label="headless driven game, $players" -v seats="${seats:-no}" \
    'BEGIN {printf "%-28s peak rss %.1f MB (%s s, %s, %s seats played)\n", label, kb / 1024, s, e, seats}'
  if [ "${seats:-0}" != "$players" ]; then
    echo "the driven game played ${seats:-no} seats, not $players" >&2
    exit 1
  fi
done

# Start to the first frame shown, headless and in the window, from just
# before the process starts (its loading included) to the first frame it
# presented, as its start report gives the wall clock: cold (a fresh data
# folder each time, so the card atlas is packed and saved) and warm (the same
# folder again, the atlas read back). The load goes with each set, and the
# start's steps of the last cold window run follow: what the window adds.
first_frame_ms() {
  local s
  s=$(now_ns)
  "$rummy" --report-start --skip-consent-popup --skip-how-to-play --frames 3 --data-dir "$@" \
    >"$work/start.log" 2>/dev/null || true
  awk -v s="$s" '/start: first frame presented/ {printf "%.0f", ($NF - s) / 1e6; found = 1}
    END {if (!found) printf "failed"}' "$work/start.log"
}
for mode in headless window; do
  flags=(--size 1280x720)
  [ "$mode" = headless ] && flags=(--headless)
  cold=() warm=()
  load=$(cut -d' ' -f1 /proc/loadavg)
  for _ in 1 2 3 4 5; do
    rm -rf "$work/cold"
    cold+=("$(first_frame_ms "$work/cold" "${flags[@]}")")
  done
  cp "$work/start.log" "$work/$mode-cold-steps.log"
  for _ in 1 2 3 4 5; do warm+=("$(first_frame_ms "$work/cold" "${flags[@]}")"); done
  printf "%-28s %s ms (load %s)\n" "$mode cold first frame" "${cold[*]}" "$load"
  printf "%-28s %s ms (load %s)\n" "$mode warm first frame" "${warm[*]}" "$(cut -d' ' -f1 /proc/loadavg)"
done
echo "the start's steps of a cold window run, from the app's entry:"
sed -n 's/^rummy: start: /  /p' "$work/window-cold-steps.log"
