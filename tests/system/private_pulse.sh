# A private PulseAudio server with a null sink named "hear", all of it under
# one scratch folder. Sourced by the test scripts:
#   start_private_pulse SCRATCH   starts it and points this shell's clients at it
#   stop_private_pulse SCRATCH    stops it
# Needs pulseaudio and pactl.

start_private_pulse() {
    local scratch=$1
    export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config PULSE_STATE_PATH=$scratch/pulse-state
    export HOME=$scratch PULSE_SERVER=unix:$scratch/pulse/native
    pulseaudio -n --daemonize=yes --exit-idle-time=-1 --system=false --log-target=file:"$scratch/pulse.log" \
        --load=module-native-protocol-unix --load="module-null-sink sink_name=hear" 2>/dev/null
    pactl set-default-sink hear
}

stop_private_pulse() {
    local scratch=$1
    if [ -f "$scratch/pulse/pid" ]; then
        kill "$(cat "$scratch/pulse/pid")" 2>/dev/null || true
    fi
}
