#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs Debian's package checker on the package made by build_deb.sh and fails
# on any error or warning; the informational and pedantic tags are shown too.
# Should a tag ever be right for Tarvex, it goes with its reason into an
# overrides file that the package installs as usr/share/lintian/overrides/tarvex,
# where lintian reads it; none is needed today.
set -u
set -- "$1"/tarvex_*.deb
report=$(lintian --fail-on error,warning --info --pedantic --tag-display-limit 0 "$1" 2>&1)
status=$?
# lintian complains about being run by root, which test machines often are.
printf '%s\n' "$report" | grep -v '^running with root privileges is not recommended!$'
exit $status
