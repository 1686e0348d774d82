#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Tarvex and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${TARVEX_PACKAGES[@]}"
configure_and_build
if [ -x build/bin/tarvex ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Tarvex needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
    echo "Start it from a desktop session, or under a virtual X server:  xvfb-run -a ./run.sh" >&2
    echo "The command-line calculator works anywhere:  build/bin/tarvex-cli '1+2*3'" >&2
    exit 1
  fi
  exec build/bin/tarvex "$@"
fi
exec build/bin/tarvex-cli "$@"
