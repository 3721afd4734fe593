# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the real program under X: re-runs the calling script on a
# virtual X server of its own (with-x-display) unless it already has one, and gives it a
# scratch folder ($work) and a cleanup that ends the program started in $program.
if [ -z "${DISPLAY:-}" ] || [ "${TONALIA_E2E_OWN_DISPLAY:-}" != 1 ]; then
    export TONALIA_E2E_OWN_DISPLAY=1
    exec "$(dirname "${BASH_SOURCE[0]}")/with-x-display" "$0" "$@"
fi
unset QT_QPA_PLATFORM

work=$(mktemp -d)
# Without a session bus address libdbus forks the program to launch a bus for the display, and
# a fork of the sanitizer build's threads can hang before its exec, leaving the program waiting
# for ever. So a script without a bus of its own (private_bus.sh) has one that leads nowhere.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/no-session-bus}"
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits for the process $1 to end, up to 120 s (ten times and more what a program's end takes in
# the sanitizer build), and sets end_status to its exit status, or to "running".
await_end() {
    local pid=$1 deadline=$((SECONDS + 120))
    end_status=0
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        end_status=running
        return
    fi
    wait "$pid" || end_status=$?
}

# Writes a WAV file of $2 seconds of silence, 44.1 kHz 16-bit stereo, to $1.
silent_wave() {
    python3 - "$1" "$2" <<'PY'
import sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(2); w.setsampwidth(2); w.setframerate(44100)
    w.writeframes(b"\0" * 44100 * 4 * int(sys.argv[2]))
PY
}
