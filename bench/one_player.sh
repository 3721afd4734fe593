#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What one player per session costs a start, on a private session bus under a virtual display
# (when there is no desktop): the check itself (one_player_claim), the time to the first window
# of a start that checks for a running player beside one that does not (--new-instance), and
# the time a later start takes to hand its disc over and end. $1 is the build directory.
set -euo pipefail
build=$(realpath "${1:-build}")
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi
work=$(mktemp -d)
first=""
bus=""
cleanup() {
    [ -n "$first" ] && kill "$first" 2>/dev/null
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
dbus-daemon --session --nofork --nopidfile --print-address=3 3> "$work/bus" 2> /dev/null &
bus=$!
until [ -s "$work/bus" ]; do sleep 0.05; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
mkdir -p "$work/config"
printf '[Settings]\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"
export DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null
demo="$build/data/demo/demo.cue"

echo "== the check alone"
"$build/one_player_claim"
echo "== start-up with the check for a running player"
"$build/startup_bench" "$build/bare_window" "$build/startup_probe" "$build/tonalia" --no-lookup --drive "$demo"
echo "== start-up without it (--new-instance)"
"$build/startup_bench" "$build/bare_window" "$build/startup_probe" "$build/tonalia" \
    --no-lookup --new-instance --drive "$demo"

echo "== a later start handing its disc to the running player"
"$build/tonalia" --no-lookup --drive "$demo" > /dev/null 2>&1 &
first=$!
until gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.tonalia.Tonalia 2>/dev/null | grep -q true; do
    sleep 0.05
done
times=()
for _ in $(seq 15); do
    started=$(date +%s%N)
    "$build/tonalia" --no-lookup "$demo" > /dev/null 2>&1
    times+=($((($(date +%s%N) - started) / 1000)))
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    printf "  handed over and ended in %.1f ms (median of %d)\n", t[int((NR + 1) / 2)] / 1000, NR }'
