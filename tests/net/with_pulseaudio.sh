#!/usr/bin/env bash
# Runs a test program with a PulseAudio server of its own when pulseaudio is installed: the
# server runs in a fresh runtime folder with a null output (no sound card needed), so the test
# can record what was played; it is stopped afterwards. Without pulseaudio the program runs as it
# is and skips what needs a sound server.
set -u
program="$1"
shift
if command -v pulseaudio >/dev/null 2>&1; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
    export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
    unset PULSE_SERVER
    pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit --use-pid-file=yes \
        -n --load=module-null-sink --load=module-native-protocol-unix >/dev/null 2>&1
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    "$program" "$@"
    status=$?
    pulseaudio --kill >/dev/null 2>&1
    rm -rf "$XDG_RUNTIME_DIR"
    exit $status
fi
exec "$program" "$@"
