#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the Debian package afresh in OUT, for the checks that read it.
set -eu
cpack=$1 build=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
set -- "$out"/tarvex_*.deb
[ -f "$1" ] || { echo "no tarvex_*.deb was made"; cat "$out/cpack.log"; exit 1; }
