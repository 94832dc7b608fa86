# Shared by the window benchmarks (sourced, not run): the virtual display they
# run under, the clean-up of the app they start, and the clocks they read.

# Runs the calling script again under a virtual display (installing xvfb,
# xauth and xdotool when they are missing), unless the named variable says it
# already runs under one. Arguments: the variable's name, then the script and
# its arguments.
run_under_virtual_display() {
  local ready_var=$1
  shift
  [ -n "${!ready_var:-}" ] && return 0
  local packages=()
  command -v xvfb-run >/dev/null || packages+=(xvfb xauth)
  command -v xdotool >/dev/null || packages+=(xdotool)
  if [ ${#packages[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends \
      "${packages[@]}"
  fi
  export "$ready_var=1"
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
}

# Starts a measured run: the load at its start and end (other work on the
# machine inflates every figure: the load goes with them), a scratch folder
# in `work`, and the app started into `pid` stopped at the end.
begin_bench_run() {
  echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
  work=$(mktemp -d)
  pid=""
  trap cleanup EXIT
}
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
  echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
}

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ns() { date +%s%N; }
# The frames the app has run, as its last once-a-second report gives them.
frames_run() { awk '$2 == "frames" {n = $3} END {print n + 0}' "$1"; }
