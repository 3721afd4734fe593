# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the real program under X: re-runs the calling script on a
# virtual X server of its own (with-x-display) unless it already has one, and gives it a
# scratch folder ($work) and a cleanup that ends the program started in $program.
if [ -z "${DISPLAY:-}" ] || [ "${TONALIA_E2E_OWN_DISPLAY:-}" != 1 ]; then
    export TONALIA_E2E_OWN_DISPLAY=1
    exec "$(dirname "${BASH_SOURCE[0]}")/with-x-display" "$0" "$@"
fi
unset QT_QPA_PLATFORM

work=$(mktemp -d)
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
