#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program opens what it is given on its command line, as a desktop passes it (%U): a
# disc image by path or file:// URL plays as the disc, a media file plays in file mode; the
# toolkit's own options are taken beside them. Read through the window title.
# A name that is not UTF-8 (Latin-1 e-acute), typed or percent-encoded in a URL, and the
# desktop's OpenUri (MPRIS, on a private session bus) open the file they name.
# Usage: open_given_files.sh BUILD_DIR   (runs itself on a virtual X server of its own)
set -euo pipefail
build=$(realpath "$1")

support=$(realpath "$(dirname "$0")/../support")

# shellcheck source=../support/x_session.sh
source "$support/x_session.sh"
# A private session bus (the desktop's OpenUri below) with an accessibility bus on it, through
# which a failure reports what the program's windows say.
# shellcheck source=../support/private_bus.sh
source "$support/private_bus.sh"
# shellcheck source=../support/accessibility_bus.sh
source "$support/accessibility_bus.sh"
start_accessibility_bus "$work/accessibility-bus.log"
players+=("$accessibility_bus")
# Qt talks to the accessibility bus only when told a reader is there; this says so.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

cp "$build/data/demo/demo.cue" "$build/data/demo/demo.bin" "$work/"
silent_wave "$work/tone.wav" 5
# Latin-1 names: a disc image (its sheet names its data file as before) and a media file.
latin=$(printf '\351')
cp "$work/demo.cue" "$work/d${latin}mo.cue"
cp "$work/tone.wav" "$work/caf${latin}.wav"
mkdir -p "$work/config"
printf '[Settings]\nShowInfo=1\nAutoPlay=0\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"

# For a failure's report: every visible window of the program, its title, and what it says.
show_windows() {
    local window
    echo "the program's windows:" >&2
    for window in $(xdotool search --pid "$program" --onlyvisible 2>/dev/null || true); do
        echo "  \"$(xdotool getwindowname "$window" 2>/dev/null || true)\"" \
            "$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | sed 's/.*= //')" >&2
    done
    echo "what they say:" >&2
    /usr/bin/python3 "$support/window_texts.py" "$program" >&2 || true
}

# Starts the program with the arguments after the pattern; passes when its window's title
# matches the pattern within 120 s (ten times and more what the start and the open take in the
# sanitizer build with full leak stacks).
opens() {
    local pattern=$1 window="" name=""
    shift
    XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null "$build/tonalia" --new-instance "$@" \
        > "$work/out.log" 2>&1 < /dev/null &
    program=$!
    local deadline=$((SECONDS + 120))
    while [ $SECONDS -lt $deadline ]; do
        window=$(xdotool search --pid "$program" --onlyvisible 2>/dev/null | head -n 1 || true)
        name=$( [ -n "$window" ] && xdotool getwindowname "$window" 2>/dev/null || true)
        [[ "$name" =~ $pattern ]] && break
        sleep 0.2
    done
    if ! [[ "$name" =~ $pattern ]]; then
        echo "FAIL: tonalia $* shows \"$name\", not /$pattern/" >&2
        show_windows
        cat "$work/out.log" >&2
        exit 1
    fi
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=""
    echo "ok: tonalia $* -> \"$name\""
}

opens '^Track \[1\] 0:00   0%$' "$work/demo.cue"
opens '^Track \[1\] 0:00   0%$' "file://$work/demo.cue"
opens '^Track \[1\] 0:00   0%$' -platform xcb -style fusion "file://$work/demo.cue"
opens '^0:00 +0%$' "$work/tone.wav"
opens '^0:00 +0%$' "file://$work/tone.wav"
opens '^Track \[1\] 0:00   0%$' "$work/d${latin}mo.cue"
opens '^Track \[1\] 0:00   0%$' "file://$work/d%E9mo.cue"
opens '^0:00 +0%$' "$work/caf${latin}.wav"
opens '^0:00 +0%$' "file://$work/caf%E9.wav"

# The desktop's OpenUri on the private session bus: the file plays, and the player reports the
# URL it was given, byte for byte.

mpris_call() {
    gdbus call --session --dest org.mpris.MediaPlayer2.tonalia \
        --object-path /org/mpris/MediaPlayer2 "$@" 2>/dev/null
}

# Opens the URL through OpenUri on a program started with the arguments after the third; passes
# when the window's title matches the pattern and the player's metadata holds the third argument
# (for a file, its xesam:url), within 120 s.
opens_by_uri() {
    local pattern=$1 uri=$2 reported=$3 window="" name="" metadata=""
    shift 3
    XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null "$build/tonalia" --new-instance "$@" \
        > "$work/out.log" 2>&1 < /dev/null &
    program=$!
    local deadline=$((SECONDS + 120))
    until mpris_call --method org.freedesktop.DBus.Peer.Ping > /dev/null ||
        [ $SECONDS -ge $deadline ]; do
        sleep 0.2
    done
    mpris_call --method org.mpris.MediaPlayer2.Player.OpenUri "$uri" > /dev/null || true
    while [ $SECONDS -lt $deadline ]; do
        window=$(xdotool search --pid "$program" --onlyvisible 2>/dev/null | head -n 1 || true)
        name=$( [ -n "$window" ] && xdotool getwindowname "$window" 2>/dev/null || true)
        metadata=$(mpris_call --method org.freedesktop.DBus.Properties.Get \
            org.mpris.MediaPlayer2.Player Metadata || true)
        [[ "$name" =~ $pattern ]] && [[ "$metadata" == *"$reported"* ]] && break
        sleep 0.2
    done
    if ! [[ "$name" =~ $pattern ]] || ! [[ "$metadata" == *"$reported"* ]]; then
        echo "FAIL: OpenUri $uri shows \"$name\", metadata $metadata" >&2
        show_windows
        cat "$work/out.log" >&2
        exit 1
    fi
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=""
    echo "ok: OpenUri $uri -> \"$name\""
}

opens_by_uri '^[0-9]+:[0-9]{2} +[0-9]+%$' "file://$work/caf%E9.wav" \
    "'xesam:url': <'file://$work/caf%E9.wav'>"
# Started in file mode, so that only the disc it opens brings the track line back.
opens_by_uri '^Track \[1\] ' "file://$work/d%E9mo.cue" "'mpris:trackid'" "$work/tone.wav"
