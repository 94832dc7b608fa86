#!/usr/bin/env bash
# The app at rest and its memory, as a person runs it:
#   - processor use in a window (under a virtual display) at the table while
#     the person thinks (only the pile's glitter moves), and on the round
#     results where nothing moves: the process's user and system time over a
#     measured stretch of wall time, as a share of one core;
#   - resident memory: the window's at the idle table, and the peak of a
#     headless driven game played to its end;
#   - cold start headless to the first frame after the first update, five runs.
# usage: bench/app/idle_and_memory.sh [BIN_DIR] (default build/bin)
# Installs xvfb when it is missing (the only package it needs).
set -euo pipefail

bin=$(cd "${1:-build/bin}" && pwd)
rummy="$bin/rummy"
[ -x "$rummy" ] || { echo "no $rummy: build first" >&2; exit 1; }
settle=${SETTLE_SECONDS:-12}
measure=${MEASURE_SECONDS:-10}

if [ -z "${IDLE_BENCH_DISPLAY_READY:-}" ]; then
  if ! command -v xvfb-run >/dev/null; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends xvfb
  fi
  IDLE_BENCH_DISPLAY_READY=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$bin"
fi

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ns() { date +%s%N; }
status_kb() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }

# Starts the window on a data folder, lets it settle, then prints the share
# of one core it used over the measured stretch and its resident memory.
window_at_rest() {
  local label=$1 data=$2
  shift 2
  "$rummy" --size 1280x720 --data-dir "$data" "$@" >"$work/$label.log" 2>&1 &
  pid=$!
  sleep "$settle"
  kill -0 "$pid" 2>/dev/null || { echo "$label: rummy ended early" >&2; cat "$work/$label.log" >&2; exit 1; }
  local t0 c0 t1 c1
  t0=$(now_ns); c0=$(cpu_ticks "$pid")
  sleep "$measure"
  t1=$(now_ns); c1=$(cpu_ticks "$pid")
  local rss hwm
  rss=$(status_kb "$pid" VmRSS); hwm=$(status_kb "$pid" VmHWM)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  pid=""
  awk -v l="$label" -v c="$((c1 - c0))" -v hz="$ticks" -v ns="$((t1 - t0))" -v rss="$rss" -v hwm="$hwm" \
    'BEGIN {printf "%-26s cpu %5.1f%% of one core   rss %6.1f MB (peak %.1f MB)\n", l, 100 * (c / hz) / (ns / 1e9), rss / 1024, hwm / 1024}'
}

# The idle table: a new two-seat game, the person to draw.
window_at_rest "window idle table" "$work/table" --seed 5 --players 2

# The still round results: a driven game is played headless to the first
# round's results and left there (saved between two rounds); the window
# resumes on them.
"$rummy" --headless --size 320x180 --data-dir "$work/results" --auto-person --seed 5 --players 2 \
  --bot-delay 0 --frames 40000 --shot-at "round-results:$work/results.png" >/dev/null 2>&1
window_at_rest "window still round results" "$work/results"

# The peak resident memory of a headless driven game played to its end.
/usr/bin/time -o "$work/peak" -f "%M" "$rummy" --headless --data-dir "$work/game" --auto-person --seed 5 \
  --players 2 --bot-delay 0 >/dev/null 2>&1
peak=$(tail -1 "$work/peak")
awk -v kb="$peak" 'BEGIN {printf "%-26s peak rss %.1f MB\n", "headless driven game", kb / 1024}'

# Cold start headless: a fresh data folder each time (the card atlas is packed too).
times=()
for _ in 1 2 3 4 5; do
  rm -rf "$work/cold"
  s=$(now_ns)
  "$rummy" --headless --frames 3 --data-dir "$work/cold" >/dev/null 2>&1
  e=$(now_ns)
  times+=("$(((e - s) / 1000000))")
done
printf "%-26s %s ms\n" "headless cold start" "${times[*]}"
