#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's command line in the user's language: under German its refusals on stderr
# and its help are German, with "tonalia: " and the options as typed and a file name that is not
# UTF-8 kept byte for byte; in the C, POSIX and English locales every byte is the written
# English. The command line is read before the program has its application, so this is the one
# place that shows the translation loaded for it.
# Usage: command_line_language.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

latin=$(printf '\351') # Latin-1 e-acute: the name is not UTF-8
missing="$work/caf${latin}.xyz"
failed=0

# run LC_ALL LANG LANGUAGE ARG...: the program started without a display (so no box) and
# without a terminal, in that locale (QLocale reads LC_ALL before LANG; an empty LANGUAGE is
# left unset); its stdout in $work/out, its stderr in $work/err, its status in $status.
run() {
    local lc_all=$1 lang=$2 language=$3
    shift 3
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_MESSAGES \
        LC_ALL="$lc_all" LANG="$lang" ${language:+LANGUAGE="$language"} \
        "$build/tonalia" "$@" < /dev/null > "$work/out" 2> "$work/err" || status=$?
}

# expect WHAT FILE WANTED STATUS: FILE holds exactly the bytes WANTED and the status is STATUS.
expect() {
    local what=$1 file=$2 wanted=$3 wanted_status=$4
    printf '%s' "$wanted" > "$work/wanted"
    if ! cmp -s "$work/wanted" "$file"; then
        echo "FAIL: $what: got" >&2
        od -c "$file" | head -n 20 >&2
        echo "wanted" >&2
        od -c "$work/wanted" | head -n 20 >&2
        failed=1
    elif [ "$status" != "$wanted_status" ]; then
        echo "FAIL: $what: status $status, not $wanted_status" >&2
        failed=1
    else
        echo "ok: $what"
    fi
}

german=(de_DE.UTF-8 de_DE.UTF-8 de)
# German quotes („…“) in single quotes: they are the text's, not the shell's.
try_help='„tonalia --help“ zeigt weitere Informationen.'
run "${german[@]}" --colour
expect "German: an unknown option" "$work/err" \
    "tonalia: unbekannte Option "'„--colour“'"
$try_help
" 2
run "${german[@]}" "$missing"
expect "German: a missing file whose name is not UTF-8" "$work/err" \
    "tonalia: $missing: keine Datei dieses Namens
$try_help
" 2
run "${german[@]}" --drive "$work/no-such-disc.cue"
# The first line is what the desktop's box shows once "tonalia: " and "--drive " are taken off:
# both stay as they are in every language.
if head -n 1 "$work/err" | grep -q "^tonalia: --drive $work/no-such-disc.cue: " && [ "$status" = 2 ]; then
    echo "ok: German: --drive keeps its place: $(head -n 1 "$work/err")"
else
    echo "FAIL: German --drive refusal (status $status):" >&2
    cat "$work/err" >&2
    failed=1
fi
run "${german[@]}" --help
if [ "$status" = 0 ] && [ ! -s "$work/err" ] &&
    [ "$(head -n 1 "$work/out")" = "Aufruf: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]" ] &&
    grep -qx -- "  --new-instance einen eigenen Player starten, auch wenn schon einer läuft" "$work/out"; then
    echo "ok: German: --help"
else
    echo "FAIL: German --help (status $status):" >&2
    cat "$work/out" "$work/err" >&2
    failed=1
fi

run C C "" --help
cp "$work/out" "$work/english-help"
if [ "$status" != 0 ] ||
    [ "$(head -n 1 "$work/english-help")" != "Usage: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]" ] ||
    [ "$(tail -n 1 "$work/english-help")" != "-session ID, -reverse, -widgetcount." ]; then
    echo "FAIL: the help in C (status $status):" >&2
    cat "$work/english-help" >&2
    failed=1
fi
for english in "C C" "POSIX POSIX" "C.UTF-8 C.UTF-8" "en_GB.UTF-8 en_GB.UTF-8 en_GB" \
    "C de_DE.UTF-8 de"; do
    read -r lc_all lang language <<< "$english"
    run "$lc_all" "$lang" "${language:-}" --colour
    expect "LC_ALL=$lc_all LANG=$lang: an unknown option" "$work/err" \
        "tonalia: unknown option '--colour'
Try 'tonalia --help' for more information.
" 2
    run "$lc_all" "$lang" "${language:-}" "$missing"
    expect "LC_ALL=$lc_all LANG=$lang: a missing file whose name is not UTF-8" "$work/err" \
        "tonalia: $missing: no such file
Try 'tonalia --help' for more information.
" 2
    run "$lc_all" "$lang" "${language:-}" --help
    expect "LC_ALL=$lc_all LANG=$lang: --help" "$work/out" "$(cat "$work/english-help")
" 0
done
exit $failed
