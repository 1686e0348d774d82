#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The robustness stage of test.sh: the instrumented build (fuzz/CMakeLists.txt,
# clang with AddressSanitizer and UndefinedBehaviorSanitizer), which holds the
# engine's unit tests and the fuzz targets. Runs the unit tests, and each
# fuzz target for a bounded number of inputs from its corpus.
#   scripts/sanitize.sh [build|test]
# does one half alone: build configures and builds the tree, test runs its
# tests (test.sh builds the tree while the main tests run, and tests it once
# their verdict is out).
# TARVEX_INSTRUMENTED_DIR chooses where the tree goes (build/instrumented).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

dir=${TARVEX_INSTRUMENTED_DIR:-build/instrumented}
jobs=$(nproc)

# Any report of either sanitizer fails the test that caused it.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

build_tree() {
  echo "== Instrumented build: clang with AddressSanitizer and UndefinedBehaviorSanitizer ($dir)"
  tarvex_source_date
  tarvex_launcher
  tarvex_generator
  # This tree is never installed, so its debug information may name the folder
  # of whichever clone first compiled a file; left out of ccache's hash, that
  # folder no longer makes every clone compile the tree anew.
  export CCACHE_NOHASHDIR=1
  configure_tree fuzz "$dir" -G"$TARVEX_GENERATOR" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$(command -v clang++)" \
    -DCMAKE_C_COMPILER="$(command -v clang)" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$TARVEX_LAUNCHER" \
    -DCMAKE_C_COMPILER_LAUNCHER="$TARVEX_LAUNCHER"
  cmake --build "$dir" --parallel "$jobs"
}

run_tests() {
  # One run for both: the fuzz targets, which run for a fixed time, start
  # first, and the engine's tests share the cores with the shorter ones.
  echo "== Engine tests with AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets, a bounded run each"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

case ${1:-all} in
  all) build_tree; run_tests ;;
  build) build_tree ;;
  test) run_tests ;;
  *) echo "usage: $0 [build|test]" >&2; exit 2 ;;
esac
