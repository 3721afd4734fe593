#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One player per session, in the real program on a private session bus. A later start hands the
# file it was given (a relative path) to the running player, which opens it, and ends at once
# with status 0 and no window of its own; what the running player cannot open shows in its
# error box; --new-instance starts a second player under an MPRIS name of its own; without a
# session bus a second player starts too; a later start meeting a cold font cache leaves nothing
# behind. Read through the window titles and the bus.
# Usage: one_player.sh BUILD_DIR   (runs itself under xvfb-run when there is no display)
set -euo pipefail
build=$(realpath "$1")

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/private_bus.sh
source "$(dirname "$0")/../support/private_bus.sh"

cp "$build/data/demo/demo.cue" "$build/data/demo/demo.bin" "$work/"
silent_wave "$work/tone.wav" 5
head -c 65536 /dev/zero | tr '\0' 'x' > "$work/noise.mp3"
mkdir -p "$work/config"
printf '[Settings]\nShowInfo=1\nAutoPlay=0\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"
export XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null

fail() {
    echo "FAIL: $*" >&2
    [ -z "${program:-}" ] || kill -CONT "$program" 2>/dev/null || true
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}

# The first visible window of a program whose title matches the pattern, within 120 s (ten times
# what a start and an open take here); fails otherwise.
window_titled() {
    local pid=$1 pattern=$2 deadline=$((SECONDS + 120)) window name
    while [ $SECONDS -lt $deadline ]; do
        for window in $(xdotool search --pid "$pid" --onlyvisible 2>/dev/null || true); do
            name=$(xdotool getwindowname "$window" 2>/dev/null || true)
            if [[ "$name" =~ $pattern ]]; then
                echo "$window"
                return 0
            fi
        done
        sleep 0.2
    done
    fail "no window of $pid titled /$pattern/"
}

# The program's visible windows, of every process.
windows_shown() {
    xdotool search --onlyvisible --class '^tonalia$' 2>/dev/null | wc -l
}

# The program must end, with status 0.
ends_cleanly() {
    await_end "$1"
    [ "$end_status" != running ] || fail "$2 did not end"
    [ "$end_status" = 0 ] || fail "$2 ended with status $end_status"
}

# Asks a player to quit through its MPRIS name: the program ends normally.
quit() {
    gdbus call --session --dest "$1" --object-path /org/mpris/MediaPlayer2 \
        --method org.mpris.MediaPlayer2.Quit > /dev/null
}

# The visible windows of a program other than the one given, within 120 s; fails without one.
other_window() {
    local pid=$1 known=$2 deadline=$((SECONDS + 120)) window
    while [ $SECONDS -lt $deadline ]; do
        for window in $(xdotool search --pid "$pid" --onlyvisible 2>/dev/null || true); do
            if [ "$window" != "$known" ]; then
                echo "$window"
                return 0
            fi
        done
        sleep 0.2
    done
    fail "no second window of $pid"
}

# The running player's error box, which must show within 120 s: closed with Return, after which
# only the main window is left.
close_the_box() {
    local box deadline
    box=$(other_window "$program" "$main")
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    deadline=$((SECONDS + 120))
    while [ "$(windows_shown)" != 1 ] && [ $SECONDS -lt $deadline ]; do
        sleep 0.2
    done
    [ "$(windows_shown)" = 1 ] || fail "the error box $1 did not close"
}

# A later start finds fontconfig's cache empty, as on a machine where no program has drawn text
# yet: loading the fonts then lasts as long as a whole handed-over start, which must still not
# leave a second configuration behind. Runs the command after it so.
cat > "$work/fonts.conf" <<END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>$work/font-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
END
with_cold_fonts() {
    rm -rf "$work/font-cache"
    FONTCONFIG_FILE="$work/fonts.conf" "$@"
}

# The first player, started from the folder of its files.
cd "$work"
"$build/tonalia" --drive demo.cue > "$work/first.log" 2>&1 < /dev/null &
program=$!
main=$(window_titled "$program" '^Track \[1\] 0:00   0%$')
bus_has org.tonalia.Tonalia || fail "the first player does not own org.tonalia.Tonalia"
echo "ok: the first player runs"

# A later start with a file: handed over, the running player opens it in file mode.
started=$(date +%s%N)
status=0
with_cold_fonts timeout 120 "$build/tonalia" tone.wav > "$work/second.log" 2>&1 < /dev/null ||
    status=$?
took=$((($(date +%s%N) - started) / 1000000))
[ "$status" = 0 ] || fail "the later start ended with status $status"
echo "ok: the later start ended with status 0 after $took ms"
window_titled "$program" '^0:00 +0%$' > /dev/null
url=$(playerctl --player=tonalia metadata xesam:url 2>/dev/null || true)
[ "$url" = "file://$work/tone.wav" ] || fail "the running player plays \"$url\""
[ "$(windows_shown)" = 1 ] || fail "$(windows_shown) windows shown, not one"
echo "ok: the running player opened $url; one window"

# A later start with nothing to open only brings the running player to the front. Launched by a
# desktop with startup notification, it ends the desktop's launch feedback itself, as no window
# of its own will: xev on the root window sees the "remove" message begin.
xev -root -event property > "$work/xev.log" 2>&1 &
xev=$!
players+=("$xev")
deadline=$((SECONDS + 120))
until grep -q _TONALIA_PROBE "$work/xev.log" || [ $SECONDS -ge $deadline ]; do
    xprop -root -f _TONALIA_PROBE 8s -set _TONALIA_PROBE ready
    sleep 0.2
done
grep -q _TONALIA_PROBE "$work/xev.log" || fail "xev does not watch the root window"
status=0
DESKTOP_STARTUP_ID="tonalia-e2e-launch_TIME0" with_cold_fonts timeout 120 "$build/tonalia" \
    > "$work/bare.log" 2>&1 < /dev/null || status=$?
[ "$status" = 0 ] || fail "the later start without a file ended with status $status"
deadline=$((SECONDS + 120))
until grep -q _NET_STARTUP_INFO_BEGIN "$work/xev.log" || [ $SECONDS -ge $deadline ]; do
    sleep 0.2
done
grep -q _NET_STARTUP_INFO_BEGIN "$work/xev.log" || fail "the launch feedback was not ended"
kill "$xev"
players=()
[ "$(windows_shown)" = 1 ] || fail "$(windows_shown) windows shown after a start without a file"
window_titled "$program" '^0:00 +0%$' > /dev/null
echo "ok: a later start without a file ended the launch feedback and with status 0; the file stays open"

# What the running player cannot open shows in its error box; the later start still ends with 0.
status=0
with_cold_fonts timeout 120 "$build/tonalia" "$work/noise.mp3" > "$work/third.log" 2>&1 \
    < /dev/null || status=$?
[ "$status" = 0 ] || fail "the start with a file that cannot play ended with status $status"
close_the_box "for a file it cannot open"
echo "ok: the running player's error box for a file it cannot open"

# A name over the handover that is not an absolute file:// URL (a client other than a later
# start) is refused in the running player's error box, not read against its own folder.
gdbus call --session --dest org.tonalia.Tonalia --object-path /org/tonalia/Tonalia \
    --method org.tonalia.Tonalia.Open "demo.cue" "" "" > /dev/null
close_the_box "for a relative name"
# The file that failed closed the one that played: the title mirrors nothing now.
window_titled "$program" '^Tonalia 3\.0$' > /dev/null
echo "ok: a relative name handed over is refused in the running player's box"

# A running player that does not answer (stopped here) keeps the request in its queue: the later
# start waits its ten seconds, says so and ends with status 1 without a player of its own; the
# running player opens the disc once, when it goes on.
# Started as a desktop starts it, it says so in a box of its own.
mkdir -p "$work/again"
cp "$work/demo.cue" "$work/demo.bin" "$work/again/"
kill -STOP "$program"
"$build/tonalia" --drive again/demo.cue > "$work/frozen.log" 2>&1 < /dev/null &
frozen=$!
players+=("$frozen")
box=$(window_titled "$frozen" '^Tonalia$')
kill -CONT "$program"
grep -q "does not answer" "$work/frozen.log" || fail "the later start did not say why it ended"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
await_end "$frozen"
[ "$end_status" = 1 ] || fail "the start beside a player that does not answer ended with $end_status"
players=()
window_titled "$program" '^Track \[1\] 0:00   0%$' > /dev/null
[ "$(windows_shown)" = 1 ] || fail "$(windows_shown) windows shown beside a stopped player"
echo "ok: beside a player that does not answer the later start ends; the player opens the disc when it goes on"

# --new-instance: a second player, under an MPRIS name of its own.
"$build/tonalia" --new-instance --drive demo.cue > "$work/own.log" 2>&1 < /dev/null &
own=$!
players+=("$own")
window_titled "$own" '^Track \[1\] 0:00   0%$' > /dev/null
deadline=$((SECONDS + 120))
until bus_has "org.mpris.MediaPlayer2.tonalia.instance$own" || [ $SECONDS -ge $deadline ]; do
    sleep 0.2
done
bus_has "org.mpris.MediaPlayer2.tonalia.instance$own" || fail "no MPRIS name of the second player's own"
bus_has org.mpris.MediaPlayer2.tonalia || fail "the first player lost its MPRIS name"
echo "ok: --new-instance runs a second player as org.mpris.MediaPlayer2.tonalia.instance$own"
quit "org.mpris.MediaPlayer2.tonalia.instance$own"
ends_cleanly "$own" "the second player"
players=()

# Without a session bus a later start is a player of its own.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$build/tonalia" --drive demo.cue \
    > "$work/no-bus.log" 2>&1 < /dev/null &
lone=$!
players+=("$lone")
lone_window=$(window_titled "$lone" '^Track \[1\] 0:00   0%$')
[ "$(windows_shown)" = 2 ] || fail "$(windows_shown) windows shown, not two"
echo "ok: without a session bus a second player starts"
# Its caption bar's close box ends it.
xdotool mousemove --window "$lone_window" 223 7 click 1
ends_cleanly "$lone" "the player without a bus"
players=()

quit org.mpris.MediaPlayer2.tonalia
ends_cleanly "$program" "the first player"
program=""
echo "ok: the first player ended"
