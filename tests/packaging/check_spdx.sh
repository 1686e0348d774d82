#!/bin/sh
# SPDX-License-Identifier: MIT
# Every tracked source file names its licence in its first three lines.
set -u
cd "$1" || exit 1
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIPPED: not a git checkout, so which files are tracked is unknown"
  exit 77
fi
missing=$(git ls-files -- '*.h' '*.cpp' '*.sh' '*.cmake' '*CMakeLists.txt' | while IFS= read -r file; do
  head -n 3 "$file" 2>/dev/null | grep -q 'SPDX-License-Identifier: MIT' || printf '%s\n' "$file"
done)
[ -z "$missing" ] && exit 0
printf 'No "SPDX-License-Identifier: MIT" in the first three lines of:\n%s\n' "$missing"
exit 1
