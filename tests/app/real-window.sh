#!/usr/bin/env bash
# Runs the real program: how it fails, and, under Xvfb, that clicks on its window reach the game.
set -euo pipefail
game=$1/vellumark
pilot=$1/vellumark-pilot
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
cd /

fail() { echo "$1" >&2; exit 1; }

# refuses WORDS COMMAND...: a non-zero exit, and one line that holds WORDS.
refuses() {
  if "${@:2}" 2>"$work/said"; then fail "expected a failure: ${*:2}"; fi
  [ "$(wc -l <"$work/said")" -eq 1 ] && grep -qi "$1" "$work/said" || fail "expected '$1', got: $(cat "$work/said")"
}

refuses "unknown option" "$game" --colour
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data "$work/save"

# The pilot finds where the buttons are, on the way from the title panel through the welcome to the New Year gift.
places=$(for button in OnStartButtonClicked ShowNextPanel ShowNextPanel ShowNextPanel CloseWindow OnReceiveButton; do
  echo '{"do":"wait","seconds":1}'
  echo "{\"do\":\"press\",\"button\":\"$button\"}"
done | "$pilot" --data "$work/scout" --lang en | sed -nE 's/.*"at":\[([0-9]+)[^,]*,([0-9]+).*/\1,\2/p')
[ "$(wc -l <<<"$places")" -eq 6 ] || fail "the pilot lost its way: $places"

"$game" --data "$work/save" --lang en &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vellumark$')
refuses "already" "$game" --data "$work/save"

# Half size, and wider than the canvas, so that a click has to allow for the scale and the margins.
xdotool windowsize --sync "$window" 560 640 sleep 2
received() { sqlite3 -readonly "$work/save/save.db" "SELECT value FROM prefs WHERE key = 'NewYear2026RewardReceived'"; }
# A busy machine may drop a click into a fade, so the road is walked until it ends.

for _ in {1..5}; do
  for place in $places; do
    xdotool sleep 0.8 mousemove --window "$window" $((100 + ${place%,*} / 2)) $((${place#*,} / 2)) click 1
  done
  sleep 0.5
  [ "$(received)" != 1 ] || break
done
[ "$(received)" = 1 ] || fail "the clicks did not reach the game"
kill "$running"
wait "$running" || fail "the game did not quit in good order"
