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
# shellcheck source=../support/window_title.sh
source "$(dirname "$0")/../support/window_title.sh"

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

drive_says() { "$build/emulated_drive" "$drive" status | sed -n "s/^$1=//p"; }
await_window

# While another program holds the drive the program waits, trying again each second: three
# tries refused (up to 120 s), and no disc shown meanwhile.
busy_tries() { "$build/emulated_drive" "$drive" log | grep -c ' open .*result=0x10$' || true; }
deadline=$((SECONDS + 120))
while [ "$(busy_tries)" -lt 3 ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.2
done
[ "$(busy_tries)" -ge 3 ] || { echo "FAIL: the program did not try the held drive again" >&2; exit 1; }
if [[ "$(title)" =~ ^Track ]]; then
    echo "FAIL: the program showed the disc of a drive another program holds" >&2
    exit 1
fi
echo "ok: a held drive is waited for, tried $(busy_tries) times (title \"$(title)\")"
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
