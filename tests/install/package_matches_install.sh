#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages into a scratch folder and checks them against an install into /usr:
# tonalia (the program) and tonalia-data (the demo disc, for every architecture) together hold
# the install's files, each once; their fields, dependencies and descriptions are as a
# distribution takes them, and lintian finds no error and no warning.
# Usage: package_matches_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
version=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)
arch=$(dpkg --print-architecture)
program="$work/package/tonalia_${version}_$arch.deb"
data="$work/package/tonalia-data_${version}_all.deb"
for deb in "$program" "$data"; do
    [ -f "$deb" ] || fail "$(basename "$deb") not made: $(ls "$work/package")"
done
echo "ok: made $(basename "$program") and $(basename "$data")"

# Files and links only; the packages also list their folders.
for deb in "$program" "$data"; do
    dpkg -c "$deb" | awk '$1 !~ /^d/ { print $6 }'
done | sort > "$work/in-packages"
cmake --install "$build" --prefix "$work/root/usr" > /dev/null
(cd "$work/root" && find . \( -type f -o -type l \) | sort) > "$work/installed"
diff -u "$work/installed" "$work/in-packages" || fail "the packages' files differ from the install's"
echo "ok: $(wc -l < "$work/in-packages") files, the same as the install"
if dpkg -c "$program" | grep -q '/usr/share/tonalia/demo/'; then
    fail "the demo disc is in the program's package"
fi
dpkg -c "$data" | grep -q '/usr/share/tonalia/demo/demo.flac$' || fail "tonalia-data lacks demo.flac"

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$program" Package)" = tonalia ] || fail "the program's package is not named tonalia"
[ "$(field "$data" Package)" = tonalia-data ] || fail "the data package is not named tonalia-data"
[ "$(field "$data" Architecture)" = all ] || fail "tonalia-data is not for all architectures"
for deb in "$program" "$data"; do
    [ "$(field "$deb" Version)" = "$version" ] || fail "$(basename "$deb"): version is not $version"
done

depends=$(field "$program" Depends)
recommends=$(field "$program" Recommends)
for needed in "tonalia-data (= $version)" libc6 libqt6widgets6 libcdio libgstreamer1.0-0 \
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# What only the file mode needs is recommended, not required.
for optional in gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav \
    timgm6mb-soundfont; do
    [[ "$recommends" == *"$optional"* ]] || fail "Recommends lacks $optional: $recommends"
    [[ "$depends" != *"$optional"* ]] || fail "Depends names $optional: $depends"
done
echo "ok: Depends: $depends"
echo "ok: Recommends: $recommends"

# Each description: a synopsis, then a long text that does not repeat it, in lines under 80.
for deb in "$program" "$data"; do
    description=$(field "$deb" Description)
    synopsis=$(head -n 1 <<< "$description")
    long=$(tail -n +2 <<< "$description")
    [ -n "$long" ] || fail "$(basename "$deb") has no long description"
    if grep -qiF "$synopsis" <<< "$long"; then
        fail "$(basename "$deb"): the long description repeats the synopsis"
    fi
    if awk 'length($0) >= 80 { exit 1 }' <<< "$description"; then :; else
        fail "$(basename "$deb"): a description line is 80 characters or longer"
    fi
done
echo "ok: descriptions"

# The changelog in each package is the source's, and names the packages' version.
for pair in "$program:tonalia" "$data:tonalia-data"; do
    deb=${pair%%:*}
    name=${pair##*:}
    mkdir -p "$work/$name"
    dpkg-deb -x "$deb" "$work/$name"
    zcat "$work/$name/usr/share/doc/$name/changelog.Debian.gz" |
        cmp -s - "$source_dir/packaging/changelog" || fail "$name's changelog is not the source's"
    cmp -s "$work/$name/usr/share/doc/$name/copyright" "$source_dir/packaging/copyright" ||
        fail "$name's copyright is not the source's"
done
echo "ok: changelog and copyright in both packages"

# This build is the developers' (not the distribution's hardening flags, which make package
# adds); everything else lintian checks holds here too.
"$source_dir/scripts/check-packages" --suppress-tags \
    hardening-no-fortify-functions,hardening-no-relro,hardening-no-bindnow "$program" "$data"
