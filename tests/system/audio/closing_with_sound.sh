#!/usr/bin/env bash
# Closes the game, and the cue player the sound tests play through, once
# each is connected to a private PulseAudio server, under gdb: neither may
# end the connection in Qt Multimedia's teardown at the end of the process.
# Qt does it there without the lock of the connection's own thread, and now
# and then the program aborts inside PulseAudio's client library (see
# src/services/process_end.h).
#   closing_with_sound.sh NUMORIKA PLAY_GAME_CUES SOUNDS_DIR
# Exits 77 (skipped) when PulseAudio or gdb is not installed.
set -euo pipefail
numorika=$1 play_game_cues=$2 sounds=$3

for tool in pulseaudio pactl gdb; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
# LeakSanitizer cannot run under a debugger.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

source "$(dirname "$0")/../private_pulse.sh"
scratch=$(mktemp -d)
debugger='' game=''
# However the script ends, nothing it started outlives it: a debugger left
# running would hold the test's output open for ever.
end_all() {
    kill -KILL $game $debugger 2>/dev/null || true
    stop_private_pulse "$scratch"
    rm -rf "$scratch"
}
trap end_all EXIT
start_private_pulse "$scratch"

fail() { echo "FAIL: $*"; exit 1; }

# under_gdb LOG COMMAND...: runs COMMAND under gdb, stopped by a breakpoint
# on the end of a PulseAudio connection. A request to end (SIGTERM, as a
# logout sends) goes to COMMAND itself.
under_gdb() {
    local log=$1
    shift
    gdb -nx -q -batch -ex 'set breakpoint pending on' -ex 'break pa_context_disconnect' \
        -ex 'handle SIGTERM nostop noprint pass' -ex run -ex bt -ex continue \
        --args "$@" >"$log" 2>&1 || true  # judged by its log
}

# ended_cleanly LOG NAME
ended_cleanly() {
    cat "$1"
    ! grep -q "hit Breakpoint 1" "$1" || fail "$2 ended its sound server connection in Qt's teardown"
    grep -q "exited normally" "$1" || fail "$2 did not end normally"
}

# child_of PID NAME: the process named NAME that PID started, once it runs
# under that name (the debugger starts the game through a shell, and may
# run more beside it).
child_of() {
    local child
    for _ in $(seq 100); do
        child=$(ps -o pid= -o comm= --ppid "$1" | awk -v name="$2" '$2 == name { print $1; exit }')
        [ -n "$child" ] && { echo "$child"; return; }
        sleep 0.1
    done
    echo "FAIL: process $1 never started $2" >&2
    exit 1
}

cd "$scratch"
export QT_QPA_PLATFORM=offscreen

# The cue player quits by itself after its four cues.
under_gdb cues.log "$play_game_cues" each-cue "$sounds"
ended_cleanly cues.log "the cue player"

# The game connects to the server once its first window is up, and is asked
# to end, as a logout asks, as soon as the server lists it: it closes as its
# own 「おわり」 does, even when the request comes before its event loop runs.
under_gdb game.log "$numorika" &
debugger=$(child_of $! gdb)
game=$(child_of "$debugger" "$(basename "$numorika")")
for _ in $(seq 300); do
    timeout 10 pactl list clients | grep -q "application.process.id = \"$game\"" && break
    sleep 0.1
done
if ! timeout 10 pactl list clients | grep -q "application.process.id = \"$game\""; then
    kill -KILL "$game" 2>/dev/null || true
    wait
    game='' debugger=''
    cat game.log
    fail "the game never connected to the sound server"
fi
kill -TERM "$game"
wait
game='' debugger=''
ended_cleanly game.log "the game"
echo "both ended without Qt's teardown"
