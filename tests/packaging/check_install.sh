#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the build into a scratch DESTDIR with the prefix a distribution uses
# and compares what landed there, with its permissions, to the expected list;
# then validates the installed desktop files as a software centre would see them.
set -eu
cmake=$1 build=$2 expected=$3
dest=$(mktemp -d)
trap 'rm -rf "$dest" "$dest.list"' EXIT

DESTDIR=$dest "$cmake" --install "$build" --prefix /usr >/dev/null
(cd "$dest" && find . ! -type d -printf '%m %P\n' | LC_ALL=C sort) >"$dest.list"
if ! LC_ALL=C sort "$expected" | diff -u - "$dest.list"; then
  echo "installed files differ from the expected list (- expected, + installed)"
  exit 1
fi

if [ -e "$dest/usr/share/applications/org.tarvex.Tarvex.desktop" ]; then
  appstreamcli validate-tree --no-net --strict "$dest/usr" >/dev/null ||
    appstreamcli validate-tree --no-net --strict "$dest/usr"
fi
