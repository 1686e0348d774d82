#!/usr/bin/env bash
# Installs what is missing, builds Tarvex and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${TARVEX_PACKAGES[@]}"
ensure_locales "${TARVEX_LOCALES[@]}"
configure_and_build
export QT_QPA_PLATFORM=offscreen
scripts/sanitize.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
