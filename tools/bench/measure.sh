#!/usr/bin/env bash
# Measures the real window under Xvfb, then runs the benchmarks. Its argument is a release build's bin folder.
set -euo pipefail
bin=$(realpath "${1:-build/bin}")
# The screen is just high enough for a window of 720 by 1280.
[ -n "${UNDER_XVFB:-}" ] ||
  UNDER_XVFB=1 exec xvfb-run --auto-servernum "--server-args=-screen 0 1280x1392x24 -noreset" bash "$0" "$bin"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
game=("$bin/vellumark" --data "$work/save" --lang en)
bare=("$bin/vellumark-bare-window" "$(find /usr/share/fonts -name NotoSansCJK-Bold.ttc | head -1)")

start() {
  started=${EPOCHREALTIME/[.,]/}
  LD_PRELOAD=$bin/libpicture-probe.so "$@" >"$work/pictures" &
  running=$!
  until grep -q picture "$work/pictures" || ! kill -0 "$running"; do sleep 0.3; done
  sleep 0.7
}
stop() { kill "$running" && wait "$running"; }

# launch COMMAND...: the milliseconds until its last picture, after which the screen is still.
launch() {
  start "$@"
  stop
  awk -v started="$started" '$1 == "picture" { last = $2 } END { print int((last - started) / 1000) }' "$work/pictures"
}
summary() { sort -n "$1" | awk -v less="$2" '{ ms[NR] = $1 - less } END { printf "median %d ms, best %d ms", ms[int((NR + 1) / 2)], ms[1] }'; }
memory() { awk '$1 == "VmRSS:" { printf "%.0f MB", $2 / 1024 }' "/proc/$running/status"; }
nanoseconds() { cat "/proc/$running"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }
load() {
  local before
  before=$(nanoseconds)
  sleep 5
  awk -v used=$(($(nanoseconds) - before)) 'BEGIN { printf "%.2f%% of a core", used / 5e7 }'
}

# In turns, so that a busy moment falls on both.
for _ in {1..9}; do
  launch "${bare[@]}" >>"$work/bare"
  launch "${game[@]}" >>"$work/game"
done
echo "launch, bare window: $(summary "$work/bare" 0)"
echo "launch to the title, less its wait of 0.2 s: $(summary "$work/game" 200)"

start "${bare[@]}"
echo "memory, bare window: $(memory)"
stop

start "${game[@]}"
sleep 1
echo "memory at the title: $(memory)"
echo "CPU at the title, with music: $(load)"
xdotool search --name '^Vellumark$' windowunmap sleep 1
echo "CPU minimised: $(load)"
stop

"$bin/vellumark-bench" --benchmark_filter=-Memory
"$bin/vellumark-bench" --benchmark_filter=Memory
bash "$(dirname "$0")/cloud-bench.sh" "$bin"
