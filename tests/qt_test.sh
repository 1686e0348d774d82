#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Qt test program as ctest sees it. Such a program exits with 0 also
# when it skipped a check; this run then ends with status 77, which ctest
# reports as skipped, so that a check that did not run never passes quietly.
# Any other status is the program's own.
out=$(mktemp) || exit 1
"$@" > "$out" 2>&1
status=$?
cat "$out"
if [ "$status" -eq 0 ] && grep -Eq '^Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped' "$out"; then
  status=77
fi
rm -f "$out"
exit "$status"
