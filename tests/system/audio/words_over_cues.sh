#!/usr/bin/env bash
# Hears a pair turned with the cards read aloud, through a private PulseAudio
# server: each card's words clearly louder than its tick, and the pair's
# chime after the second card's words, never over them.
#   words_over_cues.sh PLAY_GAME_CUES SOUND_RUNS SOUNDS_DIR VOICE
# Exits 77 (skipped) when PulseAudio or sox is not installed.
set -euo pipefail
play_game_cues=$1 sound_runs=$2 sounds=$3 voice=$4

source "$(dirname "$0")/record_game.sh"
skip_without_recording_tools
start_recording_server

# The game's own tick, mostly a 1760 Hz tone. In place of the chime, a
# 100 Hz tone as long as the game's: two whole periods in each 20 ms, and a
# pitch the voice hardly has, so that the chime and the words are told apart
# in every 20 ms of the recording.
mkdir "$scratch/pair"
sox -n -r 44100 -c 1 -b 16 "$scratch/pair/snd031.wav" synth 0.5 sine 100 fade 0.02 vol 0.5 pad 0 0.25
record pair "$scratch/pair" read-pair
# Every 20 ms: seconds, all, the tick, the chime, the rest (the words).
"$sound_runs" parts tick=1760 chime=100 <"$scratch/pair.raw" >"$scratch/parts.txt"

awk '
    function db(power, n) { return n ? 10 * log(power / n) / log(10) : -99 }
    { t[NR] = $1; all[NR] = $2; tick[NR] = $3; chime[NR] = $4; rest[NR] = $5 }
    END {
        silent = 15  # 0.3 s without sound before a card
        for (i = 1; i <= NR; ++i) {
            quiet = all[i] < 0.01 ? quiet + 1 : 0
            if (all[i] >= 0.01 && (i == 1 || quietBefore >= silent) && cards < 2)
                start[++cards] = i
            quietBefore = quiet
        }
        if (cards < 2) { print "FAIL: heard " cards " cards, not 2"; exit 1 }
        for (c = 1; c <= 2; ++c) {
            # The tick: its first 0.2 s. The words: from then on to the next
            # silence of 0.3 s, the chime taken out.
            tp = 0; tn = 0; wp = 0; wn = 0; gap = 0
            for (i = start[c]; i < start[c] + 10; ++i) { tp += tick[i] ^ 2; ++tn }
            for (i = start[c] + 13; i <= NR && gap < silent; ++i) {
                gap = rest[i] < 0.01 ? gap + 1 : 0
                if (rest[i] >= 0.01) { wp += rest[i] ^ 2; ++wn; last = i }
            }
            tickDb = db(tp, tn); wordDb = db(wp, wn)
            wordsFor[c] = t[last] - t[start[c]]
            printf "card %d at %.2f s: tick %.1f dBFS, words %.1f dBFS, to %.2f s after the card\n",
                c, t[start[c]], tickDb, wordDb, wordsFor[c]
            if (wordDb - tickDb < 6) { print "FAIL: the words are not 6 dB over their tick"; exit 1 }
        }
        # The chime: where it starts, against the end of the words of the
        # second card, as long as those of the first (the same word, alone).
        for (i = start[2]; i <= NR && !chimeAt; ++i)
            if (chime[i] > 0.05) chimeAt = t[i]
        if (!chimeAt) { print "FAIL: no chime heard"; exit 1 }
        wordsEnd = t[start[2]] + wordsFor[1]
        printf "chime %.2f s after the second card, %.2f s after its words end\n",
            chimeAt - t[start[2]], chimeAt - wordsEnd
        if (chimeAt < wordsEnd - 0.04) { print "FAIL: the chime sounds over the words"; exit 1 }
    }' "$scratch/parts.txt"
echo "the words were heard over the cues"
