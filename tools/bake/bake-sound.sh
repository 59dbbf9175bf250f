#!/usr/bin/env bash
# bake-sound.sh SOURCE OUTPUT SOUND_FONT: one score or recipe to one Ogg file. See content/sound/README.md.
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1 # The build already runs one bake a core.
source=$1 output=$2 sound_font=$3

RATE=32000 # The rate the game mixes at.
# In dB. A tune and a loud effect together stay under full scale.
MUSIC_AVERAGE=-24 MUSIC_PEAK=-7
EFFECT_LOUDEST=-16 EFFECT_PEAK=-6
FLOAT=(-e floating-point -b 32)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox() { command sox -R -V1 "$@"; }

# Plays the score into raw.wav, and leaves its written length in the file "seconds".
render_score() {
  awk -v lengthFile="$work/seconds" -f "$(dirname "$0")/arrange.awk" \
    "$(dirname "$source")/../instruments.txt" "$source" >"$work/full.abc"
  abc2midi "$work/full.abc" -o "$work/full.mid" >"$work/log"
  if grep -iE 'warning|error' "$work/log" | sed "s|^|$source, once arranged: |" >&2; then exit 1; fi
  fluidsynth -niq -r $RATE -g 0.2 -O float -F "$work/raw.wav" -o synth.dynamic-sample-loading=1 \
    -o synth.lock-memory=0 -o synth.chorus.active=0 -o synth.reverb.room-size=0.65 \
    -o synth.reverb.damp=0.35 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 "$sound_font" "$work/full.mid"
}

# Mixes the recipe's layers into raw.wav.
render_recipe() {
  local start length volume attack sound decay layers=() room=0
  while read -r start length volume attack sound; do
    case $start in
      '' | '#' | level) ;;
      room) room=$length ;;
      *)
        decay=(fade t 0 "$length" "$(awk "BEGIN { print $length - $attack - 0.001 }")")
        layers+=("$work/layer${#layers[@]}.wav")
        # $sound is split on purpose: it is a list of sox arguments.
        sox -r $RATE -n "${FLOAT[@]}" "${layers[-1]}" synth "$length" ${sound/|*/} vol 0.2 \
          $(cut -s -d '|' -f 2 <<<"$sound") fade h "$attack" "${decay[@]}" "${decay[@]}" vol "$volume" pad "$start"
        ;;
    esac
  done <"$source"
  sox -m "${layers[@]}" "${FLOAT[@]}" "$work/raw.wav" pad 0 1.5 channels 2 reverb "$room" 50 "$room" 80 0 -4
}

# Lays what still rings after the last bar over the first, so that the loop has no seam.
fold_tail() {
  local samples
  samples=$(awk -v rate=$RATE '{ printf "%.0f", $1 * rate }' "$work/seconds")s
  sox "$work/raw.wav" "$work/tail.wav" pad 0 2 trim "$samples"
  sox -m "$work/raw.wav" "$work/tail.wav" "$work/shaped.wav" trim 0 "$samples"
}

trim_tail() {
  sox "$work/raw.wav" "$work/shaped.wav" norm -6 highpass 35 reverse silence 1 0.005 -54d fade h 0.03 reverse
}

# encode MEASURE TARGET PEAK: brings a measure of sox's "stats" to its target, unless the peak would pass PEAK.
encode() {
  local gain
  # "stats" overlooks the first quarter second, hence the padding.
  gain=$(sox "$work/shaped.wav" -n pad 0.3 0.3 stats 2>&1 | awk -v measure="$1" -v target="$2" -v peak="$3" '
    /^Pk lev dB/ { headroom = peak - $4 }
    index($0, measure) == 1 { wanted = target - $4 }
    END { print (wanted < headroom ? wanted : headroom) }')
  sox "$work/shaped.wav" -C 4 "$work/baked.ogg" gain "$gain"
  mkdir -p "$(dirname "$output")"
  mv "$work/baked.ogg" "$output"
}

if [[ $source == *.abc ]]; then render_score; else render_recipe; fi
if [[ $(dirname "$source") == */music ]]; then
  fold_tail
  encode "RMS lev dB" $MUSIC_AVERAGE $MUSIC_PEAK
else
  trim_tail
  level=$(awk '$1 == "level" { level = $2 } END { print level + 0 }' "$source")
  encode "RMS Pk dB" $((EFFECT_LOUDEST + level)) $EFFECT_PEAK
fi
