#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program remembers the volume of its own output: set through the desktop's media
# controls (MPRIS Volume, which moves the slider as the user's hand does), the program ended
# normally, started again: the volume is where it was left. Ended by SIGTERM (the session's end)
# or SIGINT (Ctrl+C) while the slider rests, it ends as by the desktop's Quit, with status 0 and
# the volume kept. On a private session bus.
# Usage: remembers_volume.sh BUILD_DIR   (runs itself under xvfb-run when there is no display)
set -euo pipefail
build=$(realpath "$1")

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/private_bus.sh
source "$(dirname "$0")/../support/private_bus.sh"

# shellcheck source=../support/demo_disc_copy.sh
source "$(dirname "$0")/../support/demo_disc_copy.sh"
copy_demo_disc "$build" 'ShowInfo=1\nAutoPlay=0\nLookUpTitles=0\n'

fail() {
    echo "FAIL: $*" >&2
    cat "$work/out.log" >&2 2>/dev/null || true
    exit 1
}

volume() {
    playerctl --player=tonalia volume 2>/dev/null || true
}

# Waits up to 120 s (ten times a start in the sanitizer build) for the player's volume to be the
# given one, to the slider's step.
volume_is() {
    local wanted=$1 deadline=$((SECONDS + 120))
    while [ $SECONDS -lt $deadline ]; do
        # No answer (the player is not on the bus yet) is no match.
        if python3 -c "import sys; v = sys.argv[1]; sys.exit(not (v and abs(float(v) - $wanted) <= 1/65535))" \
            "$(volume)" 2>/dev/null; then
            return 0
        fi
        sleep 0.2
    done
    fail "the volume is \"$(volume)\", not $wanted"
}

start() {
    "$build/tonalia" --drive "$work/demo.cue" > "$work/out.log" 2>&1 < /dev/null &
    program=$!
}

# Ends the program through MPRIS Quit, as closing its window does; it must end with status 0.
quit() {
    gdbus call --session --dest org.mpris.MediaPlayer2.tonalia --object-path \
        /org/mpris/MediaPlayer2 --method org.mpris.MediaPlayer2.Quit > /dev/null
    await_end "$program"
    [ "$end_status" != running ] || fail "the program did not end"
    program=""
    [ "$end_status" = 0 ] || fail "the program ended with status $end_status"
}

start
volume_is 1
echo "ok: the first start plays at full volume"
playerctl --player=tonalia volume 0.25
volume_is 0.25
quit
echo "ok: volume set to $(grep OutputVolume "$work/config/Quorvane.conf"), program ended"

start
volume_is 0.25
echo "ok: the next start has the volume back"

# A signal at once after the slider moved, within its second of rest.
for signal in TERM INT; do
    level=$([ $signal = TERM ] && echo 0.5 || echo 0.75)
    playerctl --player=tonalia volume "$level"
    kill -s $signal "$program"
    await_end "$program"
    [ "$end_status" = 0 ] || fail "SIG$signal ended the program with status $end_status"
    program=""
    start
    volume_is "$level"
    echo "ok: SIG$signal ended the program as Quit does; the next start has volume $level"
done
quit
