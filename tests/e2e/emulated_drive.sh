#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a CD drive, as a user's machine has one: the emulated drive of the tests
# (tests/emulated_drive) at the kernel's interface, found without --drive. Another program
# holds the drive at the start, and the program waits for it; then play, the tray from the
# program's key and from the drive's own button, and a quit. Read through the window title.
# Usage: emulated_drive.sh BUILD_DIR   (runs itself on a virtual X server of its own)
set -euo pipefail
build=$(realpath "$1")

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

# In the AddressSanitizer build the sanitizer's runtime comes first in the preload list.
preload="$build/libemulated_drive.so"
asan=$(ldd "$build/tonalia" | awk '/libasan/ { print $3 }')
[ -n "$asan" ] && preload="$asan:$preload"

drive="$work/drive"
mkdir -p "$drive" "$work/config"
"$build/emulated_drive" "$drive" create "$build/testdata/cd/audio.cue" >/dev/null
"$build/emulated_drive" "$drive" alias /dev/sr0
"$build/emulated_drive" "$drive" hold
printf '[Settings]\nShowInfo=1\nAutoPlay=0\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"

EMULATED_DRIVE_DIR="$drive" LD_PRELOAD="$preload" XDG_CONFIG_HOME="$work/config" \
    TONALIA_AUDIO_SINK=null "$build/tonalia" > "$work/out.log" 2>&1 &
program=$!

window=""
title() { xdotool getwindowname "$window" 2>/dev/null || true; }
drive_says() { "$build/emulated_drive" "$drive" status | sed -n "s/^$1=//p"; }

# Waits for the window title to match an extended regular expression: up to 120 s, ten times
# and more the longest the program takes for it (a second's retry or look at the drive, and two
# seconds of playing, slower in the sanitizer build on busy cores).
expect_title() {
    local pattern=$1 deadline=$((SECONDS + 120))
    while [ $SECONDS -lt $deadline ]; do
        if [[ "$(title)" =~ $pattern ]]; then
            echo "ok: title \"$(title)\""
            return 0
        fi
        sleep 0.2
    done
    echo "FAIL: title \"$(title)\" never matched /$pattern/" >&2
    cat "$work/out.log" >&2
    exit 1
}

press() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers "$1"
}

deadline=$((SECONDS + 120))
while [ -z "$window" ] && [ $SECONDS -lt $deadline ]; do
    window=$(xdotool search --pid "$program" --onlyvisible 2>/dev/null | head -n 1 || true)
    sleep 0.2
done
[ -n "$window" ] || { echo "FAIL: no window" >&2; cat "$work/out.log" >&2; exit 1; }

# While another program holds the drive the program waits, trying again each second.
sleep_until=$((SECONDS + 3))
while [ $SECONDS -lt $sleep_until ]; do
    if [[ "$(title)" =~ ^Track ]]; then
        echo "FAIL: the program showed the disc of a drive another program holds" >&2
        exit 1
    fi
    sleep 0.2
done
echo "ok: a held drive is waited for (title \"$(title)\")"
"$build/emulated_drive" "$drive" release
expect_title '^Track \[1\] 0:00   0%$'

press p
expect_title '^Track \[1\] 0:0[1-9]   [0-9]+%$'
press ctrl+s
expect_title '^No Disk$'
[ "$(drive_says tray)" = open ] || { echo "FAIL: the drive's tray did not open" >&2; exit 1; }
echo "ok: the program's eject opened the drive's tray"
"$build/emulated_drive" "$drive" button
expect_title '^Track \[1\] 0:00   [0-9]+%$'
"$build/emulated_drive" "$drive" button
expect_title '^No Disk$'
"$build/emulated_drive" "$drive" button
expect_title '^Track \[1\] 0:00   [0-9]+%$'

# The caption bar's close box ends the program, and with it the program's hold on the drive.
xdotool mousemove --window "$window" 223 7 click 1
await_end "$program"
[ "$end_status" = 0 ] || { echo "FAIL: the program ended with $end_status" >&2; cat "$work/out.log" >&2; exit 1; }
program=""
echo "ok: the drive's button was seen both ways; the program ended"
