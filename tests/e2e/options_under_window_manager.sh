#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options dialog under a real window manager (openbox): its Motif hints ask for a caption
# bar without buttons or window menu and for moving as the only function, and the window
# manager grants it neither resizing nor maximising (_NET_WM_ALLOWED_ACTIONS). openbox keeps
# minimise and close whatever a window asks; minimised so, Ctrl+O on the main window brings the
# dialog back, in front and with the keyboard. Enter and Esc in it do nothing.
# Usage: options_under_window_manager.sh BUILD_DIR   (runs itself on a virtual X server)
set -euo pipefail
build=$(realpath "$1")

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

# shellcheck source=../support/demo_disc_copy.sh
source "$(dirname "$0")/../support/demo_disc_copy.sh"
copy_demo_disc "$build" 'AutoPlay=0\nLookUpTitles=0\n'

# Bounds: 120 s, ten times and more what each step takes on a busy machine under a sanitizer.
until_true() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "$what"
        sleep 0.2
    done
}

openbox --config-file /dev/null > "$work/openbox.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; cleanup' EXIT
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
until_true "openbox did not start" wm_runs

"$build/tonalia" --new-instance --drive "$work/demo.cue" > "$work/out.log" 2>&1 < /dev/null &
program=$!

named() {
    local id
    for id in $(xdotool search --pid "$program" --name "^$1\$" 2>/dev/null || true); do
        echo "$id"
        return 0
    done
    return 1
}
main_shown() { main=$(named 'Track \[1\] 0:00   0%|Tonalia') && xdotool search --onlyvisible --pid "$program" > /dev/null; }
until_true "no main window" main_shown
main=$(xdotool search --onlyvisible --pid "$program" | head -n 1)

press_on_main() {
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key --clearmodifiers "$1"
}

# The dialog: the window named Options that is a utility window (Qt names more windows so).
options_visible() {
    local id
    options=""
    for id in $(xdotool search --pid "$program" --name '^Options$' 2>/dev/null || true); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY && options=$id
    done
    [ -n "$options" ] && xwininfo -id "$options" | grep -q IsViewable
}
press_on_main ctrl+o
until_true "Ctrl+O showed no options dialog" options_visible

# The hints as the window manager reads them: functions and decorations named, moving only, a
# border and a title.
hints() { xprop -id "$options" _MOTIF_WM_HINTS 2>/dev/null; }
[[ "$(hints)" == *"= 0x3, 0x4, 0xa, 0x0, 0x0" ]] || fail "the dialog's Motif hints: $(hints)"
allowed() { xprop -id "$options" _NET_WM_ALLOWED_ACTIONS 2>/dev/null; }
has_actions() { allowed | grep -q _NET_WM_ACTION_MOVE; }
until_true "openbox gave the dialog no actions" has_actions
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE FULLSCREEN; do
    ! allowed | grep -q "_NET_WM_ACTION_$action\b" || fail "the window manager allows $action: $(allowed)"
done
echo "ok: the dialog asks for moving only; openbox allows $(allowed | sed 's/.*= //')"

# Minimised all the same (a window manager may do what it likes): Ctrl+O restores it, in front
# and with the keyboard.
xdotool windowminimize --sync "$options"
press_on_main ctrl+o
restored() { xprop -id "$options" WM_STATE | grep -q 'window state: Normal'; }
until_true "Ctrl+O did not restore the minimised dialog" restored
focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$options" ]; }
until_true "the restored dialog has not the keyboard (active: $(xdotool getactivewindow))" focused
echo "ok: Ctrl+O restores the minimised dialog and gives it the keyboard"

# Enter and Esc do nothing: the dialog stays. Ctrl+O after them, on the main window, is seen
# once they were, since X delivers in order: then the dialog must still be the one shown.
xdotool key --clearmodifiers Return Escape
options_visible || fail "Enter or Esc closed the dialog"
press_on_main ctrl+o
until_true "the dialog did not come back to the front" focused
options_visible || fail "Enter or Esc closed the dialog"
echo "ok: Enter and Esc leave the dialog open"

kill "$program"
await_end "$program"
program=""
