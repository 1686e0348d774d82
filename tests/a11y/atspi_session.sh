#!/bin/sh
# SPDX-License-Identifier: MIT
# The inside of atspi_result.sh, run on its private session bus: starts an X
# server, the accessibility bus and the program, runs the client, and stops
# every process it started, by its own process id.
set -u

program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=
launcher_pid=
client_pid=
app_pid=

cleanup() {
    for pid in $app_pid $client_pid $launcher_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
    done
    for pid in $app_pid $client_pid $launcher_pid $xvfb_pid; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "atspi_result: $*" >&2
    for log in xvfb launcher app; do
        [ -s "$work/$log.log" ] && { echo "--- $log:" >&2; tail -n 20 "$work/$log.log" >&2; }
    done
    exit 1
}

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
    tenths=$1
    shift
    while ! "$@" >/dev/null 2>&1; do
        tenths=$((tenths - 1))
        [ "$tenths" -gt 0 ] || return 1
        sleep 0.1
    done
}

# A private X server; it writes its display number once it accepts clients.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 100 test -s "$work/display" || fail "the X server did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY

# Asks without starting the service, so that the launcher started here is
# the only one.
a11y_bus_is_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
launcher_pid=$!
wait_for 100 a11y_bus_is_up || fail "the accessibility bus did not start"

# The client listens before the program starts, as a screen reader that is
# already running does, so that the program knows of the listener from the
# moment it joins the bus and sends every event.
/usr/bin/python3 "$here/atspi_client.py" "$work/listening" &
client_pid=$!
wait_for 100 test -e "$work/listening" || fail "the client did not start listening"

# The program on the real X platform (Qt's offscreen platform does not join
# the accessibility bus), with its install record and its configuration kept
# inside the scratch folder.
mkdir -p "$work/runtime" "$work/config/tarvex"
chmod 700 "$work/runtime"
# Explain Steps is on, so that the working is read with its sentences.
printf '[Working]\nExplainSteps=true\n' >"$work/config/tarvex/settings.conf"
chmod 600 "$work/config/tarvex/settings.conf"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
    TARVEX_INSTALL_RECORD="$work/absent/Tarvex.conf" \
    "$program" >"$work/app.log" 2>&1 &
app_pid=$!

status=0
wait "$client_pid" || status=$?
client_pid=
[ "$status" -eq 0 ] || fail "the client's checks failed"
