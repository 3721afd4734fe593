#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and checks it against an install into /usr:
# the same files, and dependencies both computed from the binary and named for run time.
# Usage: package_matches_install.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/package/tonalia_*.deb)
[ -f "${debs[0]}" ] || fail "no tonalia_*.deb made: $(cat "$work/cpack.log")"
deb=${debs[0]}
echo "ok: made $(basename "$deb")"

# Files and links only; the package also lists its folders.
dpkg -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort > "$work/in-package"
cmake --install "$build" --prefix "$work/root/usr" > /dev/null
(cd "$work/root" && find . \( -type f -o -type l \) | sort) > "$work/installed"
diff -u "$work/installed" "$work/in-package" || fail "the package's files differ from the install's"
echo "ok: $(wc -l < "$work/in-package") files, the same as the install"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libqt6widgets6 libcdio libgstreamer1.0-0 gstreamer1.0-plugins-good \
    gstreamer1.0-plugins-bad gstreamer1.0-libav timgm6mb-soundfont; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
echo "ok: Depends: $depends"
[ "$(dpkg-deb -f "$deb" Package)" = tonalia ] || fail "the package is not named tonalia"
[ "$(dpkg-deb -f "$deb" Version)" = 3.0 ] || fail "the package's version is not 3.0"
