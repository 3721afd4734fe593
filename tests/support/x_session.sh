# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the real program under X: re-runs the calling script under
# xvfb-run unless it already has a display of its own, and gives it a scratch folder ($work)
# and a cleanup that ends the program started in $program.
if [ -z "${DISPLAY:-}" ] || [ "${TONALIA_E2E_OWN_DISPLAY:-}" != 1 ]; then
    export TONALIA_E2E_OWN_DISPLAY=1
    # -noreset: by default the server resets when its last client leaves, which happens between
    # two runs of the program, and a client connecting during the reset is refused ("could not
    # connect to display").
    exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM

work=$(mktemp -d)
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
