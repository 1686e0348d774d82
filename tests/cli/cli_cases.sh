#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs tarvex-cli as a user would and compares its output and exit status.
# Usage: cli_cases.sh PATH-TO-TARVEX-CLI CASE
set -u
cli=$1
case_name=$2
export LC_ALL=C.UTF-8

fail() { echo "FAIL [$case_name]: $*"; exit 1; }
# A case that cannot run here: ctest counts exit status 77 as skipped.
skip() { echo "SKIPPED [$case_name]: $*"; exit 77; }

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

# The engine says what each step did (op and place) once it records changes;
# the cases that need that, or the engine's comma locale, wait for it.
engine_records_changes() { "$cli" --json '1+2*3' 2>/dev/null | grep -q '"op":'; }

# check_run STATUS STDERR STDOUT : compares what the last run gave ($status,
# $err, $out) with what is expected.
check_run() {
  [ "$status" = "$1" ] || fail "exit status $status, expected $1 (stderr: $err)"
  [ "$err" = "$2" ] || fail "standard error: '$err', expected '$2'"
  [ "$out" = "$3" ] || fail "standard output: '$out', expected '$3'"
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
  # Where the failed part stands in the last line of "steps", beside the reason.
  expect 1 '{"expression":"1+2*3+1/0+4","result":"Error","steps":["  1+2*3+1/0+4","= 1 + 6 + 1 / 0 + 4"],"error":true,"changes":[null,{"op":"*","at":[6,7]}],"reason":"division by zero","span":[10,15],"reading":null,"rules":[null,{"rule":"multiply","operands":["2","3"],"value":"6","why":"stronger"}],"explanations":[null,"Multiply 2 by 3 → 6 (* before +)"]}' -- --json '1+2*3+1/0+4'
  expect 1 '{"expression":"3(2)","result":"Error","steps":["  3(2)","= Error"],"error":true,"changes":[null,null],"reason":"an operator is missing between \"3\" and \"(2)\"","span":[2,7],"reading":null,"rules":[null,null],"explanations":[null,null]}' -- --json '3(2)'
  expect 1 '{"expression":"std(1e155,0)","result":"Error","steps":["Error"],"error":true,"changes":[null],"reason":"a result beyond the number range","span":null,"reading":null,"rules":[null],"explanations":[null]}' -- --json 'std(1e155,0)'
  ;;
stdin)
  stdin_text='1+1\r\n2*3\n' expect 0 $'2\n6' -- -r
  stdin_text='7\n\n' expect 0 $'{"expression":"7","result":"7","steps":["  7","= 7"],"error":false,"changes":[null,null],"reason":null,"span":null,"reading":"7","rules":[null,null],"explanations":[null,null]}\n{"expression":"","result":"","steps":[],"error":false,"changes":[],"reason":null,"span":null,"reading":null,"rules":[],"explanations":[]}' -- --json
  stdin_text='1\nx\xff\n' expect 1 $'1\nError' -- -r
  stdin_text='π+1' expect 1 $'  ?+1\n= Error' --
  # Every carriage return before the line feed goes, not only one.
  stdin_text='4\r\r\n5\r\n' expect 0 $'4\n5' -- -r
  # A lone carriage return ends no line: it is part of the expression.
  stdin_text='1+1\r2+2\n3\r\n' expect 1 $'Error\n3' -- -r
  ;;
usage)
  expect 2 '' -- --bogus
  expect 2 '' -- -r --json 1
  # An unknown form, and a form beside the outputs that have no working.
  expect 2 '' -- --format=pdf 1
  expect 2 '' -- --format=latex --json 1
  expect 2 '' -- -r --format=html 1
  expect 0 $'  1+2\n= 3' -- --format=text 1+2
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
  out=$(LC_ALL=C "$cli" -r '1.5*2'); [ "$out" = 3 ] || fail "C locale: $out"
  # Pasted characters read as the engine's own, in any locale.
  # (minus sign, division sign, multiplication sign, no-break space, narrow
  # no-break space, thin space, en dash)
  out=$(LC_ALL=C "$cli" -r '2−3' '6÷2' '2×3' $'1\u00a0000+1' $'1\u202f000' $'2\u2009+\u20091' '5–1')
  [ "$out" = $'-1\n3\n6\n1001\n1000\n3\n4' ] || fail "pasted characters: $out"
  # A locale whose decimal separator is a comma (scripts/deps.sh makes it).
  locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' || skip "locale de_DE.UTF-8 is not installed"
  out=$(LC_ALL=de_DE.UTF-8 "$cli" -r '1,5*2' '2−3' '6÷2' '7/2'); [ "$out" = $'3\n-1\n3\n3,5' ] || fail "comma locale: $out"
  # LC_NUMERIC first, then LANG; LC_NUMERIC=C gives the full stop.
  out=$(env -u LC_ALL LC_NUMERIC=de_DE.UTF-8 LANG=C "$cli" -r '7/2'); [ "$out" = 3,5 ] || fail "LC_NUMERIC: $out"
  out=$(env -u LC_ALL LC_NUMERIC=C LANG=de_DE.UTF-8 "$cli" -r '7/2'); [ "$out" = 3.5 ] || fail "LC_NUMERIC=C: $out"
  out=$(env -u LC_ALL -u LC_NUMERIC LANG=de_DE.UTF-8 "$cli" -r '7/2'); [ "$out" = 3,5 ] || fail "LANG: $out"
  if engine_records_changes; then
    out=$(LC_ALL=de_DE.UTF-8 "$cli" -r 'Max(1,5;2)' 'Round(1,2)' '1.5+1' '2−3' '6÷2')
    [ "$out" = $'2\n1\n2,5\n-1\n3' ] || fail "comma locale with the engine's argument separator: $out"
  else
    echo "the engine is not merged yet: ';' as argument separator not checked"
  fi
  ;;
language)
  # Messages follow LC_ALL, LC_MESSAGES or LANG; the working, "Error" and the
  # JSON output are the same in every language.
  de() { env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$cli" "$@"; }
  err=$(de -r --json 1 2>&1 >/dev/null)
  [ "$err" = $'tarvex-cli: --result und --json können nicht zusammen verwendet werden.\nWeitere Informationen mit \'tarvex-cli --help\'.' ] ||
    fail "German usage error: $err"
  err=$(env -u LC_ALL -u LANGUAGE LC_MESSAGES=de_DE.UTF-8 LANG=C "$cli" --color=rot 2>&1 >/dev/null)
  [[ $err == "tarvex-cli: ungültiges Argument 'rot' für '--color': "* ]] || fail "LC_MESSAGES: $err"
  for english in C en_US.UTF-8 en_GB.UTF-8; do
    err=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=$english "$cli" -r --json 1 2>&1 >/dev/null)
    [ "$err" = $'tarvex-cli: --result and --json cannot be used together.\nTry \'tarvex-cli --help\' for more information.' ] ||
      fail "$english usage error: $err"
  done
  [ "$(de --json '1/0' '1<2' 2>/dev/null)" = "$(LC_ALL=C "$cli" --json '1/0' '1<2' 2>/dev/null)" ] || fail "JSON differs in German"
  # Why an expression failed, on standard error, is a message like any.
  err=$(de -r '2*abc' 2>&1 >/dev/null)
  [ "$err" = 'tarvex-cli: 2*abc: "abc" ist keine Zahl' ] || fail "German reason: $err"
  out=$(de '1/0' 'NOT 0' 2>/dev/null)
  [ "$out" = $'  1/0\n= Error\n  NOT 0\n= TRUE' ] || fail "German working: $out"
  de --help | grep -q -- '--result .*Nur das Ergebnis' || fail "German help: $(de --help)"
  # A working whose middle the log budget cut says so in the user's language,
  # and still ends with the result.
  long=$(printf '1'; for ((i = 1; i < 20000; i++)); do printf '+1'; done)
  out=$(printf '%s\n' "$long" | de | tail -n 2)
  [ "$out" = $'= ... (19142 weitere Schritte in diesem Rechenweg ausgelassen)\n= 20000' ] || fail "German left-out line: $out"
  out=$(printf '%s\n' "$long" | LC_ALL=C "$cli" | tail -n 2)
  [ "$out" = $'= ... (19142 more steps left out of this log)\n= 20000' ] || fail "English left-out line: $out"
  ;;
reason)
  # The working on standard output as before; why on standard error.
  expect 1 $'  1/0\n= Error' -- '1/0'
  err=$("$cli" '1/0' 2>&1 >/dev/null)
  [[ $err == "tarvex-cli: 1/0: "?* ]] || fail "no reason on standard error: $err"
  [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "more than one line: $err"
  err=$("$cli" -r '2+2' 2>&1 >/dev/null)
  [ -z "$err" ] || fail "message without a failure: $err"
  # Values glued together are an error with a plain reason that quotes the
  # text as typed, in UTF-8 like the expression before it.
  err=$("$cli" -r '2 PI' 2>&1 >/dev/null)
  [ "$err" = 'tarvex-cli: 2 PI: an operator is missing between "2" and "PI"' ] || fail "glued: $err"
  err=$("$cli" -r '$1F+1' 2>&1 >/dev/null)
  [ "$err" = 'tarvex-cli: $1F+1: "$1F+1" is not a number or truth value' ] || fail "typed text: $err"
  err=$("$cli" -r 'é+1' 2>&1 >/dev/null)
  [ "$err" = 'tarvex-cli: é+1: "é+1" is not a number or truth value' ] || fail "Latin-1 in a reason: $err"
  err=$("$cli" -r '2)+1' 2>&1 >/dev/null)
  [ "$err" = 'tarvex-cli: 2)+1: a closing bracket has no opening one' ] || fail "stray bracket: $err"
  ;;
io)
  full='tarvex-cli: write error: No space left on device'
  out=; err=$("$cli" -r 1+1 2>&1 >/dev/full); status=$?
  check_run 3 "$full" ''
  err=$("$cli" --version 2>&1 >/dev/full); status=$?
  check_run 3 "$full" ''
  # Endless input into a full disk: it stops at the first failed write.
  err=$(yes 1+1 | timeout 60 "$cli" -r 2>&1 >/dev/full); status=$?
  check_run 3 "$full" ''
  # The first answer comes at once; then the reader goes. With SIGPIPE
  # ignored, that is a write error, and the endless input stops too.
  work=$(mktemp -d)
  out=$( (trap '' PIPE; yes 1+1 | timeout 60 "$cli" -r 2>"$work/err"; echo $? >"$work/status") | head -n 1)
  status=$(cat "$work/status"); err=$(cat "$work/err"); rm -rf "$work"
  check_run 3 'tarvex-cli: write error: Broken pipe' 2
  # Input that cannot be read.
  out=$("$cli" -r 2>"${TMPDIR:-/tmp}/cli-io.$$" </); status=$?; err=$(cat "${TMPDIR:-/tmp}/cli-io.$$")
  check_run 3 'tarvex-cli: read error: Is a directory' ''
  out=$("$cli" -r 2>"${TMPDIR:-/tmp}/cli-io.$$" <&-); status=$?; err=$(cat "${TMPDIR:-/tmp}/cli-io.$$")
  check_run 3 'tarvex-cli: read error: Bad file descriptor' ''
  # Closed standard input does not matter when the expressions are given.
  out=$("$cli" -r 2+2 2>"${TMPDIR:-/tmp}/cli-io.$$" <&-); status=$?; err=$(cat "${TMPDIR:-/tmp}/cli-io.$$")
  check_run 0 '' 4
  # Closed standard output.
  out=; err=$("$cli" -r 1+1 2>&1 >&-); status=$?
  check_run 3 'tarvex-cli: write error: Bad file descriptor' ''
  rm -f "${TMPDIR:-/tmp}/cli-io.$$"
  ;;
longline)
  # A 100 MB line, with no more memory than three times the line and the
  # program itself: it is calculated (here to an Error with its reason), and
  # the next line still is.
  for mode in -r --json; do
    out=$( (ulimit -v 400000; { head -c 100000000 /dev/zero | tr '\0' 7; printf '\n2+2\n'; } | "$cli" $mode 2>"${TMPDIR:-/tmp}/cli-long.$$") | tail -n 1 | cut -c 1-200)
    status=${PIPESTATUS[0]}; err=$(head -c 300 "${TMPDIR:-/tmp}/cli-long.$$")
    [ "$mode" = -r ] && want=4 || want='{"expression":"2+2","result":"4","steps":["  2+2","= 4"],"error":false,'
    [[ $out == "$want"* ]] || fail "$mode: the line after the long one gave: $out (stderr: $err)"
    # Calculated, not refused for want of memory: the line, the engine's
    # copy of it and its bookkeeping fit in three times the line beside the
    # program's libraries.
    [[ $err == "tarvex-cli: "*"is not a number or truth value" ]] || fail "$mode: the long line was not calculated: $err"
    echo "100 MB line ($mode) under ulimit -v 400000: ${err:0:60}... ${err: -40}"
  done
  # A line over the limit is refused without being kept, and the next line
  # is still calculated.
  out=$( (ulimit -v 200000; { head -c 268435457 /dev/zero | tr '\0' 7; printf '\n2+2\n'; } | "$cli" -r 2>"${TMPDIR:-/tmp}/cli-long.$$"); echo "status $?")
  err=$(cat "${TMPDIR:-/tmp}/cli-long.$$"); rm -f "${TMPDIR:-/tmp}/cli-long.$$"
  [ "$out" = $'Error\n4\nstatus 1' ] || fail "line over the limit: $out (stderr: $err)"
  [ "$err" = 'tarvex-cli: line 1 of standard input: longer than 268435456 bytes, not calculated' ] || fail "over the limit: $err"
  ;;
terminal)
  # ESC (a title change), BEL and NUL: visible on a terminal, kept in a pipe.
  work=$(mktemp -d)
  printf '1+\033]0;pwned\007\0002\n' >"$work/in"
  if ! script -qec true /dev/null </dev/null >/dev/null 2>&1; then rm -rf "$work"; skip "no pseudo-terminal (script)"; fi
  out=$(script -qec "'$cli' --color=never <'$work/in' 2>/dev/null" /dev/null </dev/null | tr -d '\r')
  [ "$out" = $'  1+^[]0;pwned^G^@2\n= Error' ] || fail "on a terminal: $(printf '%s' "$out" | od -c | head -5)"
  err=$(script -qec "'$cli' -r <'$work/in' >/dev/null" /dev/null </dev/null | tr -d '\r')
  [[ $err == 'tarvex-cli: 1+^[]0;pwned^G^@2: '?* ]] || fail "message on a terminal: $(printf '%s' "$err" | od -c | head -5)"
  "$cli" <"$work/in" >"$work/out" 2>/dev/null
  printf '  1+\033]0;pwned\007\0002\n= Error\n' >"$work/want"
  cmp -s "$work/out" "$work/want" || fail "in a pipe: $(od -c "$work/out" | head -5)"
  # NO_COLOR and --color on a terminal (the highlight needs the engine's changes).
  out=$(NO_COLOR=1 script -qec "'$cli' 1+2*3" /dev/null </dev/null | tr -d '\r')
  [ "$out" = $'  1+2*3\n= 1 + 6\n= 7' ] || fail "NO_COLOR on a terminal: $(printf '%s' "$out" | od -c | head -5)"
  if engine_records_changes; then
    on=$'\033[1;34m'; off=$'\033[0m'
    out=$(script -qec "'$cli' 1+2*3" /dev/null </dev/null | tr -d '\r')
    [ "$out" = "  1+2*3"$'\n'"= 1 + ${on}6${off}"$'\n'"= ${on}7${off}" ] || fail "highlight on a terminal: $(printf '%s' "$out" | od -c | head -5)"
    out=$(NO_COLOR=1 "$cli" --color=always 1+2*3)
    [ "$out" = "  1+2*3"$'\n'"= 1 + ${on}6${off}"$'\n'"= ${on}7${off}" ] || fail "--color=always in a pipe: $out"
  else
    echo "the engine records no changes yet: highlight not checked"
  fi
  out=$("$cli" --color=always --color=never 1+2*3); [ "$out" = $'  1+2*3\n= 1 + 6\n= 7' ] || fail "--color=never: $out"
  rm -rf "$work"
  ;;
interrupt)
  # SIGINT or SIGTERM in the middle of a long calculation, and while the
  # program waits for input: every line written is a whole JSON object
  # (checked by Python's parser, strictly: no NaN, no repeated key), the one
  # under way says "interrupted", and the status is 128 and the signal.
  command -v python3 >/dev/null || skip "no python3"
  python3 - "$cli" <<'PYTHON' || fail "see above"
import json, signal, subprocess, sys, time

cli = sys.argv[1]
slow = "1+" * 3000000 + "1"

def strict(line):
    def pairs(items):
        keys = [k for k, _ in items]
        if len(keys) != len(set(keys)):
            raise ValueError("a key twice")
        return dict(items)
    def constant(name):
        raise ValueError("not JSON: " + name)
    return json.loads(line, object_pairs_hook=pairs, parse_constant=constant)

def run(sig, lines, keep_open):
    # Python restores the default handling of both signals for the child.
    p = subprocess.Popen([cli, "--json"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    p.stdin.write("".join(l + "\n" for l in lines).encode())
    p.stdin.flush()
    if not keep_open:
        p.stdin.close()
    # The first object comes out when the program waits for input, or when
    # the long expression behind it has begun to go out, just before the
    # engine starts on it: either way the signal then finds the program busy
    # or waiting, not starting.
    first = p.stdout.readline()
    time.sleep(0.5)
    p.send_signal(sig)
    started = time.monotonic()
    out = first + p.stdout.read()
    status = p.wait(timeout=30)
    return status, out, time.monotonic() - started

failed = False
cases = [
    ("SIGINT mid-calculation", signal.SIGINT, ["2+2", slow, "3+3"], False, 2, "interrupted"),
    ("SIGTERM mid-calculation", signal.SIGTERM, ["2+2", slow, "3+3"], False, 2, "interrupted"),
    ("SIGTERM waiting for input", signal.SIGTERM, ["2+2"], True, 1, None),
]
for name, sig, lines, keep_open, count, reason in cases:
    status, out, took = run(sig, lines, keep_open)
    problems = []
    if status != 128 + sig:
        problems.append("status %d" % status)
    if not out.endswith(b"\n"):
        problems.append("the output does not end with a line end")
    objects = []
    for line in out.split(b"\n")[:-1]:
        try:
            objects.append(strict(line.decode("utf-8")))
        except ValueError as e:
            problems.append("not a JSON object: %s: %s" % (e, line[-80:]))
    if len(objects) != count:
        problems.append("%d objects, expected %d" % (len(objects), count))
    elif objects[0]["result"] != "4":
        problems.append("the first line gave %r" % objects[0]["result"])
    elif reason and (objects[-1]["reason"] != reason or objects[-1]["steps"] != ["Error"] or objects[-1]["expression"] != slow):
        problems.append("the last object: %r" % {k: str(v)[:60] for k, v in objects[-1].items()})
    if took > 10:
        problems.append("it took %.1f s to end" % took)
    print("%s: %s" % (name, "; ".join(problems) or "ok, status %d, %d bytes" % (status, len(out))))
    failed = failed or bool(problems)
sys.exit(1 if failed else 0)
PYTHON
  ;;
explain)
  # Both examples of the window, each step with its sentence, against the
  # golden files beside this script.
  golden=$(dirname "$0")/golden
  example1='(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)'
  example2='Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)'
  expect 0 "$(cat "$golden/explain-example1.txt")" -- --explain "$example1"
  expect 0 "$(cat "$golden/explain-example2.txt")" -- --explain "$example2"
  # In German, with the comma, and the sentences dimmed under --color.
  out=$(LC_ALL=de_DE.UTF-8 "$cli" --explain --color=always '2*3+1' 2>&1) || fail "German run failed: $out"
  if locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    want=$'  2*3+1\n  \e[2mGelesen als: (2 * 3) + 1\e[0m\n= \e[1;34m6\e[0m + 1\n  \e[2m2 mal 3 → 6 (* vor +)\e[0m\n= \e[1;34m7\e[0m\n  \e[2m6 plus 1 → 7\e[0m'
    [ "$out" = "$want" ] || fail "German explained working: $(printf '%q' "$out")"
  fi
  # A failure: the steps before it are explained, the reading is left out.
  expect 1 $'  1+2*3+1/0\n= 1 + 6 + 1 / 0\n  Multiply 2 by 3 → 6 (* before +)' -- --explain '1+2*3+1/0'
  ;;
changes)
  engine_records_changes || skip "the engine records no changes yet"
  expect 0 '{"expression":"1+2*3","result":"7","steps":["  1+2*3","= 1 + 6","= 7"],"error":false,"changes":[null,{"op":"*","at":[6,7]},{"op":"+","at":[2,3]}],"reason":null,"span":null,"reading":"1 + (2 * 3)","rules":[null,{"rule":"multiply","operands":["2","3"],"value":"6","why":"stronger"},{"rule":"add","operands":["1","6"],"value":"7","why":"only"}],"explanations":[null,"Multiply 2 by 3 → 6 (* before +)","Add 1 and 6 → 7"]}' -- --json '1+2*3'
  ;;
check)
  # Three workings of a class's typical mistakes (precedence, left to right,
  # a sign slip), written with Unicode operators, in text and in JSON.
  golden=$(dirname "$0")/golden
  expect 1 "$(cat "$golden/check-class.out")" -- --check "$golden/check-class.txt"
  expect 1 "$(cat "$golden/check-class.json")" -- --check --json "$golden/check-class.txt"
  # A right working: one step, two at once, a shortcut of the same value.
  stdin_text='2*3+4*5\n= 6 + 4*5\n26\n\n1+2*3\n= 6+1\n= 7\n' expect 0 \
    $'   2*3+4*5\n✓  = 6 + 4*5\n✓2 26\n\n   1+2*3\n≈  = 6+1\n✓  = 7' -- --check
  # ASCII marks where the locale is not UTF-8; "-" is standard input.
  out=$(printf '8+5\n12\n' | LC_ALL=C "$cli" --check -); status=$?
  [ "$status" = 1 ] || fail "ASCII run: status $status"
  [ "$out" = $'   8+5\nx  12\n     8 + 5 is 13, not 12\n     The working ends with 12, but the result is 13' ] || fail "ASCII marks: $(printf '%q' "$out")"
  # Marks and sentences in colour.
  stdin_text='8+5\n12\n' expect 1 \
    $'   8+5\n\e[31m✗ \e[0m 12\n     \e[31m8 + 5 is 13, not 12\e[0m\n     \e[33mThe working ends with 12, but the result is 13\e[0m' -- --check --color=always
  # A working that stops before its result; a line with no value.
  stdin_text='1+2*3\n1+6\n' expect 1 $'   1+2*3\n✓  1+6\n     The working stops before its result, 7' -- --check
  stdin_text='1+2\n1/0\n' expect 1 \
    '{"expression":"1+2","result":"3","lines":[{"text":"1/0","verdict":"wrong","mistake":"unreadable","expected":"3","explanation":"This line has no value: division by zero"}],"first_wrong":0,"complete":false}' -- --check --json
  expect 2 '' -- --check -r
  expect 2 '' -- --check --format=html
  # A file that cannot be read: the others are still checked, status 3.
  work=$(mktemp -d)
  printf '1+1\n2\n' >"$work/right.txt"
  out=$("$cli" --check "$work/missing.txt" "$work/right.txt" 2>"$work/err"); status=$?
  [ "$status" = 3 ] || fail "missing file: status $status"
  [ "$out" = $'   1+1\n✓  2' ] || fail "after a missing file: $out"
  grep -q "missing.txt: No such file or directory" "$work/err" || fail "missing file: $(cat "$work/err")"
  expect 3 '' -- --check "$work"
  rm -rf "$work"
  if locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    out=$(printf '1,5*2+1\n= 3 + 1\n= 5\n' | env -u LANGUAGE LC_ALL=de_DE.UTF-8 "$cli" --check)
    [ "$out" = $'   1,5*2+1\n✓  = 3 + 1\n✗  = 5\n     3 + 1 ist 4, nicht 5\n     Die Rechnung endet mit 5, das Ergebnis ist aber 4' ] ||
      fail "German: $(printf '%q' "$out")"
  fi
  ;;
*) fail "unknown case" ;;
esac
echo "PASS [$case_name]"
