#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program opens what it is given on its command line, as a desktop passes it (%U): a
# disc image by path or file:// URL plays as the disc, a media file plays in file mode; the
# toolkit's own options are taken beside them. Read through the window title.
# Usage: open_given_files.sh BUILD_DIR   (runs itself on a virtual X server of its own)
set -euo pipefail
build=$(realpath "$1")

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

cp "$build/data/demo/demo.cue" "$build/data/demo/demo.bin" "$work/"
python3 - "$work/tone.wav" <<'PY'
import sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(2); w.setsampwidth(2); w.setframerate(44100)
    w.writeframes(b"\0" * 44100 * 4 * 5)
PY
mkdir -p "$work/config"
printf '[Settings]\nShowInfo=1\nAutoPlay=0\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"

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
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=""
    if ! [[ "$name" =~ $pattern ]]; then
        echo "FAIL: tonalia $* shows \"$name\", not /$pattern/" >&2
        cat "$work/out.log" >&2
        exit 1
    fi
    echo "ok: tonalia $* -> \"$name\""
}

opens '^Track \[1\] 0:00   0%$' "$work/demo.cue"
opens '^Track \[1\] 0:00   0%$' "file://$work/demo.cue"
opens '^Track \[1\] 0:00   0%$' -platform xcb -style fusion "file://$work/demo.cue"
opens '^0:00 +0%$' "$work/tone.wav"
opens '^0:00 +0%$' "file://$work/tone.wav"
