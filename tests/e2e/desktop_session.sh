#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a private session bus with a stand-in portal and notification server
# (stand_in_desktop, which prints each call it receives): a disc that plays holds off suspending,
# a track that starts while the window is not the active one is announced by its CD-Text title
# and none is while it is, and quitting releases the inhibition.
# Usage: desktop_session.sh BUILD_DIR   (runs itself on a virtual X server of its own)
set -euo pipefail
build=$(realpath "$1")

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/private_bus.sh
source "$(dirname "$0")/../support/private_bus.sh"

cp "$build/data/demo/demo.cue" "$build/data/demo/demo.bin" "$work/"
mkdir -p "$work/config"
printf '[Settings]\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"
export XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null

fail() {
    echo "FAIL: $*" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}

# Waits, up to 120 s (ten times and more what a start and a track change take in the sanitizer
# build), for the stand-in to have received $2 calls whose lines match the pattern $1.
expect_calls() {
    local pattern=$1 count=$2 deadline=$((SECONDS + 120))
    while [ $SECONDS -lt $deadline ]; do
        if [ "$(grep -c -E "$pattern" "$work/desktop.log" || true)" -ge "$count" ]; then
            echo "ok: $count × /$pattern/"
            return 0
        fi
        sleep 0.2
    done
    fail "the desktop did not receive $count calls /$pattern/"
}

"$build/stand_in_desktop" > "$work/desktop.log" 2> "$work/desktop-err.log" &
players+=($!)
deadline=$((SECONDS + 30))
until bus_has org.freedesktop.Notifications || [ $SECONDS -ge $deadline ]; do
    sleep 0.1
done
bus_has org.freedesktop.portal.Desktop || fail "the stand-in desktop is not on the bus"

"$build/tonalia" --drive "$work/demo.cue" > "$work/out.log" 2>&1 &
program=$!
window=""
deadline=$((SECONDS + 120))
while [ -z "$window" ] && [ $SECONDS -lt $deadline ]; do
    window=$(xdotool search --pid "$program" --onlyvisible 2>/dev/null | head -n 1 || true)
    sleep 0.2
done
[ -n "$window" ] || fail "no window"

# The disc plays, and the machine is kept from suspending (flag 4), not from locking.
deadline=$((SECONDS + 120))
until bus_has org.mpris.MediaPlayer2.tonalia || [ $SECONDS -ge $deadline ]; do
    sleep 0.2
done
playerctl --player=tonalia play
expect_calls '^Inhibit 4$' 1

# The window active: the desktop's Next starts track 2 unannounced.
xdotool windowfocus --sync "$window"
before=$(grep -c '^Notify' "$work/desktop.log" || true)
playerctl --player=tonalia next
deadline=$((SECONDS + 120))
until [ "$(playerctl --player=tonalia metadata xesam:trackNumber 2>/dev/null)" = 2 ] ||
    [ $SECONDS -ge $deadline ]; do
    sleep 0.2
done
# The focus elsewhere (on the root window; there is no window manager): the next track is
# announced by its CD-Text title and performer, replacing the last notice.
root=$(xdotool search --maxdepth 0 --name '' | head -n 1)
xdotool windowfocus --sync "$root"
playerctl --player=tonalia next
expect_calls '^Notify [1-9][0-9]* The Long Walk \| Tonalia$' 1
grep -q '^Notify [0-9]* Small Bell' "$work/desktop.log" &&
    fail "track 2 was announced while the window was active"
# (The first track may be announced: at the start no window is active on a bare X server.)
[ "$before" -le 1 ] || fail "more than one notice at the start"

# Stopping releases the inhibition, and so does quitting through the desktop's media controls.
playerctl --player=tonalia stop
expect_calls '^Close$' 1
playerctl --player=tonalia play
expect_calls '^Inhibit 4$' 2
gdbus call --session --dest org.mpris.MediaPlayer2.tonalia --object-path /org/mpris/MediaPlayer2 \
    --method org.mpris.MediaPlayer2.Quit > /dev/null
await_end "$program"
[ "$end_status" = 0 ] || fail "the program ended with $end_status"
program=""
expect_calls '^Close$' 2
echo "ok: released on stop and on quit"
