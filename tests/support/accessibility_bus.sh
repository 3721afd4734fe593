# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that read the program's windows through AT-SPI: start_accessibility_bus LOG
# starts the desktop's accessibility bus on the session bus the script runs on, its output in
# LOG, and leaves the launcher's process id in accessibility_bus.
start_accessibility_bus() {
    local candidate launcher=""
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && launcher=$candidate && break
    done
    [ -n "$launcher" ] || { echo "FAIL: at-spi-bus-launcher not found" >&2; exit 1; }
    "$launcher" --launch-immediately > "$1" 2>&1 &
    accessibility_bus=$!
}
