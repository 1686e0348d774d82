#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Tarvex and runs every test: first the main
# build's tests (engine, window, skin, command line, packaging, Wayland), so
# that their verdict comes early, then the longer robustness stage (the
# instrumented build's sanitized engine tests and fuzz runs).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${TARVEX_PACKAGES[@]}"
ensure_locales "${TARVEX_LOCALES[@]}"

# The instrumented build compiles beside the main build and its tests, at the
# lowest priority: it takes only the processor time that they leave idle
# (while CMake configures, a last program links, or a test waits), and its
# output waits in a log until the main tests' verdict is out. Linux's idle
# scheduling class keeps it off a core whenever anything else wants it,
# which the lowest nice value, where chrt(1) cannot set the class, does not
# quite. Its own process group is ended with this script.
mkdir -p build
instrumented_log=build/instrumented-build.log
# A new file each run, never whatever a link left in its place points at.
rm -f "$instrumented_log"
lowest=(nice -n 19)
if chrt --idle 0 true 2>/dev/null; then lowest=(chrt --idle 0); fi
set -m
"${lowest[@]}" scripts/sanitize.sh build > "$instrumented_log" 2>&1 < /dev/null &
instrumented=$!
set +m
trap 'kill -- "-$instrumented" 2>/dev/null || true' EXIT

echo "== Main build (build)"
configure_and_build
echo "== Tests of the main build"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"

status=0
wait "$instrumented" || status=$?
trap - EXIT
cat "$instrumented_log"
if [ "$status" -ne 0 ]; then
  echo "error: the instrumented build failed (status $status)" >&2
  exit "$status"
fi
scripts/sanitize.sh test
