#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A disc image the program refuses: started without a terminal (as a desktop entry or a file
# manager starts it) the error box shows the message and the program ends with status 2 once it
# is closed; started from a terminal the message goes to stderr, status 2, no window.
# Usage: refusal_box.sh BUILD_DIR   (runs itself on a virtual X server of its own)
set -euo pipefail
build=$(realpath "$1")

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

printf 'FILE "missing.bin" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n' > "$work/broken.cue"
export XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null

# Without a terminal: stdin and stderr are no terminal.
"$build/tonalia" --drive "$work/broken.cue" < /dev/null > "$work/out.log" 2> "$work/err.log" &
program=$!
box=""
deadline=$((SECONDS + 120))
while [ -z "$box" ] && [ $SECONDS -lt $deadline ]; do
    box=$(xdotool search --pid "$program" --onlyvisible 2>/dev/null | head -n 1 || true)
    kill -0 "$program" 2>/dev/null || break
    sleep 0.2
done
[ -n "$box" ] || { echo "FAIL: no error box" >&2; cat "$work/err.log" >&2; exit 1; }
name=$(xdotool getwindowname "$box")
[ "$name" = "Tonalia" ] || { echo "FAIL: box captioned \"$name\"" >&2; exit 1; }
grep -q "broken.cue" "$work/err.log" || { echo "FAIL: no message on stderr" >&2; exit 1; }
echo "ok: error box \"$name\" for: $(head -n 1 "$work/err.log")"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
deadline=$((SECONDS + 60))
while kill -0 "$program" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
    sleep 0.2
done
if kill -0 "$program" 2>/dev/null; then
    echo "FAIL: closing the box did not end the program" >&2
    exit 1
fi
status=0
wait "$program" || status=$?
program=""
[ "$status" = 2 ] || {
    echo "FAIL: status $status after the box, not 2" >&2
    cat "$work/err.log" >&2
    exit 1
}
echo "ok: status 2 after the box"

# From a terminal: `script` gives the program one; no window, stderr and status 2 at once.
status=0
timeout 60 script -qec "'$build/tonalia' --drive '$work/broken.cue'" /dev/null \
    > "$work/tty.log" 2>&1 || status=$?
[ "$status" = 2 ] || { echo "FAIL: status $status from a terminal, not 2" >&2; exit 1; }
grep -q "tonalia: --drive .*broken.cue" "$work/tty.log" ||
    { echo "FAIL: no message in the terminal" >&2; cat "$work/tty.log" >&2; exit 1; }
echo "ok: from a terminal: $(tr -d '\r' < "$work/tty.log" | head -n 1)"
