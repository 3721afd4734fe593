#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make bench for the CD audio device; $1 is the build directory.
#  - CPU per minute of playing the demo disc through the null sink, beside gst-launch-1.0
#  - the user-interface thread's cost of one monitor tick's queries
#  - CPU per minute of playing the demo disc with every track flagged for de-emphasis, beside
#    playing it as it is
#  - CPU per minute of playing the same sound as a lossless rip (one FLAC and its cue sheet),
#    beside gst-launch-1.0 decoding that FLAC; and seeks into the FLAC
#  - peak memory of a process playing the demo disc, and of the whole program on it when its
#    command line takes --drive (run under xvfb-run)
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${CD_BENCH_SECONDS:-30}
demo="$build/data/demo/demo.cue"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$build/cd_image_gen" wav "$build/data/demo/demo.bin" "$tmp/demo.wav" "$seconds"
"$build/cd_bench" "$demo" "$tmp/demo.wav" "$seconds"

# The demo disc with every track flagged as mastered with pre-emphasis.
sed -e "s|^FILE \"demo.bin\"|FILE \"$build/data/demo/demo.bin\"|" -e 's|^\(  TRACK .. AUDIO\)$|\1\n    FLAGS PRE|' \
    "$demo" >"$tmp/flagged.cue"
"$build/cd_bench" emphasis "$demo" "$tmp/flagged.cue" "$seconds"

# The same sound as a lossless rip: one FLAC, a cue sheet naming it WAVE with a track every
# ten seconds.
gst-launch-1.0 -q filesrc location="$tmp/demo.wav" ! wavparse ! audioconvert ! flacenc ! \
    filesink location="$tmp/rip.flac"
{
    echo 'FILE "rip.flac" WAVE'
    for ((t = 0; t * 10 < seconds; t++)); do
        printf '  TRACK %02d AUDIO\n    INDEX 01 %02d:%02d:00\n' $((t + 1)) $((t * 10 / 60)) $((t * 10 % 60))
    done
} >"$tmp/rip.cue"
"$build/cd_bench" rip "$tmp/rip.cue" "$tmp/rip.flac" "$seconds"

if [ "$(QT_QPA_PLATFORM=offscreen timeout 10 "$build/tonalia" --version 2>/dev/null)" = "Tonalia 3.0" ] &&
    command -v xvfb-run >/dev/null; then
    # The whole program on a copy of the demo disc, its track and time mirrored in the window
    # title; with xdotool the P key starts playing, and the title shows whether it plays.
    cp "$build/data/demo/demo.cue" "$build/data/demo/demo.bin" "$tmp/"
    printf '[Settings]\nShowInfo=1\nLookUpTitles=0\n' >"$tmp/Quorvane.conf"
    result=$(XDG_CONFIG_HOME="$tmp" TONALIA_AUDIO_SINK=null xvfb-run -a sh -c '
        "$1" --drive "$2" 2>/dev/null & pid=$!
        sleep 3
        if command -v xdotool >/dev/null; then
            wid=$(xdotool search --pid $pid --name "Tonalia 3.0" 2>/dev/null | head -n 1)
            [ -n "$wid" ] && xdotool windowfocus --sync "$wid" key --window "$wid" p
        fi
        sleep 5
        for w in $(xdotool search --pid $pid 2>/dev/null); do xdotool getwindowname "$w"; done |
            grep "^Track" | head -n 1
        awk "/VmHWM/ {print \$2}" /proc/$pid/status
        kill $pid; wait $pid 2>/dev/null || true' sh "$build/tonalia" "$tmp/demo.cue" 2>/dev/null)
    title=$(printf '%s\n' "$result" | grep '^Track' || true)
    peak=$(printf '%s\n' "$result" | tail -n 1)
    echo "cd: peak memory of the whole program on the demo disc (xvfb-run, window shown)"
    awk -v kib="$peak" -v title="${title:-not playing}" \
        'BEGIN { printf "  %.1f MB   (goal < 40 MB; title after 5 s: %s)\n", kib / 1024, title }'
else
    echo "cd: the program does not take --drive yet; its peak memory was not measured"
fi
