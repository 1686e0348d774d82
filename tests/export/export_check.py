#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# tarvex-cli's --format output of every expression of a table, read by the
# real tools: the LaTeX rendered by KaTeX, the Markdown parsed by a CommonMark
# parser with math blocks (markdown-it), the HTML by a strict HTML parser
# (html5lib). Each form must hold the same working as the text form, line
# for line, whatever the user typed.
#   export_check.py latex|markdown|html TARVEX_CLI EXPRESSIONS KATEX_JS CHECKER
# Exit status 77 (SKIPPED) when a tool is missing.
import shutil
import subprocess
import sys

from verdict import SKIP, fail, require_decimal_comma, skip

form, cli, table, katex_js, checker = sys.argv[1:6]
require_decimal_comma()
expressions = [line.rstrip("\n") for line in open(table, encoding="utf-8") if line.strip()]


def run(expression, *options):
    done = subprocess.run([cli, *options, "--", expression], capture_output=True)
    if done.returncode not in (0, 1):
        fail("tarvex-cli %s %r: status %d: %s" % (" ".join(options), expression, done.returncode, done.stderr))
    return done.stdout.decode("utf-8")


def expected_rows(expression, explain):
    """The working's rows as the text form has them: lines and words alike."""
    text = run(expression, *(["--explain"] if explain else []))
    return [row.strip() for row in text.splitlines()]


def katex(latex):
    if shutil.which("node") is None:
        skip("node is not installed")
    done = subprocess.run(["node", checker, katex_js], input=latex.encode("utf-8"), capture_output=True)
    if done.returncode == SKIP:
        skip(done.stdout.decode().strip())
    if done.returncode != 0:
        fail(done.stderr.decode("utf-8", "replace"))
    print(done.stdout.decode().strip())


def check_latex():
    out = []
    for expression in expressions:
        for explain in (False, True):
            latex = run(expression, "--format=latex", *(["--explain"] if explain else []))
            if latex.count("\\begin{align*}") != 1 or latex.count("\\end{align*}") != 1:
                fail("%r: not one align* block:\n%s" % (expression, latex))
            out.append(latex)
    katex("\n".join(out))


def check_markdown():
    try:
        from markdown_it import MarkdownIt
        from mdit_py_plugins.dollarmath import dollarmath_plugin
    except ImportError:
        skip("markdown-it-py with its plugins (python3-markdown-it, python3-mdit-py-plugins) is not installed")
    parser = MarkdownIt("commonmark").use(dollarmath_plugin)
    math = []
    for expression in expressions:
        for explain in (False, True):
            options = ["--explain"] if explain else []
            markdown = run(expression, "--format=markdown", *options)
            blocks = [t for t in parser.parse(markdown) if t.level == 0 and t.type not in ("inline",)]
            kinds = [t.type for t in blocks]
            if kinds != ["math_block", "fence"]:
                fail("%r: blocks %s, not a math block and a code block:\n%s" % (expression, kinds, markdown))
            # The code block holds the text form itself, byte for byte.
            if blocks[1].content != run(expression, *options):
                fail("%r: the code block is not the working:\n%s" % (expression, blocks[1].content))
            if blocks[1].info != "text":
                fail("%r: the code block's info is %r" % (expression, blocks[1].info))
            math.append(blocks[0].content)
    katex("\n".join(math))


def check_html():
    try:
        import html5lib
    except ImportError:
        skip("html5lib (python3-html5lib) is not installed")
    namespace = "{http://www.w3.org/1999/xhtml}"
    for expression in expressions:
        for explain in (False, True):
            html = run(expression, "--format=html", *(["--explain"] if explain else []))
            try:
                fragment = html5lib.HTMLParser(strict=True).parseFragment(html)
            except Exception as error:  # html5lib's ParseError
                fail("%r: not strict HTML (%s):\n%s" % (expression, error, html))
            tags = {element.tag.replace(namespace, "") for element in fragment.iter() if isinstance(element.tag, str)}
            tags.discard("DOCUMENT_FRAGMENT")
            if not tags <= {"div", "p", "strong"}:
                fail("%r: elements %s beyond div, p and strong:\n%s" % (expression, sorted(tags), html))
            rows = ["".join(p.itertext()).strip() for p in fragment.iter(namespace + "p")]
            if rows != expected_rows(expression, explain):
                fail("%r: the paragraphs are not the working:\n%s" % (expression, html))
            if any(len(list(p.iter(namespace + "strong"))) > 1 for p in fragment.iter(namespace + "p")):
                fail("%r: more than one value marked in a line" % expression)
    print("%d expressions parsed" % len(expressions))


{"latex": check_latex, "markdown": check_markdown, "html": check_html}[form]()
