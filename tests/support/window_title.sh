# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that read the real program through its window title (after
# x_session.sh): find its window, wait for the title, press keys in it. The program runs as
# $program, its output goes to $work/out.log.
window=""

title() { xdotool getwindowname "$window" 2>/dev/null || true; }

# Waits up to 120 s for the program's visible window and sets $window.
await_window() {
    local deadline=$((SECONDS + 120))
    while [ -z "$window" ] && [ $SECONDS -lt $deadline ]; do
        window=$(xdotool search --pid "$program" --onlyvisible 2>/dev/null | head -n 1 || true)
        sleep 0.2
    done
    [ -n "$window" ] || { echo "FAIL: no window" >&2; cat "$work/out.log" >&2; exit 1; }
}

# Waits for the window title to match an extended regular expression: up to 120 s, ten times
# and more the longest the program takes for it (two seconds of playing and the next one-second
# look, slower in the sanitizer build on busy cores).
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
