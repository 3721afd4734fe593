# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after x_session.sh by the scripts that run the real program on a session bus: starts a
# dbus-daemon of the script's own, exports its address as the session bus, and stops it on exit
# after x_session.sh's cleanup. `players` lists further programs the script started, which the
# cleanup ends too.
players=()
bus=""
dbus-daemon --session --nofork --nopidfile --print-address=3 3> "$work/bus-address" \
    2> "$work/bus.log" &
bus=$!
end_all() {
    for pid in "${players[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    cleanup
    kill "$bus" 2>/dev/null || true
}
trap end_all EXIT
# The daemon prints its address once it listens: at most a second here, 30 s allowed.
bus_deadline=$((SECONDS + 30))
while [ ! -s "$work/bus-address" ] && [ $SECONDS -lt $bus_deadline ]; do
    sleep 0.1
done
[ -s "$work/bus-address" ] || { echo "FAIL: no private session bus" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS

# Whether a name has an owner on the private bus.
bus_has() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}
