# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts after x_session.sh, which makes $work.
# copy_demo_disc BUILD_DIR SETTINGS: the build's demo disc copied into $work (a player holds the
# disc it plays, so each script plays a copy of its own), a settings file holding SETTINGS (the
# lines of its [Settings] section, with \n escapes), and the program told where it is and to
# play into the null sink.
copy_demo_disc() {
    cp "$1/data/demo/demo.cue" "$1/data/demo/demo.bin" "$work/"
    mkdir -p "$work/config"
    printf '[Settings]\n%b' "$2" > "$work/config/Quorvane.conf"
    export XDG_CONFIG_HOME="$work/config" TONALIA_AUDIO_SINK=null
}

# fail MESSAGE: says why the script failed, with every log in $work, and ends it.
fail() {
    echo "FAIL: $*" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}
