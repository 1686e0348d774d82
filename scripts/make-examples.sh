#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the sample exports under docs/examples: the window's second example,
# explained, as Save Working writes it as text, Markdown, LaTeX, HTML and
# PDF, and the PDF's page as a picture (pdftoppm, 60 dpi).
#   scripts/make-examples.sh [--check] [EXPORT_SAMPLE]
# EXPORT_SAMPLE is the build's export_sample program (build/bin/export_sample
# when not given). With --check nothing under docs/examples changes: the
# samples are made afresh in a temporary folder and compared with those
# there, the PDF by its text (it carries the time it was made) and the
# picture as rendered from the fresh PDF. Exit status 77 when poppler-utils
# is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

check=
if [ "${1:-}" = --check ]; then check=1; shift; fi
tool=${1:-build/bin/export_sample}
examples=docs/examples
expression='Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)'
forms=(txt md tex html pdf)

for program in pdftoppm pdftotext; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "SKIPPED: $program (poppler-utils) is not installed"
    exit 77
  fi
done

out=$examples
if [ -n "$check" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out"

# The same words and numbers wherever the samples are made.
export LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=offscreen
files=()
for form in "${forms[@]}"; do files+=("$out/example2.$form"); done
"$tool" "$expression" "${files[@]}"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/example2.pdf" "$out/example2-page1"

[ -n "$check" ] || exit 0
status=0
for form in txt md tex html; do
  if ! cmp -s "$out/example2.$form" "$examples/example2.$form"; then
    echo "FAILED: $examples/example2.$form is not current; run scripts/make-examples.sh"
    diff -u "$examples/example2.$form" "$out/example2.$form" | head -40 || true
    status=1
  fi
done
if ! diff -u <(pdftotext -layout "$examples/example2.pdf" -) <(pdftotext -layout "$out/example2.pdf" -); then
  echo "FAILED: the text of $examples/example2.pdf is not current; run scripts/make-examples.sh"
  status=1
fi
if ! cmp -s "$out/example2-page1.png" "$examples/example2-page1.png"; then
  echo "FAILED: $examples/example2-page1.png is not the page of the PDF as made now; run scripts/make-examples.sh"
  status=1
fi
[ $status -ne 0 ] || echo "The samples under $examples are current."
exit $status
