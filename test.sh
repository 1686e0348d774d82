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

echo "== Main build (build)"
configure_and_build
echo "== Tests of the main build"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"

scripts/sanitize.sh
