#!/bin/sh
# SPDX-License-Identifier: MIT
# Renders a manual page as man would and fails on any complaint: groff's
# warnings, a NAME line that apropos could not index, or a line too long for
# an 80-column terminal.
set -u
page=$1
export LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat
fail=0

err=$(man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$err" ] || { printf 'man:\n%s\n' "$err"; fail=1; }
err=$(groff -man -ww -z "$page" 2>&1)
[ -z "$err" ] || { printf 'groff:\n%s\n' "$err"; fail=1; }
lexgrog "$page" >/dev/null 2>&1 || { echo "lexgrog cannot read the NAME section"; fail=1; }

text=$(man -l "$page" 2>/dev/null)
[ -n "$text" ] || { echo "the page renders empty"; fail=1; }
long=$(printf '%s\n' "$text" | awk 'length($0) > 80')
[ -z "$long" ] || { printf 'lines wider than 80 columns:\n%s\n' "$long"; fail=1; }
exit $fail
