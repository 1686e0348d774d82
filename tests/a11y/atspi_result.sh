#!/bin/sh
# SPDX-License-Identifier: MIT
# Drives the window as a screen reader's user would, through a real
# accessibility bus: presses 2, Plus, 3 and Calculate through their "press"
# actions and reads the answer from the result label; then presents the
# working and hears the line a click reveals. Everything runs on a
# private session bus and a private X server, and every wait is bounded.
# Usage: atspi_result.sh PROGRAM
# Exit status: 0 passed, 77 skipped (a needed package is absent), else failed.
set -u

program=${1:?usage: atspi_result.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIPPED: $*"
    exit 77
}

[ -x "$program" ] || { echo "atspi_result: no program at $program" >&2; exit 1; }
command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is not installed (package dbus)"
command -v dbus-send >/dev/null 2>&1 || skip "dbus-send is not installed (package dbus)"
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (package xvfb)"
[ -x /usr/libexec/at-spi-bus-launcher ] && [ -x /usr/libexec/at-spi2-registryd ] ||
    skip "the accessibility bus is not installed (package at-spi2-core)"
# The distribution's Python, which is the one that sees python3-pyatspi.
/usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1 ||
    skip "the accessibility client library is not installed (package python3-pyatspi)"

# The whole run, bus and all, ends within two minutes whatever happens.
exec timeout --kill-after=5 120 dbus-run-session -- sh "$here/atspi_session.sh" "$program"
