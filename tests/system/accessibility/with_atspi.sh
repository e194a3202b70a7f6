#!/usr/bin/env bash
# Runs a command the way a screen reader's user runs the game: on a private
# X server, with a private D-Bus session and the AT-SPI accessibility bus,
# and Qt's accessibility on.
#   with_atspi.sh COMMAND [ARG...]
# Exits 77 (skipped) when Xvfb, D-Bus, the AT-SPI bus launcher or the command
# is missing.
set -euo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session "$launcher" "$1"; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

if [ -z "${NUMORIKA_IN_SESSION:-}" ]; then
    export NUMORIKA_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

scratch=$(mktemp -d)
chmod 700 "$scratch"
xvfb= bus=
stop() {
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap stop EXIT

# -noreset: the bus launcher leaves the X server after a look, and a server
# that resets then turns the game away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
display=$(cat "$scratch/display")
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=:$display
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config HOME=$scratch
# The bus must be up before the game starts, or the game is not on the
# AT-SPI desktop.
"$launcher" --launch-immediately 2>"$scratch/bus.log" &
bus=$!
# Up once it holds its name on the session bus; on a busy machine that can
# take seconds. (Asked without starting it a second time.)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.1
done
# And a moment for the bus it launched to take the game's first calls.
sleep 1
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PULSE_SERVER=unix:/nonexistent/numorika
status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "--- the X server's log"; cat "$scratch/xvfb.log"
    echo "--- the accessibility bus's log"; cat "$scratch/bus.log"
fi
exit "$status"
