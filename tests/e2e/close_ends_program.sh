#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the main window ends the program with status 0, also while an error box or the options
# dialog is open; the desktop's Quit (MPRIS, on a private session bus) does the same, and the
# program's bus name goes with it. The window is closed as a window manager closes it (its close
# box, Alt+F4): a WM_DELETE_WINDOW message.
# Usage: close_ends_program.sh BUILD_DIR   (runs itself on a virtual X server of its own)
set -euo pipefail
build=$(realpath "$1")
support=$(realpath "$(dirname "$0")/../support")

# shellcheck source=../support/x_session.sh
source "$support/x_session.sh"

# A private session bus, ended with the script.
# shellcheck source=../support/private_bus.sh
source "$support/private_bus.sh"

mkdir -p "$work/config"
printf '[Settings]\nShowInfo=0\nAutoPlay=0\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"
# A file named as a media file that no media framework can play: the window's own error box.
printf 'this is no sound\n' > "$work/junk.wav"
export XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null

# Bounds: ten times what each step takes on a busy machine under a sanitizer.
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/out.log" ] && cat "$work/out.log" >&2
    exit 1
}

# Waits (up to 120 s) for a visible window of the program that the test can tell, and prints its
# id: "main" (captioned with the application title, no dialog), "box" (an error box: a dialog
# captioned with the application title) or "options".
window_of() {
    local which=$1 found="" deadline=$((SECONDS + 120)) id props dialog
    while [ $SECONDS -lt $deadline ]; do
        for id in $(xdotool search --pid "$program" --onlyvisible 2>/dev/null || true); do
            props=$(xprop -id "$id" _NET_WM_WINDOW_TYPE _NET_WM_NAME 2>/dev/null || true)
            dialog=no
            grep -q '_NET_WM_WINDOW_TYPE_DIALOG' <<< "$props" && dialog=yes
            case $which in
            main) grep -q '_NET_WM_NAME(UTF8_STRING) = "Tonalia"$' <<< "$props" &&
                [ $dialog = no ] && found=$id ;;
            box) grep -q '_NET_WM_NAME(UTF8_STRING) = "Tonalia"$' <<< "$props" &&
                [ $dialog = yes ] && found=$id ;;
            options) grep -q '_NET_WM_NAME(UTF8_STRING) = "Options"$' <<< "$props" && found=$id ;;
            esac
            [ -n "$found" ] && break 2
        done
        kill -0 "$program" 2>/dev/null || fail "the program ended before its $which window showed"
        sleep 0.2
    done
    [ -n "$found" ] || fail "no $which window"
    echo "$found"
}

start() {
    "$build/tonalia" --new-instance "$@" > "$work/out.log" 2>&1 < /dev/null &
    program=$!
}

# Passes when the program ends with status 0.
ends_with_success() {
    local what=$1
    await_end "$program"
    [ "$end_status" != running ] || fail "$what: the program still runs"
    program=""
    [ "$end_status" = 0 ] || fail "$what: status $end_status, not 0"
    echo "ok: $what ends the program with status 0"
}

bus_name_owned() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}

# The program's MPRIS name (up to 120 s): the well-known one, or its per-process variant.
bus_name_of_program() {
    local name="" deadline=$((SECONDS + 120))
    while [ $SECONDS -lt $deadline ]; do
        for candidate in org.mpris.MediaPlayer2.tonalia \
            "org.mpris.MediaPlayer2.tonalia.instance$program"; do
            if bus_name_owned "$candidate"; then
                name=$candidate
                break 2
            fi
        done
        sleep 0.2
    done
    [ -n "$name" ] || fail "the program took no MPRIS name"
    echo "$name"
}

mpris() {
    local dest=$1 method=$2
    shift 2
    gdbus call --session --dest "$dest" --object-path /org/mpris/MediaPlayer2 \
        --method "$method" "$@" > /dev/null
}

# 1. An error box of the window's own (a file that cannot play, named on the command line).
start "$work/junk.wav"
main=$(window_of main)
window_of box > /dev/null
python3 "$support/wm_close.py" "$main"
ends_with_success "closing the window with an error box open"

# 2. The options dialog (Ctrl+O).
start
main=$(window_of main)
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+o
window_of options > /dev/null
python3 "$support/wm_close.py" "$main"
ends_with_success "closing the window with the options dialog open"

# 3. The desktop's Quit, and its bus name.
start
window_of main > /dev/null
name=$(bus_name_of_program)
mpris "$name" org.mpris.MediaPlayer2.Quit
ends_with_success "MPRIS Quit"
bus_name_owned "$name" && fail "$name is still on the bus after Quit"
echo "ok: $name left the bus"

# 4. Quit while the desktop's own error box is open (a file that is not there).
start
window_of main > /dev/null
name=$(bus_name_of_program)
mpris "$name" org.mpris.MediaPlayer2.Player.OpenUri "file://$work/not-there.wav"
window_of box > /dev/null
mpris "$name" org.mpris.MediaPlayer2.Quit
ends_with_success "MPRIS Quit with an error box open"
bus_name_owned "$name" && fail "$name is still on the bus after Quit"
echo "ok: $name left the bus"
