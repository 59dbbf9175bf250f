# Turns a lead sheet (a melody, its chords and directions for the band) into ABC with one voice a player.
# awk -v lengthFile=FILE -f arrange.awk instruments.txt SCORE. The notation is in content/sound/README.md.

BEGIN {
  split("=C ^C =D ^D =E =F ^F =G ^G =A ^A =B", NOTE_NAMES, " ")
  CHORDS[""] = "0 4 7";        CHORDS["m"] = "0 3 7";      CHORDS["5"] = "0 7"
  CHORDS["7"] = "0 4 7 10";    CHORDS["m7"] = "0 3 7 10";  CHORDS["maj7"] = "0 4 7 11"
  CHORDS["sus2"] = "0 2 7";    CHORDS["sus4"] = "0 5 7";   CHORDS["dim"] = "0 3 6"
  DRUM_CHANNEL = 10
  BAND_VOLUME = 0.85  # Keeps the accompaniment behind the melody.
}

NR == FNR {
  if ($1 == "drum") drumKey[$2] = $3
  if ($1 == "instrument") { program[$2] = $3; volume[$2] = $4; pan[$2] = $5 }
  next
}

/^M:/ { split(substr($0, 3), meter, "/"); eighths = 8 * meter[1] / meter[2] }
/^Q:/ { split(substr($0, 3), tempo, "[/=]"); eighthSeconds = 60 / tempo[3] / (8 * tempo[1] / tempo[2]) }
/^[XTMLQK]:/ { print; next }
/^P:/ { section = substr($0, 3); order[++sections] = section; next }
$1 == "%%melody-of" { if (!($2 in melody)) Fail("no section " $2); melody[section] = melody[$2]; next }
$1 == "%%band-of" { CopyBand($2); next }
$1 ~ /^%%(lead|line|band|drum)$/ { AddDirection(); next }
/^%%/ { Fail("unknown direction " $1) }
!/^%/ { melody[section] = melody[section] $0 }

END {
  if (failed) exit 1
  for (s = 1; s <= sections; s++) totalBars += ReadChords(order[s])
  for (p = 1; p <= players; p++) WritePlayer(p)
  printf "%.6f\n", totalBars * eighths * eighthSeconds > lengthFile
}

function Fail(message) {
  print FILENAME ":" FNR ": " message > "/dev/stderr"
  failed = 1
  exit 1
}

function AddDirection(    player) {
  if ($1 == "%%drum" ? !($2 in drumKey) : !($2 in program)) Fail("unknown instrument " $2)
  player = $1 " " $2
  if (!(player in playerNumber)) { playerNumber[player] = ++players; playerName[players] = player }
  direction[section, playerNumber[player]] = $0
}

function CopyBand(from,    p) {
  if (!(from in melody)) Fail("no section " from)
  for (p = 1; p <= players; p++) {
    if (playerName[p] ~ /^%%(band|drum)/ && (from, p) in direction) direction[section, p] = direction[from, p]
  }
}

# Notes the chord of each half of each bar, and returns the number of bars.
function ReadChords(name,    bar, texts, quoted, marks) {
  bars[name] = split(melody[name], texts, "|") - 1
  for (bar = 1; bar <= bars[name]; bar++) {
    marks = split(texts[bar], quoted, "\"")
    chordAt[name, bar, 0] = marks > 1 ? quoted[2] : lastChord
    chordAt[name, bar, 1] = lastChord = marks > 3 ? quoted[4] : chordAt[name, bar, 0]
  }
  return bars[name]
}

function WritePlayer(p,    who, s) {
  split(playerName[p], who, " ")
  print "V:" p
  if (who[1] == "%%drum") {
    print "%%MIDI channel " DRUM_CHANNEL "\n%%MIDI control 7 127"
  } else {
    if (++channel == DRUM_CHANNEL) channel++
    if (channel > 16) Fail("more than 15 players besides the drums")
    print "%%MIDI channel " channel "\n%%MIDI program " program[who[2]]
    print "%%MIDI control 7 " int(volume[who[2]] * (who[1] == "%%band" ? BAND_VOLUME : 1))
    print "%%MIDI control 10 " pan[who[2]] "\n%%MIDI control 91 60"
  }
  for (s = 1; s <= sections; s++) WriteSection(order[s], direction[order[s], p])
}

function WriteSection(name, text,    word, words, bar) {
  words = split(text, word, " ")
  if (words) printf "%%%%MIDI beat %d %d %d %d\n", word[3], word[3] - 4, word[3] - 10, meter[1] % 3 ? 2 : 3
  if (word[1] == "%%lead") {
    text = melody[name]
    gsub(/"[^"]*"/, "", text)
    print "%%MIDI transpose " 12 * word[4] "\n" text
  } else if (word[1] == "%%line") {
    sub(/^[^ ]+ +[^ ]+ +[^ ]+/, "", text)
    print text
  } else {
    for (bar = 1; bar <= bars[name]; bar++) {
      if (word[1] == "%%band") print BandBar(name, bar, word, words) "|"
      else print DrumBar(drumKey[word[2]], words ? word[4 + (bar - 1) % (words - 3)] : ".") "|"
    }
  }
}

function DrumBar(key, hits,    i, text) {
  for (i = 1; i <= length(hits); i++) {
    text = text (substr(hits, i, 1) == "x" ? Note(key) : "z") Duration(eighths / length(hits))
  }
  return text
}

# Repeats the figure until the bar is full. A note held over a change of chord is struck again.
function BandBar(name, bar, word, words,    floorKey, half, time, i, step, span, chord, text) {
  floorKey = PitchClass(word[4]) + 12 * (substr(word[4], length(word[4])) + 1)
  half = eighths / 2
  for (time = 0; time < eighths; time += span) {
    span = split(word[5 + i++ % (words - 4)], step, ":") > 1 ? step[2] + 0 : 1
    chord = chordAt[name, bar, time >= half]
    if (time < half && time + span > half && chord != chordAt[name, bar, 1]) {
      text = text Strike(step[1], chord, floorKey, half - time)
      text = text Strike(step[1], chordAt[name, bar, 1], floorKey, time + span - half)
    } else {
      text = text Strike(step[1], chord, floorKey, span)
    }
  }
  return text
}

function Strike(tones, chord, floorKey, span,    i, text) {
  if (tones == "z") return "z" Duration(span)
  for (i = 1; i <= length(tones); i++) text = text Note(ChordKey(substr(tones, i, 1), chord, floorKey)) Duration(span)
  return length(tones) > 1 ? "[" text "]" : text
}

# The key for one tone of a figure: r, f or o, or the number of a chord tone counted up from the floor.
function ChordKey(tone, chord, floorKey,    part, quality, intervals, i, member, root, bass, key) {
  root = PitchClass(chord)
  bass = KeyFrom(floorKey, split(chord, part, "/") > 1 ? PitchClass(part[2]) : root)
  quality = part[1]
  if (!sub(/^[A-G][#b]?/, "", quality) || !(quality in CHORDS)) Fail("unknown chord \"" chord "\"")
  if (tone == "r") return bass
  if (tone == "o") return bass + 12
  if (tone == "f") return KeyFrom(bass, root + (quality == "dim" ? 6 : 7))
  if (tone !~ /[1-9]/) Fail("unknown tone " tone)
  for (i = split(CHORDS[quality], intervals, " "); i > 0; i--) member[(root + intervals[i]) % 12] = 1
  for (key = floorKey; ; key++) if ((key % 12) in member && --tone == 0) return key
}

function KeyFrom(floorKey, pitchClass) { return floorKey + (pitchClass - floorKey + 144) % 12 }

function PitchClass(name) {
  return index("C.D.EF.G.A.B", substr(name, 1, 1)) - 1 + (name ~ /^.#/) - (name ~ /^.b/)
}

function Note(key,    text, octave) {
  text = NOTE_NAMES[key % 12 + 1]
  octave = int(key / 12) - 5
  if (octave > 0) text = tolower(text)
  return text (octave > 0 ? substr("''''", 1, octave - 1) : substr(",,,,,", 1, -octave))
}

function Duration(span) { return span * 4 "/4" }
