#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Hostile input sizes through tarvex-cli -r (one expression a line on standard
# input): for each, the result, the wall time and the peak memory, and where
# `bc -l` computes the same expression, bc's wall time on it in the same run.
# A measurement, not a test: nothing here passes or fails, but a crash or a
# peak above 1 GiB is a finding. Runs that would take hours are cut off by
# `timeout` and reported as such.
#
#   bench/hostile.sh [INPUT...]     the inputs named, or all of them
#   bench/hostile.sh --window [BYTES [INPUT...]]
#                                   the window instead: paste, then Enter
#                                   (build tree TARVEX_HOSTILE_DIR, default
#                                   build-hostile; headless)
#
# TARVEX_CLI picks the program (default build/bin/tarvex-cli, which ./test.sh
# builds); TARVEX_HOSTILE_TIMEOUT the limit for one run in seconds (600);
# TARVEX_HOSTILE_FORM the output form (default -r; --explain or --json show
# what the working and its explanations cost on the same inputs).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--window" ]; then
  shift
  dir=${TARVEX_HOSTILE_DIR:-build-hostile}
  source scripts/deps.sh
  tarvex_launcher
  configure_tree bench/hostile "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$TARVEX_LAUNCHER"
  cmake --build "$dir" --parallel "$(nproc)" --target hostile_window
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f 'whole run: %e s, peak RSS %M KiB' "$dir/hostile_window" "$@"
  exit
fi

cli=${TARVEX_CLI:-build/bin/tarvex-cli}
form=${TARVEX_HOSTILE_FORM:--r}
limit=${TARVEX_HOSTILE_TIMEOUT:-600}
if [ ! -x "$cli" ]; then
  echo "error: $cli not found; build it first (./test.sh or cmake --build build --target tarvex-cli)" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "error: /usr/bin/time is needed (Debian package 'time')" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# n copies of a text, without line breaks.
repeat() { yes "$2" | head -n "$1" | tr -d '\n' || true; }

# A function of n numbers below 1000 (3.9 bytes a number for a million).
list() { printf '%s(' "$1"; awk -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s%d", (i ? "," : ""), (i * 7919) % 1000 }'; echo ')'; }

make_input() {
  case "$1" in
    brackets-1M)  { repeat 1000000 '('; printf 1; repeat 1000000 ')'; echo; } ;;
    functions-1M) { repeat 1000000 'abs('; printf 1; repeat 1000000 ')'; echo; } ;;
    odd-functions-1M) { repeat 1000000 'absx'; printf 1; repeat 1000000 ')'; echo; } ;;
    max-1000-args) { printf 'max('; seq -s, 1 1000 | tr -d '\n'; echo ')'; } ;;
    max-100K-args) list max 100000 ;;
    sum-10K-args)  list sum 10000 ;;
    sum-30K-args)  list sum 30000 ;;
    sum-1M-args)   list sum 1000000 ;;
    chain-10KB)   { repeat 5000 '1+'; echo 1; } ;;
    chain-100KB)  { repeat 50000 '1+'; echo 1; } ;;
    chain-300KB)  { repeat 150000 '1+'; echo 1; } ;;
    chain-1MB)    { repeat 500000 '1+'; echo 1; } ;;
    chain-10MB)   { repeat 5000000 '1+'; echo 1; } ;;
    digits-10MB)  { head -c 10000000 /dev/zero | tr '\0' '7'; echo; } ;;
    zeros-then-1-10MB) { head -c 9999999 /dev/zero | tr '\0' '0'; echo 1; } ;;
    ones-blanks-10MB) { repeat 5000000 '1 '; echo; } ;;
    random-10MB)  head -c 10000000 /dev/urandom ;;
    random-line-10MB) { head -c 10000000 /dev/urandom | tr -d '\n\r'; echo; } ;;
    *) echo "unknown input: $1" >&2; exit 2 ;;
  esac
}

# bc reads the chains as they are; other inputs have no peer.
has_peer() { [ "$form" = -r ] || return 1; case "$1" in chain-*) command -v bc > /dev/null ;; *) false ;; esac; }

# One input: result (first 40 characters of the last output line, or how the
# run ended), wall time, peak resident memory, and bc's wall time.
measure() {
  local name=$1 input="$work/$1.txt" output="$work/$1.out" stats="$work/$1.time"
  make_input "$name" > "$input"
  local size status=0
  size=$(stat -c %s "$input")
  /usr/bin/time -f '%e %M %U %S' -o "$stats" timeout "$limit" "$cli" "$form" < "$input" > "$output" 2> "$work/$1.err" || status=$?
  local wall rss user sys result
  read -r wall rss user sys < <(tail -n 1 "$stats")
  case $status in
    0 | 1) result=$(tail -n 1 "$output" | head -c 40 || true)
           [ "$(wc -l < "$output")" -gt 1 ] && result="$result ($(wc -l < "$output") lines, last shown)" ;;
    124) result="cut off after ${limit} s" ;;
    *)   result="ENDED WITH STATUS $status: $(head -c 200 "$work/$1.err" || true)" ;;
  esac
  local peer=- peerCpu=-
  if has_peer "$name"; then
    /usr/bin/time -f '%e %U %S' -o "$work/$1.bctime" timeout "$limit" bc -l < "$input" > /dev/null 2>&1 || true
    local bcWall bcUser bcSys
    read -r bcWall bcUser bcSys < <(tail -n 1 "$work/$1.bctime")
    peer="$bcWall s"
    peerCpu="$(cpu "$bcUser" "$bcSys") s"
  fi
  printf '| %-18s | %11s | %-44s | %9s s | %9s s | %8s MiB | %9s | %9s |\n' "$name" "$size" "$result" "$wall" \
    "$(cpu "$user" "$sys")" "$((rss / 1024))" "$peer" "$peerCpu"
}

# CPU time, user plus system: on a busy machine a fairer figure than the wall time.
cpu() { awk -v u="$1" -v s="$2" 'BEGIN { printf "%.2f", u + s }'; }

printf '| %-18s | %11s | %-44s | %11s | %11s | %12s | %9s | %9s |\n' input bytes result "wall time" "CPU time" "peak RSS" \
  "bc wall" "bc CPU"
printf '|%s|%s|%s|%s|%s|%s|%s|%s|\n' "--------------------" "-------------" "----------------------------------------------" \
  "-------------" "-------------" "--------------" "-----------" "-----------"
inputs=("$@")
[ ${#inputs[@]} -gt 0 ] || inputs=(brackets-1M functions-1M odd-functions-1M max-1000-args max-100K-args
                                   sum-10K-args sum-30K-args sum-1M-args digits-10MB
                                   zeros-then-1-10MB ones-blanks-10MB random-10MB random-line-10MB
                                   chain-10KB chain-100KB chain-300KB chain-1MB chain-10MB)
for name in "${inputs[@]}"; do measure "$name"; done
