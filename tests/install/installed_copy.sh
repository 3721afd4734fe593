#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, checks what landed there, and starts the installed
# copy under a virtual X display with no --drive: on a machine without a CD drive it must play
# the demo disc it was installed with (a FLAC rip and its cue sheet), found beside its own bin
# folder, with the tracks' lengths the disc has, as the desktop's media controls read them.
# Usage: installed_copy.sh BUILD_DIR APP_ID
# (runs itself on a private session bus and a virtual X server of its own)
set -euo pipefail
build=$(realpath "$1")
app_id=$2

if [ -z "${TONALIA_INSTALL_OWN_BUS:-}" ]; then
    export TONALIA_INSTALL_OWN_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/out.log" ] && cat "$work/out.log" >&2
    exit 1
}

# A prefix with a blank in it, to catch paths that are not quoted on the way.
prefix="$work/the prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || fail "install: $(cat "$work/install.log")"

expected=(
    bin/tonalia
    share/tonalia/demo/demo.cue
    share/tonalia/demo/demo.flac
    share/tonalia/translations/tonalia_de.qm
    share/tonalia/translations/tonalia_ja.qm
    share/doc/tonalia/copyright
    share/doc/tonalia/changelog.Debian.gz
    share/doc/tonalia-data/copyright
    share/doc/tonalia-data/changelog.Debian.gz
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/man/man1/tonalia.1.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256; do
    got=$(identify -format '%m %wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    [ "$got" = "PNG ${size}x${size}" ] || fail "icon ${size}x${size} is $got"
done
[ -x "$prefix/bin/tonalia" ] || fail "the program is not executable"
gzip -t "$prefix/share/man/man1/tonalia.1.gz" || fail "the man page is no gzip file"
gzip -t "$prefix/share/doc/tonalia/changelog.Debian.gz" || fail "the changelog is no gzip file"
grep -q '^FILE "demo.flac" WAVE$' "$prefix/share/tonalia/demo/demo.cue" ||
    fail "the installed demo disc's sheet does not name its FLAC rip"
[ -z "$(find "$prefix/share/tonalia" -name '*.bin')" ] || fail "a raw image was installed"
echo "ok: ${#expected[@]} files installed"

version=$("$prefix/bin/tonalia" --version)
[ "$version" = "Tonalia 3.0" ] || fail "--version printed \"$version\""
echo "ok: $version"

if [ -n "$(ls /dev/sr* /dev/cdrom 2>/dev/null || true)" ]; then
    echo "skip: this machine has a CD drive, so the installed copy would not start on its demo disc"
    exit 0
fi

mkdir -p "$work/config"
printf '[Settings]\nShowInfo=1\nAutoPlay=0\nLookUpTitles=0\n' > "$work/config/Quorvane.conf"
# Started from elsewhere, as a menu would start it: it must not depend on the working folder.
(cd / && XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null exec "$prefix/bin/tonalia") \
    > "$work/out.log" 2>&1 &
program=$!

window=""
deadline=$((SECONDS + 30))
while [ -z "$window" ] && [ $SECONDS -lt $deadline ]; do
    window=$(xdotool search --pid "$program" --onlyvisible 2>/dev/null | head -n 1 || true)
    kill -0 "$program" 2>/dev/null || fail "the installed copy ended at start"
    sleep 0.2
done
[ -n "$window" ] || fail "no window"

# Waits up to 30 s for the window title to match an extended regular expression.
expect_title() {
    local pattern=$1 deadline=$((SECONDS + 30)) title=""
    while [ $SECONDS -lt $deadline ]; do
        title=$(xdotool getwindowname "$window" 2>/dev/null || true)
        if [[ "$title" =~ $pattern ]]; then
            echo "ok: title \"$title\""
            return 0
        fi
        sleep 0.2
    done
    fail "title \"$title\" never matched /$pattern/"
}

# The disc is loaded; P plays it and the title counts the seconds of track 1.
expect_title '^Track \[1\] 0:00   0%$'
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers p
expect_title '^Track \[1\] 0:0[1-9]   [0-9]+%$'

# And what it plays is the installed demo disc, not the one in the build tree.
deadline=$((SECONDS + 20))
held=""
while [ -z "$held" ] && [ $SECONDS -lt $deadline ]; do
    held=$(find "/proc/$program/fd" -lname "$prefix/share/tonalia/demo/*" 2>/dev/null | head -n 1 || true)
    sleep 0.2
done
[ -n "$held" ] || fail "the installed copy does not read $prefix/share/tonalia/demo"
echo "ok: reads $(readlink "$held")"

# The lengths the desktop's media controls show: track 1 from the sheet, and the last track,
# which ends where the FLAC ends, so it is as long as the file's samples make it.
mpris() { playerctl -p tonalia "$@" 2>/dev/null || true; }
# Waits up to 30 s for a metadata field of the current track to read as expected.
expect_metadata() {
    local key=$1 want=$2 deadline=$((SECONDS + 30)) got=""
    while [ $SECONDS -lt $deadline ]; do
        got=$(mpris metadata "$key")
        if [ "$got" = "$want" ]; then
            echo "ok: $key $got"
            return 0
        fi
        sleep 0.2
    done
    fail "$key is \"$got\", not \"$want\""
}
expect_metadata xesam:trackNumber 1
expect_metadata mpris:length 38000000
for track in 2 3 4 5; do
    mpris next
    expect_metadata xesam:trackNumber "$track"
done
expect_metadata xesam:title Coda
expect_metadata mpris:length 20000000
