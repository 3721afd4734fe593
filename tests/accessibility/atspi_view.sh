#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on the demo disc as a screen reader sees it through AT-SPI, the desktop's
# accessibility bus: a private session bus, its accessibility bus and registry, the program
# under a virtual X display, and a client reading the three windows with pyatspi.
# Usage: atspi_view.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TONALIA_ATSPI_OWN_BUS:-}" ]; then
    export TONALIA_ATSPI_OWN_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"

# shellcheck source=../support/accessibility_bus.sh
source "$here/../support/accessibility_bus.sh"
start_accessibility_bus "$work/bus.log"
launcher=$accessibility_bus
trap 'kill "$launcher" 2>/dev/null || true; cleanup' EXIT

cp "$build/data/demo/demo.cue" "$build/data/demo/demo.bin" "$work/"
mkdir -p "$work/config"
printf '[Settings]\nAutoPlay=0\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"

# Qt talks to the accessibility bus only when told a reader is there; this says so.
XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$build/tonalia" --drive "$work/demo.cue" > "$work/out.log" 2>&1 &
program=$!

if ! /usr/bin/python3 "$here/atspi_view.py" "$program"; then
    echo "--- program output" >&2
    cat "$work/out.log" >&2
    exit 1
fi
