#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a disc image under a virtual X display, driven by real key presses and
# read through its window title: start, play, next track, eject, close the tray, quit; and the
# window's class and icons, as the desktop sees them.
# Usage: play_demo_disc.sh BUILD_DIR   (runs itself on a virtual X server of its own)
set -euo pipefail
build=$(realpath "$1")

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/window_title.sh
source "$(dirname "$0")/../support/window_title.sh"

cp "$build/data/demo/demo.cue" "$build/data/demo/demo.bin" "$work/"
mkdir -p "$work/config"
printf '[Settings]\nShowInfo=1\nAutoPlay=0\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"

# No session bus: a player running on the desktop of whoever runs this must not take the start.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" \
    XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null "$build/tonalia" --drive "$work/demo.cue" \
    > "$work/out.log" 2>&1 &
program=$!

await_window

expect_title '^Track \[1\] 0:00   0%$'

# The desktop ties the window to its entry by the window's class, and shows the window's own icon
# in the sizes a task bar and a switcher ask for.
entry="$(dirname "$0")/../../resources/desktop/tonalia.desktop.in"
entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
window_class=$(xprop -id "$window" WM_CLASS | sed -E 's/.*, "([^"]*)"$/\1/')
[ -n "$entry_class" ] && [ "$window_class" = "$entry_class" ] || {
    echo "FAIL: the window's class is \"$window_class\", the desktop entry's \"$entry_class\"" >&2
    exit 1
}
icons=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' |
    sed -E 's/Icon \(([0-9]+) x [0-9]+\)/\1/' | sort -n | tr '\n' ' ')
[ "$icons" = "16 24 32 48 64 128 256 " ] || {
    echo "FAIL: the window's icons are $icons" >&2
    exit 1
}
echo "ok: class \"$window_class\" as the desktop entry says; icons of $icons"
press p
expect_title '^Track \[1\] 0:0[2-9]   [0-9]+%$'
press period
expect_title '^Track \[2\] 0:0[1-9]   [0-9]+%$'
press ctrl+s
expect_title '^No Disk$'
press ctrl+s
expect_title '^Track \[1\] 0:00   [0-9]+%$'
# The caption bar's close box ends the program.
xdotool mousemove --window "$window" 223 7 click 1
deadline=$((SECONDS + 60))
while kill -0 "$program" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
    sleep 0.2
done
if kill -0 "$program" 2>/dev/null; then
    echo "FAIL: the close box did not end the program" >&2
    exit 1
fi
wait "$program" || { echo "FAIL: the program ended with an error" >&2; cat "$work/out.log" >&2; exit 1; }
program=""
echo "ok: closed"
