#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a private session bus with a stand-in portal and notification server
# (stand_in_desktop, which prints each call it receives): a disc that plays holds off suspending,
# a track that starts while the window is not the active one is announced by its CD-Text title,
# replacing the last notice, and none is while it is; quitting releases the inhibition.
# Usage: desktop_session.sh BUILD_DIR   (runs itself on a virtual X server of its own)
set -euo pipefail
build=$(realpath "$1")

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/private_bus.sh
source "$(dirname "$0")/../support/private_bus.sh"

# shellcheck source=../support/demo_disc_copy.sh
source "$(dirname "$0")/../support/demo_disc_copy.sh"
copy_demo_disc "$build" 'LookUpTitles=0\n'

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

# The focus away from the window (on the root window; there is no window manager).
root=$(xdotool search --maxdepth 0 --name '' | head -n 1)
xdotool windowfocus --sync "$root"

# Once the first look at the drive has found the disc (the desktop sees its track 1), it plays:
# the machine is kept from suspending (flag 4), not from locking, and track 1 is announced by
# its CD-Text title and the disc's performer.
deadline=$((SECONDS + 120))
until [ "$(playerctl --player=tonalia metadata xesam:trackNumber 2>/dev/null)" = 1 ] ||
    [ $SECONDS -ge $deadline ]; do
    sleep 0.2
done
playerctl --player=tonalia play
expect_calls '^Inhibit 4$' 1
expect_calls '^Notify 0 Grey Stone Morning \| Tonalia$' 1
# Once a look at the drive has seen it play (the commands act on the mode last read), the
# desktop's Next: track 2, announced in place of the first notice.
deadline=$((SECONDS + 120))
until [[ "$(playerctl --player=tonalia position 2>/dev/null)" =~ ^[1-9] ]]; do
    [ $SECONDS -lt $deadline ] || fail "the disc did not play"
    sleep 0.2
done
playerctl --player=tonalia next
expect_calls '^Notify [1-9][0-9]* Small Bell \| Tonalia$' 1

# The window active (its key reaches it after it gained the focus): track 3 is not announced.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers period
deadline=$((SECONDS + 120))
until [ "$(playerctl --player=tonalia metadata xesam:trackNumber 2>/dev/null)" = 3 ]; do
    [ $SECONDS -lt $deadline ] || fail "the key did not start track 3"
    sleep 0.2
done

# Quitting through the desktop's media controls releases the inhibition.
gdbus call --session --dest org.mpris.MediaPlayer2.tonalia --object-path /org/mpris/MediaPlayer2 \
    --method org.mpris.MediaPlayer2.Quit > /dev/null
await_end "$program"
[ "$end_status" = 0 ] || fail "the program ended with $end_status"
program=""
expect_calls '^Close$' 1
# (A notice of track 3 would have come on the same connection before the release.)
if grep -q 'The Long Walk' "$work/desktop.log"; then
    fail "track 3 was announced while the window was active"
fi
[ "$(grep -c '^Notify' "$work/desktop.log")" = 2 ] || fail "not two notices"
[ "$(grep -c '^Inhibit' "$work/desktop.log")" = 1 ] || fail "not one inhibition"
echo "ok: released on quit"
