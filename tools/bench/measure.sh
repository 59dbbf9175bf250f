#!/usr/bin/env bash
# Measures the real window under Xvfb, then runs the benchmarks. Its argument is a release build's bin folder.
set -euo pipefail
bin=${1:-build/bin}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
font=$(find /usr/share/fonts -name NotoSansCJK-Bold.ttc | head -1)
game=("$bin/vellumark" --data "$work/save" --lang en)

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 720x1392x24 -fbdir "$work" -noreset -nocursor 3>"$work/display" 2>/dev/null &
read -r display <"$work/display"
export DISPLAY=:$display SDL_AUDIODRIVER=dummy
screen=$work/Xvfb_screen0
cp "$screen" "$work/blank"

# The median of nine launches, in milliseconds until something is on the screen.
launch() {
  for _ in {1..9}; do
    local start=${EPOCHREALTIME/./}
    "$@" &
    while cmp -s "$screen" "$work/blank"; do :; done
    echo $(((${EPOCHREALTIME/./} - start) / 1000))
    kill $! && wait $!
    sleep 0.2
  done | sort -n | sed -n 5p
}
echo "launch, bare window: $(launch "$bin/vellumark-bare-window" "$font") ms"
echo "launch, game: $(launch "${game[@]}") ms"

"${game[@]}" &
running=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$running/stat"; }
sleep 3
before=$(ticks)
sleep 10
echo "CPU at the title: $((($(ticks) - before) * 100 / $(getconf CLK_TCK))) per mille of a core"
echo "memory at the title: $(awk '/VmRSS/ { print int($2 / 1024) }' "/proc/$running/status") MB"
kill "$running"

"$bin/vellumark-bench" --benchmark_filter=-Memory
"$bin/vellumark-bench" --benchmark_filter=Memory
