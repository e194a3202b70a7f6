# Shared by the tests that hear the game (sourced): a private PulseAudio
# server with a null sink, and the game's cues recorded from its monitor.
# Expects $play_game_cues, $sounds and $voice to be set.

source "$(dirname "${BASH_SOURCE[0]}")/../private_pulse.sh"

# Exits 77 (skipped) when PulseAudio or sox is not installed.
skip_without_recording_tools() {
    for tool in pulseaudio pactl parecord sox; do
        command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
    done
}

# Starts the server, and stops it with the test, in a scratch folder of the
# test's own ($scratch).
start_recording_server() {
    scratch=$(mktemp -d)
    trap 'stop_private_pulse "$scratch"; rm -rf "$scratch"' EXIT
    start_private_pulse "$scratch"
}

# record NAME DIR MODE: lets the game play its cues in MODE, from DIR, while
# recording; leaves NAME.raw as 16 kHz mono samples. The words the game
# speaks are made afresh into a cache of the run's own.
record() {
    local name=$1 dir=$2 mode=$3
    rm -rf "$scratch/cache"
    parecord -d hear.monitor --latency-msec=20 --file-format=wav "$scratch/$name.wav" &
    local recorder=$!
    sleep 2.5  # a fresh null sink swallows its first seconds
    (cd "$dir" && XDG_CACHE_HOME=$scratch/cache QT_QPA_PLATFORM=offscreen "$play_game_cues" "$mode" "$sounds" "$voice")
    sleep 0.5
    kill -TERM "$recorder"
    wait "$recorder" || true
    sox "$scratch/$name.wav" -t raw -r 16000 -c 1 -b 16 -e signed-integer "$scratch/$name.raw" remix -
}

fail() { echo "FAIL: $*"; exit 1; }

