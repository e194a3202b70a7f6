#!/usr/bin/env bash
# Hears the game: plays its cues through a private PulseAudio server with a
# null sink, records the sink's monitor and checks what arrived.
#   hear_the_game.sh PLAY_GAME_CUES SOUND_RUNS SOUNDS_DIR
# Exits 77 (skipped) when PulseAudio or sox is not installed.
set -euo pipefail
play_game_cues=$1 sound_runs=$2 sounds=$3

for tool in pulseaudio pactl parecord sox; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

source "$(dirname "$0")/../private_pulse.sh"
scratch=$(mktemp -d)
trap 'stop_private_pulse "$scratch"; rm -rf "$scratch"' EXIT
start_private_pulse "$scratch"

# record NAME DIR MODE: lets the game play its cues in MODE, from DIR, while
# recording; leaves NAME.raw as 16 kHz mono samples.
record() {
    local name=$1 dir=$2 mode=$3
    parecord -d hear.monitor --latency-msec=20 --file-format=wav "$scratch/$name.wav" &
    local recorder=$!
    sleep 2.5  # a fresh null sink swallows its first seconds
    (cd "$dir" && QT_QPA_PLATFORM=offscreen "$play_game_cues" "$mode" "$sounds")
    sleep 0.5
    kill -TERM "$recorder"
    wait "$recorder" || true
    sox "$scratch/$name.wav" -t raw -r 16000 -c 1 -b 16 -e signed-integer "$scratch/$name.raw" remix -
}

fail() { echo "FAIL: $*"; exit 1; }

# 1. The real cue sounds, each audible. None is in the current directory, so
#    they come from the game's own sounds; a named pipe in place of the card
#    cue is passed over, not waited on.
mkdir "$scratch/empty"
mkfifo "$scratch/empty/snd011.wav"
record each "$scratch/empty" each-cue
"$sound_runs" bursts <"$scratch/each.raw" >"$scratch/bursts.txt"
echo "cue sounds heard (name, seconds, peak):"; cat "$scratch/bursts.txt"
[ "$(wc -l <"$scratch/bursts.txt")" -eq 4 ] || fail "expected 4 cue sounds"
awk '$3 < 0.05 { exit 1 }' "$scratch/bursts.txt" || fail "a cue was not audible"

# 2. A whole game with a tone of its own for each cue, two seconds long, put
#    in the current directory: the cues come in order and each new one cuts
#    the one playing.
mkdir "$scratch/tones"
for cue in snd011:600 snd031:900 がんばれ:1200 やったね:1500; do
    sox -n -r 22050 -c 1 -b 16 "$scratch/tones/${cue%%:*}.wav" synth 2 sine "${cue##*:}" vol 0.5 pad 0 0.25
done
record game "$scratch/tones" game
"$sound_runs" tones card=600 pair=900 cheer=1200 win=1500 <"$scratch/game.raw" |
    awk '$2 >= 0.1 && $1 != "?"' |
    awk '$1 == last { d += $2; next } { if (last != "") print last, d; last = $1; d = $2 } END { print last, d }' \
        >"$scratch/tones.txt"
echo "tones heard (cue, seconds):"; cat "$scratch/tones.txt"
order=$(awk '{ printf "%s ", $1 }' "$scratch/tones.txt")
[ "$order" = "card pair card pair card pair card win " ] || fail "cues out of order: $order"
# Each tone lasts 2 s, but the next click comes 0.6 s after a pair is found.
awk '$1 == "pair" && $2 > 1.2 { exit 1 }' "$scratch/tones.txt" || fail "a new cue did not cut off the one playing"
echo "the game was heard"
