#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Hostile input sizes through tarvex-cli (one expression a line on standard
# input): for each, the result, the CPU time (user plus system) and the peak
# memory, with its ratio to the input's size, and where `bc -l` computes the
# same value, bc's CPU time and peak memory on it in the same run. Each input
# runs once for every output form asked for (-r and --json unless told).
# A measurement, not a test: nothing here passes or fails, but a crash or a
# peak above 1 GiB is a finding. Runs that would take hours are cut off by
# `timeout` and reported as such.
#
#   bench/hostile.sh [INPUT...]     the inputs named, or all of them
#   bench/hostile.sh --goal         the shapes the engine is to match bc on:
#                                   10 MB chains of sums, of products and
#                                   sums, of bracketed values and of
#                                   subtractions, a sum of 10^6 numbers and a
#                                   million short lines; with
#                                   TARVEX_HOSTILE_BIG=1 also the 100 MB ones
#                                   and a sum of 25 million (minutes a run)
#   bench/hostile.sh --window [BYTES [INPUT...]]
#                                   the window instead: paste, then Enter
#                                   (build tree TARVEX_HOSTILE_DIR, default
#                                   build-hostile; headless)
#
# TARVEX_CLI picks the program (default build/bin/tarvex-cli, which ./test.sh
# builds); TARVEX_CLI_BEFORE, when set, another build of it measured on each
# input right before it, for a before/after table from one run.
# TARVEX_HOSTILE_TIMEOUT is the limit for one run in seconds (600);
# TARVEX_HOSTILE_FORM the output forms, separated by blanks (default
# "-r --json"; --explain shows what the explanations cost).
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
before=${TARVEX_CLI_BEFORE:-}
forms=${TARVEX_HOSTILE_FORM:--r --json}
limit=${TARVEX_HOSTILE_TIMEOUT:-600}
for program in "$cli" ${before:+"$before"}; do
  if [ ! -x "$program" ]; then
    echo "error: $program not found; build it first (./test.sh or cmake --build build --target tarvex-cli)" >&2
    exit 1
  fi
done
if [ ! -x /usr/bin/time ]; then
  echo "error: /usr/bin/time is needed (Debian package 'time')" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# n copies of a text, without line breaks.
repeat() { yes "$2" | head -n "$1" | tr -d '\n' || true; }

# n numbers below 1000 (3.9 bytes a number for a million), separated by $2.
numbers() { awk -v n="$1" -v sep="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s%d", (i ? sep : ""), (i * 7919) % 1000 }'; }
# A function of n numbers.
list() { printf '%s(' "$1"; numbers "$2" ,; echo ')'; }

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
    sum-25M-args)  list sum 25000000 ;;
    chain-10KB)   { repeat 5000 '1+'; echo 1; } ;;
    chain-100KB)  { repeat 50000 '1+'; echo 1; } ;;
    chain-300KB)  { repeat 150000 '1+'; echo 1; } ;;
    chain-1MB)    { repeat 500000 '1+'; echo 1; } ;;
    chain-10MB)   { repeat 5000000 '1+'; echo 1; } ;;
    chain-100MB)  { repeat 50000000 '1+'; echo 1; } ;;
    mix-10MB)     { repeat 1666666 '1+2*3+'; echo 1; } ;;
    mix-100MB)    { repeat 16666666 '1+2*3+'; echo 1; } ;;
    brackets-10MB)  { repeat 2500000 '(1)+'; echo '(1)'; } ;;
    brackets-100MB) { repeat 25000000 '(1)+'; echo '(1)'; } ;;
    sub-10MB)     { repeat 5000000 '1-'; echo 1; } ;;
    sub-100MB)    { repeat 50000000 '1-'; echo 1; } ;;
    lines-1M)     { yes 1+1 | head -n 1000000 || true; } ;;
    digits-10MB)  { head -c 10000000 /dev/zero | tr '\0' '7'; echo; } ;;
    zeros-then-1-10MB) { head -c 9999999 /dev/zero | tr '\0' '0'; echo 1; } ;;
    ones-blanks-10MB) { repeat 5000000 '1 '; echo; } ;;
    random-10MB)  head -c 10000000 /dev/urandom ;;
    random-line-10MB) { head -c 10000000 /dev/urandom | tr -d '\n\r'; echo; } ;;
    *) echo "unknown input: $1" >&2; exit 2 ;;
  esac
}

# What bc reads for the same value: the chains and lines as they are, a sum
# as the numbers added up; other inputs have no peer.
peer_input() {
  case "$1" in
    chain-* | mix-* | brackets-[0-9]*MB | sub-* | lines-*) cat "$2" ;;
    sum-*-args) tr -d 'sum()' < "$2" | tr , + ;;
    *) return 1 ;;
  esac
}
has_peer() { command -v bc > /dev/null && case "$1" in chain-* | mix-* | brackets-[0-9]*MB | sub-* | lines-* | sum-*-args) true ;; *) false ;; esac; }

# CPU time, user plus system: on a busy machine a fairer figure than the wall time.
cpu() { awk -v u="$1" -v s="$2" 'BEGIN { printf "%.2f", u + s }'; }
# Peak memory as a multiple of the input's size.
ratio() { awk -v k="$1" -v b="$2" 'BEGIN { printf "%.1f", k * 1024 / b }'; }

# One run of a program in one form: sets run_cpu, run_rss (KiB), run_result.
run_one() {
  local program=$1 form=$2 input=$3 output="$work/run.out" stats="$work/run.time" status=0
  /usr/bin/time -f '%e %M %U %S' -o "$stats" timeout "$limit" "$program" "$form" < "$input" > "$output" 2> "$work/run.err" || status=$?
  local wall user sys
  read -r wall run_rss user sys < <(tail -n 1 "$stats")
  run_cpu=$(cpu "$user" "$sys")
  case $status in
    0 | 1) local last lines
           last=$(tail -n 1 "$output")
           if [ "$form" = --json ]; then
             run_result=$(grep -o '"result":"[^"]*"' <<< "$last" | head -n 1 | sed 's/^"result":"//; s/"$//' | head -c 40 || true)
           else
             run_result=$(head -c 40 <<< "$last" || true)
           fi
           lines=$(wc -l < "$output")
           [ "$lines" -gt 1 ] && run_result="$run_result ($lines lines, last shown)" ;;
    124) run_result="cut off after ${limit} s" ;;
    *)   run_result="ENDED WITH STATUS $status: $(head -c 200 "$work/run.err" || true)" ;;
  esac
  rm -f "$output"
}

# One input: a row for each form (and for the build before, when given),
# with bc's figures beside each.
measure() {
  local name=$1 input="$work/$1.txt"
  make_input "$name" > "$input"
  local size
  size=$(stat -c %s "$input")
  local bcCpu=- bcPeak=-
  if has_peer "$name"; then
    peer_input "$name" "$input" > "$work/peer.txt"
    local bcWall bcUser bcSys bcRss
    /usr/bin/time -f '%e %U %S %M' -o "$work/bc.time" timeout "$limit" bc -l < "$work/peer.txt" > /dev/null 2>&1 || true
    read -r bcWall bcUser bcSys bcRss < <(tail -n 1 "$work/bc.time")
    bcCpu="$(cpu "$bcUser" "$bcSys") s"
    bcPeak="$((bcRss / 1024)) MiB"
    rm -f "$work/peer.txt"
  fi
  local form program label
  for form in $forms; do
    for program in ${before:+"$before"} "$cli"; do
      label=$form
      [ -n "$before" ] && { [ "$program" = "$before" ] && label="$form before" || label="$form after"; }
      run_one "$program" "$form" "$input"
      printf '| %-18s | %11s | %-13s | %-44s | %7s s | %8s MiB | %7s | %9s | %9s |\n' "$name" "$size" "$label" \
        "$run_result" "$run_cpu" "$((run_rss / 1024))" "$(ratio "$run_rss" "$size")" "$bcCpu" "$bcPeak"
    done
  done
  rm -f "$input"
}

goal=(chain-10MB mix-10MB brackets-10MB sub-10MB sum-1M-args lines-1M)
[ "${TARVEX_HOSTILE_BIG:-0}" = 1 ] && goal+=(chain-100MB mix-100MB brackets-100MB sub-100MB sum-25M-args)
inputs=("$@")
if [ "${1:-}" = --goal ]; then
  inputs=("${goal[@]}")
elif [ ${#inputs[@]} -eq 0 ]; then
  inputs=(brackets-1M functions-1M odd-functions-1M max-1000-args max-100K-args
          sum-10K-args sum-30K-args digits-10MB
          zeros-then-1-10MB ones-blanks-10MB random-10MB random-line-10MB
          chain-10KB chain-100KB chain-300KB chain-1MB "${goal[@]}")
fi

printf '| %-18s | %11s | %-13s | %-44s | %9s | %12s | %7s | %9s | %9s |\n' input bytes form result "CPU time" "peak RSS" \
  "peak/in" "bc CPU" "bc peak"
printf '|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n' "--------------------" "-------------" "---------------" \
  "----------------------------------------------" "-----------" "--------------" "---------" "-----------" "-----------"
for name in "${inputs[@]}"; do measure "$name"; done
