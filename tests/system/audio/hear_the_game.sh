#!/usr/bin/env bash
# Hears the game: plays its cues through a private PulseAudio server with a
# null sink, records the sink's monitor and checks what arrived.
#   hear_the_game.sh PLAY_GAME_CUES SOUND_RUNS SOUNDS_DIR VOICE OPEN_JTALK DICTIONARY
# Exits 77 (skipped) when PulseAudio or sox is not installed.
set -euo pipefail
play_game_cues=$1 sound_runs=$2 sounds=$3 voice=$4 open_jtalk=$5 dictionary=$6

source "$(dirname "$0")/record_game.sh"
skip_without_recording_tools
start_recording_server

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
expected="$(printf 'card pair %.0s' $(seq 9))card win "
[ "$order" = "$expected" ] || fail "cues out of order: $order"
# Each tone lasts 2 s, but the next click comes 0.6 s after a pair is found.
awk '$1 == "pair" && $2 > 1.2 { exit 1 }' "$scratch/tones.txt" || fail "a new cue did not cut off the one playing"
# 3. A card turned with the cards read aloud: its words follow the card cue
#    whole, as long as the engine says them; with the switch off, the cue
#    alone. The words are made when the set is read, before the card turns.
record aloud "$scratch/empty" read-aloud
record silent "$scratch/empty" read-aloud-off
"$sound_runs" bursts <"$scratch/aloud.raw" >"$scratch/aloud.txt"
"$sound_runs" bursts <"$scratch/silent.raw" >"$scratch/silent.txt"
printf '%s\n' 新幹線 >"$scratch/word.txt"
"$open_jtalk" -x "$dictionary" -m "$voice" -ow "$scratch/word.wav" "$scratch/word.txt"
sox "$scratch/word.wav" -t raw -r 16000 -c 1 -b 16 -e signed-integer "$scratch/word.raw"
"$sound_runs" bursts <"$scratch/word.raw" >"$scratch/word-bursts.txt"
echo "read aloud:"; cat "$scratch/aloud.txt"
echo "switch off:"; cat "$scratch/silent.txt"
echo "the engine's own 新幹線:"; cat "$scratch/word-bursts.txt"
[ "$(wc -l <"$scratch/silent.txt")" -eq 1 ] || fail "expected the card cue alone with the switch off"
[ "$(wc -l <"$scratch/word-bursts.txt")" -eq 1 ] || fail "the engine's word is not one sound"
card_cue=$(awk '{ print $2 }' "$scratch/silent.txt")
word=$(awk '{ print $2 }' "$scratch/word-bursts.txt")
awk -v cue="$card_cue" -v word="$word" '
    { n++; total += $2 }
    END {
        # The cue and the words, either as one sound or the cue and then the words.
        heard = n == 1 ? total : total - cue
        if (n > 2 || heard < 0.8 * word || heard > 1.2 * word + cue) exit 1
    }' "$scratch/aloud.txt" || fail "the card's words were not heard whole ($word s)"
# 4. A turn's news said by the game's voice after the card's words, and the
#    next card's words wanted at once after them: all heard whole, the news
#    not dropped for the next card.
record news "$scratch/empty" read-news
"$sound_runs" bursts <"$scratch/news.raw" >"$scratch/news.txt"
echo "a card, a turn's news, the next card:"; cat "$scratch/news.txt"
expected=$(awk '{ print 2 * $2 }' "$scratch/word-bursts.txt")
for news in ざんねん 'つぎは　ねこさん'; do
    printf '%s\n' "$news" >"$scratch/news-word.txt"
    "$open_jtalk" -x "$dictionary" -m "$voice" -ow "$scratch/news-word.wav" "$scratch/news-word.txt"
    sox "$scratch/news-word.wav" -t raw -r 16000 -c 1 -b 16 -e signed-integer "$scratch/news-word.raw"
    length=$("$sound_runs" bursts <"$scratch/news-word.raw" | awk '{ total += $2 } END { print total }')
    echo "the engine's own $news: $length s"
    expected=$(awk -v a="$expected" -v b="$length" 'BEGIN { print a + b }')
done
awk -v expected="$expected" '{ total += $2 } END { if (total < 0.9 * expected) exit 1 }' "$scratch/news.txt" ||
    fail "the words and news were not all heard whole ($expected s)"
echo "the game was heard"
