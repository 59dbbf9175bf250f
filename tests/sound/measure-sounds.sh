#!/usr/bin/env bash
# measure-sounds.sh SOURCES BAKED: every score and recipe is baked, long enough, level, unclipped and loops cleanly.
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1
sources=$1 baked=$2

# measure FIGURE FILE [EFFECT...]: one figure of sox's "stats".
measure() {
  sox "$2" -n "${@:3}" stats 2>&1 | sed -n "s/^$1 *\([^ ]*\).*/\1/p" | sed 's/-inf/-200/'
}

# expect WHAT VALUE LOW HIGH
expect() {
  awk -v value="$2" "BEGIN { exit !(value != \"\" && value >= $3 && value <= $4) }" && return
  echo "$name: $1 is $2, outside $3 to $4"
  failures=$((failures + 1))
}

seam_jump() {
  { sox "$1" -t dat - trim -1s && sox "$1" -t dat - trim 0 1s; } |
    awk '!/^;/ { jump = $2 - last; last = $2 } END { print jump }'
}

check_effect() {
  expect "the length" "$(soxi -D "$1")" 0.03 6
  expect "the peak" "$(measure "Pk lev dB" "$1")" -30 -4
  local quietest=-27
  [ "$name" != effects/Tap ] || quietest=-34
  expect "the loudest moment" "$(measure "RMS Pk dB" "$1" pad 0.3 0.3)" $quietest -13
  expect "the first 80 ms' peak" "$(measure "Pk lev dB" "$1" trim 0 0.08)" -40 0
  expect "the last 5 ms' peak" "$(measure "Pk lev dB" "$1" trim -0.005)" -200 -45
}

check_tune() {
  expect "the length" "$(soxi -D "$1")" 40 180
  expect "the peak" "$(measure "Pk lev dB" "$1")" -15 -5
  expect "the average level" "$(measure "RMS lev dB" "$1")" -26 -23
  expect "the level of the last 50 ms" "$(measure "RMS lev dB" "$1" trim -0.05)" -50 0
  expect "the level of the first 5 ms" "$(measure "RMS lev dB" "$1" trim 0 0.005)" -50 0
  expect "the jump at the loop point" "$(seam_jump "$1")" -0.05 0.05
}

check() {
  local name=$1 file=$baked/$1.ogg failures=0
  [ -f "$file" ] || { echo "$name: not baked" && return 1; }
  if [[ $name == music/* ]]; then check_tune "$file"; else check_effect "$file"; fi
  [ $failures -eq 0 ]
}

checks=()
for source in "$sources"/effects/* "$sources"/music/*; do
  source=${source#"$sources"/}
  check "${source%.*}" &
  checks+=($!)
done
status=0
for id in "${checks[@]}"; do wait "$id" || status=1; done
exit $status
