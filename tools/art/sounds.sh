#!/usr/bin/env bash
# Synthesises the game's sound clips with sox into assets/Sounds/<name>.wav (22 050 Hz, mono,
# 16-bit), each at the peak level of its part in the mix (below). The names are the clip names the audio manager plays; "main" is the looping music.
# Usage: tools/art/sounds.sh [output-dir]
set -euo pipefail

OUT="${1:-$(cd "$(dirname "$0")/../.." && pwd)/assets/Sounds}"
RATE=22050
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
command -v sox >/dev/null || { echo "sox is needed (apt-get install sox)" >&2; exit 1; }

FMT=(-r "$RATE" -c 1 -b 16)
# repeatable noise and dither, so that a re-run gives the same files
sox() { command sox -R "$@"; }
# a fresh temporary file name (safe inside $(...), which runs in a subshell)
tmp() { mktemp "$WORK/XXXXXXXX.wav"; }

# semitones from A4 of a note name such as C5, F#4 or Bb3
pitch() {
    local name="$1" letter="${1:0:1}" rest="${1:1}" base accidental=0
    case "$letter" in C) base=0 ;; D) base=2 ;; E) base=4 ;; F) base=5 ;; G) base=7 ;; A) base=9 ;; B) base=11 ;;
        *) echo "bad note $name" >&2; exit 1 ;; esac
    case "$rest" in \#*) accidental=1; rest="${rest:1}" ;; b*) accidental=-1; rest="${rest:1}" ;; esac
    echo "%$(((rest - 4) * 12 + base + accidental - 9))"
}

# tone FILE SECONDS WAVE NOTE [DECAY]: one note that fades out over its length
tone() {
    sox -n "${FMT[@]}" "$1" synth "$2" "$3" "$(pitch "$4")" fade q 0.004 "$2" "${5:-$2}"
}

# rest FILE SECONDS: silence
rest() { sox -n "${FMT[@]}" "$1" trim 0 "$2"; }

# chord FILE SECONDS NOTE...: plucked notes sounding together
chord() {
    local file="$1" dur="$2" voices=() k=0 wide
    shift 2
    for note in "$@"; do voices+=(pluck "$(pitch "$note")"); k=$((k + 1)); done
    wide="$(tmp)"
    sox -n -r "$RATE" -c "$k" -b 16 "$wide" synth "$dur" "${voices[@]}" fade q 0.004 "$dur" "$dur" gain -8
    sox "$wide" "${FMT[@]}" "$file" remix "1-$k"
}

# line FILE WAVE BEAT_SECONDS NOTE:BEATS...: a melody line, R for a rest
line() {
    local file="$1" wave="$2" beat="$3" parts=()
    shift 3
    for token in "$@"; do
        local note="${token%%:*}" dur part
        dur="$(awk "BEGIN { print ${token##*:} * $beat }")"
        part="$(tmp)"
        if [ "$note" = R ]; then rest "$part" "$dur"; else tone "$part" "$dur" "$wave" "$note"; fi
        parts+=("$part")
    done
    sox "${parts[@]}" "$file"
}

# Peak levels in dBFS, set for the mix: the game plays effects at full volume and the music at
# 0.8 over them, and a full grid fires up to six shots at once (at 0.6), so each clip peaks well
# below full scale and the effects and shots below the music, leaving headroom for their sum.
MUSIC_DB=-6
EFFECT_DB=-14
SHOT_DB=-20

# finish NAME FILE [DB]: normalise a clip to a peak level (the effects' by default) and store it
# under its clip name
finish() { sox "$2" "${FMT[@]}" "$OUT/$1.wav" norm "${3:-$EFFECT_DB}"; }

# ---- effects -------------------------------------------------------------------------------

# click: a short soft tick
t="$(tmp)"; sox -n "${FMT[@]}" "$t" synth 0.045 sine 1400 fade q 0.002 0.045 0.04; finish click "$t"

# money and get: bright coin chimes
t="$(tmp)"; line "$t" sine 0.09 B5:1 E6:3; finish money "$t"
t="$(tmp)"; line "$t" triangle 0.08 C5:1 E5:1 G5:1 C6:3; finish get "$t"

# sunflower (buying a hero): a pop followed by a plucked major chord
a="$(tmp)"; b="$(tmp)"; t="$(tmp)"
sox -n "${FMT[@]}" "$a" synth 0.06 sine 300-900 fade q 0.002 0.06 0.03
chord "$b" 0.35 C5 E5 G5 C6
sox "$a" "$b" "$t"; finish sunflower "$t"

# merge: a rising sweep and a sparkle on top
a="$(tmp)"; b="$(tmp)"; c="$(tmp)"; t="$(tmp)"
sox -n "${FMT[@]}" "$a" synth 0.25 sine 260-1100 fade q 0.01 0.25 0.08
line "$b" sine 0.06 R:3 E6:1 G6:1 C7:3
sox -m "$a" "$b" "$c"; sox "$c" "$t" pad 0 0.05; finish merge "$t"

# sell: a falling swish and a coin
a="$(tmp)"; b="$(tmp)"; t="$(tmp)"
sox -n "${FMT[@]}" "$a" synth 0.18 sine 900-300 fade q 0.005 0.18 0.1
line "$b" sine 0.08 A5:1 D6:3
sox "$a" "$b" "$t"; finish sell "$t"

# success, levelup: fanfares
t="$(tmp)"; line "$t" square 0.1 C5:1 E5:1 G5:1 C6:5
a="$(tmp)"; sox "$t" "$a" lowpass 3000; finish success "$a"
a="$(tmp)"; b="$(tmp)"; t="$(tmp)"
line "$a" triangle 0.08 C5:1 E5:1 G5:1 C6:1 E6:1 G6:1 C7:6
line "$b" sine 0.08 R:6 G6:1 C7:1 E7:4
sox -m "$a" "$b" "$t"; finish levelup "$t"

# warning, alarm: two-tone signals
t="$(tmp)"; line "$t" square 0.14 A4:1 E4:1 A4:1 E4:1; a="$(tmp)"; sox "$t" "$a" lowpass 2500; finish warning "$a"
t="$(tmp)"; line "$t" square 0.1 A5:1 E5:1 A5:1 E5:1 A5:1 E5:1 A5:1 E5:1; a="$(tmp)"; sox "$t" "$a" lowpass 3000; finish alarm "$a"

# fail, lose: falling, sad lines
t="$(tmp)"; line "$t" triangle 0.16 G4:1 E4:1 C4:3; finish fail "$t"
a="$(tmp)"; t="$(tmp)"
line "$a" sawtooth 0.3 G4:1 F#4:1 F4:1 E4:3
sox "$a" "$t" lowpass 1200 tremolo 6 40; finish lose "$t"

# skill: a charging whoosh
t="$(tmp)"; sox -n "${FMT[@]}" "$t" synth 0.45 sawtooth 150-1200 lowpass 2200 fade q 0.05 0.45 0.15; finish skill "$t"

# turntable: ticks that slow down as the wheel comes to rest
parts=()
for gap in 0.06 0.06 0.06 0.06 0.07 0.07 0.08 0.08 0.09 0.1 0.11 0.12 0.14 0.16 0.19 0.22 0.26 0.3; do
    tick="$(tmp)"; pause="$(tmp)"
    sox -n "${FMT[@]}" "$tick" synth 0.02 square 1800 fade q 0.001 0.02 0.015
    rest "$pause" "$gap"
    parts+=("$tick" "$pause")
done
t="$(tmp)"; sox "${parts[@]}" "$t"; a="$(tmp)"; sox "$t" "$a" lowpass 4000; finish turntable "$a"

# shot: the heroes' soft "pew"; attack_1..4: the attack voices of the four hero tiers
t="$(tmp)"; sox -n "${FMT[@]}" "$t" synth 0.12 sine 1400-400 fade q 0.002 0.12 0.08; finish shot "$t" "$SHOT_DB"
t="$(tmp)"; sox -n "${FMT[@]}" "$t" synth 0.1 triangle 900-500 fade q 0.002 0.1 0.07; finish attack_1 "$t" "$SHOT_DB"
t="$(tmp)"; sox -n "${FMT[@]}" "$t" synth 0.14 square 700-250 lowpass 2000 fade q 0.002 0.14 0.1; finish attack_2 "$t" "$SHOT_DB"
t="$(tmp)"; sox -n "${FMT[@]}" "$t" synth 0.22 sine 500-1600 tremolo 30 60 fade q 0.002 0.22 0.15; finish attack_3 "$t" "$SHOT_DB"
t="$(tmp)"; sox -n "${FMT[@]}" "$t" synth 0.3 sawtooth 1200-90 lowpass 1800 fade q 0.002 0.3 0.22; finish attack_4 "$t" "$SHOT_DB"

# ---- music: "main", 8 bars at 120 beats per minute, loops seamlessly ---------------------------

BEAT=0.5
melody="$(tmp)"
line "$melody" triangle "$BEAT" \
    E5:0.5 G5:0.5 C6:1 B5:0.5 G5:0.5 E5:1 \
    D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 \
    C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1 \
    F5:0.5 A5:0.5 C6:1 A5:1 R:1 \
    E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 G5:1 \
    B5:0.5 A5:0.5 G5:1 D5:0.5 G5:0.5 B5:1 \
    A5:0.5 G5:0.5 F5:1 A5:0.5 C6:0.5 A5:1 \
    G5:1 D5:0.5 B4:0.5 D5:1 R:1

bass_parts=()
chord_parts=()
drum_parts=()
kick="$(tmp)"; hat="$(tmp)"; snare="$(tmp)"; gap="$(tmp)"
sox -n "${FMT[@]}" "$kick" synth 0.25 sine 110-40 fade q 0.002 0.25 0.2
sox -n "${FMT[@]}" "$hat" synth 0.05 noise gain -16 highpass 7000 fade q 0.001 0.05 0.045 pad 0 0.2
sox -n "${FMT[@]}" "$snare" synth 0.12 noise gain -10 bandpass 1800 900 fade q 0.001 0.12 0.11 pad 0 0.13
rest "$gap" 0.25
for bar in "C3 C4 E4 G4" "G2 B3 D4 G4" "A2 A3 C4 E4" "F2 A3 C4 F4" "C3 C4 E4 G4" "G2 B3 D4 G4" "F2 A3 C4 F4" "G2 B3 D4 G4"; do
    read -r root n1 n2 n3 <<<"$bar"
    for beat in 1 2 3 4; do
        b="$(tmp)"; tone "$b" "$BEAT" pluck "$root"; bass_parts+=("$b")
        c="$(tmp)"; chord "$c" 0.25 "$n1" "$n2" "$n3"; chord_parts+=("$gap" "$c")
        if [ $((beat % 2)) = 1 ]; then drum_parts+=("$kick" "$hat"); else drum_parts+=("$snare" "$hat"); fi
    done
done
bass="$(tmp)"; chords="$(tmp)"; drums="$(tmp)"; mix="$(tmp)"
sox "${bass_parts[@]}" "$bass"
sox "${chord_parts[@]}" "$chords"
sox "${drum_parts[@]}" "$drums"
sox -m -v 0.3 "$melody" -v 0.3 "$bass" -v 0.2 "$chords" -v 0.2 "$drums" "$mix" trim 0 16
finish main "$mix" "$MUSIC_DB"

ls -1 "$OUT"/*.wav | wc -l | xargs echo "clips written to $OUT:"
