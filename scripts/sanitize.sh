#!/usr/bin/env bash
# The robustness stage of test.sh: the engine's tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target run
# for a bounded number of inputs from its corpus. Each is a build tree of its
# own; TARVEX_SANITIZE_DIR and TARVEX_FUZZ_DIR choose where they go.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize_dir=${TARVEX_SANITIZE_DIR:-build/sanitize}
fuzz_dir=${TARVEX_FUZZ_DIR:-build/fuzz}
jobs=$(nproc)
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

# Any report of either sanitizer fails the test that caused it.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

echo "== Engine tests with AddressSanitizer and UndefinedBehaviorSanitizer ($sanitize_dir)"
if [ ! -f "$sanitize_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$sanitize_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEX_ENGINE_ONLY=ON \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
fi
cmake --build "$sanitize_dir" --parallel "$jobs"
ctest --test-dir "$sanitize_dir" --output-on-failure --parallel "$jobs"

echo "== Fuzz targets, a bounded run each ($fuzz_dir)"
if [ ! -f "$fuzz_dir/CMakeCache.txt" ]; then
  cmake -S fuzz -B "$fuzz_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
fi
cmake --build "$fuzz_dir" --parallel "$jobs"
ctest --test-dir "$fuzz_dir" --output-on-failure --parallel "$jobs"
