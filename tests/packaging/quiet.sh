#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a validator and fails when it exits non-zero or says anything at all:
# desktop-file-validate reports warnings and hints with a zero exit status.
out=$("$@" 2>&1)
status=$?
[ -n "$out" ] && printf '%s\n' "$out"
[ "$status" -eq 0 ] && [ -z "$out" ]
