#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs PROGRAM as a Wayland client of its own headless Weston compositor, with
# a private runtime folder and socket, and stops the compositor afterwards.
# Exits with 77 (skipped) when Weston is not installed.
set -u
program=$1
shift

if ! command -v weston >/dev/null 2>&1; then
  echo "SKIPPED: the Wayland compositor Weston (package weston) is not installed"
  exit 77
fi

runtime=$(mktemp -d) || exit 1
chmod 700 "$runtime"
socket=tarvex-test
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --no-config --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!

# Weston creates its socket once it takes clients.
tries=0
while [ ! -S "$runtime/$socket" ]; do
  if ! kill -0 "$weston_pid" 2>/dev/null || [ $tries -ge 100 ]; then
    echo "Weston did not start:"
    cat "$runtime/weston.log" 2>/dev/null
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done

# Headless Weston has no seat (no keyboard or pointer), which Qt's Wayland
# text input does not expect: it crashes at the first key. The keys reach the
# window without an input method. The program ends well within the test's own
# time limit, so that Weston is always stopped.
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=none \
  timeout -k 5 90 "$program" "$@"
status=$?
[ $status -eq 0 ] || [ $status -eq 77 ] || { echo "Weston's log:"; cat "$runtime/weston.log"; }
exit $status
