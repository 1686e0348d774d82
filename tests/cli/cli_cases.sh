#!/usr/bin/env bash
# Runs tarvex-cli as a user would and compares its output and exit status.
# Usage: cli_cases.sh PATH-TO-TARVEX-CLI CASE
set -u
cli=$1
case_name=$2
export LC_ALL=C.UTF-8

fail() { echo "FAIL [$case_name]: $*"; exit 1; }

# expect STATUS EXPECTED-OUTPUT -- ARGS...   (standard input from $stdin_text when set)
expect() {
  local want_status=$1 want_out=$2; shift 3
  local out status errfile
  errfile=$(mktemp)
  if [ -n "${stdin_text+x}" ]; then
    out=$(printf '%b' "$stdin_text" | "$cli" "$@" 2>"$errfile"); status=$?
  else
    out=$("$cli" "$@" 2>"$errfile" </dev/null); status=$?
  fi
  local err; err=$(cat "$errfile"); rm -f "$errfile"
  [ "$status" = "$want_status" ] || fail "exit status $status, expected $want_status for: $* (stderr: $err)"
  [ "$out" = "$want_out" ] || fail "for: $*
--- got
$out
--- expected
$want_out"
}

case "$case_name" in
working)
  expect 0 $'  1+2*3\n= 1 + 6\n= 7' -- '1+2*3'
  expect 0 $'  1<2 AND 3>4 OR NOT 0\n= TRUE AND 3 > 4 OR  NOT 0\n= TRUE AND FALSE OR  NOT 0\n= TRUE AND FALSE OR TRUE\n= FALSE OR TRUE\n= TRUE' -- '1<2 and 3>4 OR NOT 0'
  expect 1 $'  abc\n= Error' -- abc
  ;;
result)
  expect 0 $'7\n3.5\n1' -- -r '1+2*3' '7/2' -- -2+3
  expect 0 $'-1' -- --result '-(1)'
  expect 1 $'2\nError' -- -r '1+1' '1/0'
  ;;
json)
  expect 1 '{"expression":"std(1e155,0)","steps":["Error"],"result":"Error","error":true,"changes":[null],"reason":"a result beyond the number range"}' -- --json 'std(1e155,0)'
  ;;
stdin)
  stdin_text='1+1\r\n2*3\n' expect 0 $'2\n6' -- -r
  stdin_text='7\n\n' expect 0 $'{"expression":"7","steps":["  7","= 7"],"result":"7","error":false,"changes":[null,null],"reason":null}\n{"expression":"","steps":[],"result":"","error":false,"changes":[],"reason":null}' -- --json
  stdin_text='1\nx\xff\n' expect 1 $'1\nError' -- -r
  stdin_text='π+1' expect 1 $'  ?+1\n= Error' --
  ;;
usage)
  expect 2 '' -- --bogus
  expect 2 '' -- -r --json 1
  expect 0 'tarvex-cli 2.0' -- --version
  out=$("$cli" --help) || fail "--help failed"
  [[ $out == *"--json"* && $out == *"--result"* ]] || fail "--help does not describe the options"
  ;;
examples)
  expect 0 "$(printf '%s\n' '15')" -- -r 'Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)'
  expect 0 $'  Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)\n= 1 + min(7,8) + max(2,3,5) + ave(1,2,3)\n= 1 + 7 + max(2,3,5) + ave(1,2,3)\n= 1 + 7 + 5 + ave(1,2,3)\n= 1 + 7 + 5 + 2\n= 8 + 5 + 2\n= 13 + 2\n= 15' -- 'Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)'
  ex1='(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)'
  out=$("$cli" "$ex1") || fail "Example1 failed"
  [ "$(printf '%s\n' "$out" | wc -l)" = 27 ] || fail "Example1: expected 27 lines, got $(printf '%s\n' "$out" | wc -l)"
  [ "$(printf '%s\n' "$out" | tail -n 3)" = $'= 6 AND 2 OR 55.1585290151921\n= TRUE OR 55.1585290151921\n= TRUE' ] || fail "Example1 ends wrongly: $out"
  ;;
locale)
  # A locale whose decimal separator is a comma, where the system has one.
  if locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
    out=$(LC_ALL=de_DE.UTF-8 "$cli" -r '1,5*2') ; [ "$out" = 3 ] || fail "comma locale: $out"
  fi
  out=$(LC_ALL=C "$cli" -r '1.5*2'); [ "$out" = 3 ] || fail "C locale: $out"
  ;;
*) fail "unknown case" ;;
esac
echo "PASS [$case_name]"
