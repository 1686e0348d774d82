#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the calculator window against a bare Qt 6 window of the same
# size and kind, under a private Xvfb: the two are launched alternately, each
# timed from launch until its window is mapped, and the medians are printed
# with their ratio, and likewise the processor time used until then (which a
# busy machine distorts far less than the wall time) and the peak memory.
# A third window, the bare one with a single word on it, shows what setting
# up fonts alone costs, which the bare window never does.
# A measurement, not a test.
#
#   bench/startup.sh [RUNS]      RUNS launches of each (default 21)
#
# Builds in TARVEX_HOSTILE_DIR (default build-hostile), the window's
# measurement tree that bench/hostile.sh --window uses too. Needs the Debian
# package xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-21}
dir=${TARVEX_HOSTILE_DIR:-build-hostile}
if ! command -v Xvfb > /dev/null; then
  echo "error: Xvfb is needed (Debian package xvfb)" >&2
  exit 1
fi
# Configured every time (quick once done), so targets added since are known.
cmake -S bench/hostile -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$dir" --parallel "$(nproc)" --target tarvex startup_bare startup_label startup_launch > /dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null && wait "$xvfb_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3; it
# must not reset itself whenever its last client leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
if [ ! -s "$work/display" ]; then
  echo "error: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
# The window's own settings stay out of the way: no desktop theme, the
# machine's install record left alone, and the user's history and window
# settings neither read (each launch starts as on a new account) nor written.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export TARVEX_INSTALL_RECORD="$work/absent/Tarvex.conf"
mkdir -m 700 "$work/config"
export XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

window=$(find "$dir" -name tarvex -type f -perm -u+x | head -n 1)
bare="$dir/startup_bare"
label="$dir/startup_label"
launch="$dir/startup_launch"

# One warm-up launch of each, so neither pays for a cold file cache.
"$launch" "$window" > /dev/null
"$launch" "$bare" > /dev/null
"$launch" "$label" > /dev/null
for _ in $(seq "$runs"); do
  "$launch" "$window" >> "$work/window.txt"
  "$launch" "$bare" >> "$work/bare.txt"
  "$launch" "$label" >> "$work/label.txt"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { cut -d' ' -f"$1" "$work/$2.txt" | median; }
awk -v runs="$runs" \
    -v wm="$(column 1 window)" -v wc="$(column 2 window)" -v wk="$(column 3 window)" \
    -v bm="$(column 1 bare)" -v bc="$(column 2 bare)" -v bk="$(column 3 bare)" \
    -v lm="$(column 1 label)" -v lc="$(column 2 label)" -v lk="$(column 3 label)" 'BEGIN {
  printf "launch to window mapped, median of %d runs each\n", runs
  printf "                          wall time    processor time    peak RSS\n"
  printf "  Tarvex window           %7.1f ms   %7.1f ms        %6.1f MiB\n", wm, wc, wk / 1024
  printf "  bare Qt window          %7.1f ms   %7.1f ms        %6.1f MiB\n", bm, bc, bk / 1024
  printf "  bare window, one word   %7.1f ms   %7.1f ms        %6.1f MiB\n", lm, lc, lk / 1024
  printf "  ratio Tarvex / bare     %7.2f      %7.2f           %6.2f\n", wm / bm, wc / bc, wk / bk
  printf "  ratio one word / bare   %7.2f      %7.2f           %6.2f\n", lm / bm, lc / bc, lk / bk
}'
