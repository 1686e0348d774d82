#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The LaTeX forms compiled by a real LaTeX: for every expression of a table,
# the complete document Save Working writes (export_sample), and the blocks
# Copy Working as LaTeX and tarvex-cli --format=latex give (with and without
# the words; for an expression of up to 1,000 characters), set in a plain
# amsmath document; with --long, the saved document of a working of a
# thousand steps, more than TeX's memory holds in one display, with rows
# wider than TeX can measure; and each document named (the sample under
# docs/examples). pdflatex runs without shell escape, stops at the first
# error and must write a PDF: whatever the user typed, no input may break
# the document.
#   latex_compile.py EXPORT_SAMPLE TARVEX_CLI [--long] EXPRESSIONS.txt... [DOCUMENT.tex...]
# Exit status 77 (SKIPPED) when pdflatex is missing.
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

from verdict import fail, require_decimal_comma, skip

# What a block pasted into a document needs around it.
BLOCK_HEAD = ("\\documentclass{article}\n\\usepackage[T1]{fontenc}\n\\usepackage[utf8]{inputenc}\n"
              "\\usepackage{amsmath}\n\\allowdisplaybreaks\n\\begin{document}\n")
BLOCK_TAIL = "\\end{document}\n"

sample, cli = sys.argv[1:3]
tables = [name for name in sys.argv[3:] if name.endswith(".txt")]
extra = [name for name in sys.argv[3:] if name.endswith(".tex")]
pdflatex = shutil.which("pdflatex")
if pdflatex is None:
    skip("pdflatex (texlive-latex-base) is not installed")
require_decimal_comma()
expressions = [line.rstrip("\n") for table in tables for line in open(table, encoding="utf-8") if line.strip()]
# A thousand steps of a line two thousand characters long.
LONG = "1+" * 1000 + "1"
if "--long" in sys.argv[3:]:
    expressions.append(LONG)

work = tempfile.mkdtemp(prefix="tarvex-latex-")
# Fonts that LaTeX makes on the way (metafont's bitmaps, where no scalable
# font is installed) stay in the temporary folder, as does everything else.
env = dict(os.environ, TEXMFVAR=os.path.join(work, "texmf-var"), TEXMFCACHE=os.path.join(work, "texmf-var"),
           openout_any="p", openin_any="p")


def cli_block(expression, explain):
    done = subprocess.run([cli, "--format=latex", *(["--explain"] if explain else []), "--", expression],
                          capture_output=True)
    if done.returncode not in (0, 1):
        fail("tarvex-cli --format=latex %r: status %d: %s" % (expression, done.returncode, done.stderr))
    return done.stdout.decode("utf-8")


def compile_tex(path, about):
    """Runs pdflatex on path in its own folder; the failure text, or None."""
    folder = os.path.dirname(path)
    done = subprocess.run([pdflatex, "-no-shell-escape", "-halt-on-error", "-interaction=nonstopmode",
                           "-output-directory", folder, os.path.basename(path)],
                          cwd=folder, env=env, capture_output=True, stdin=subprocess.DEVNULL)
    pdf = os.path.splitext(path)[0] + ".pdf"
    if done.returncode != 0 or not os.path.exists(pdf) or os.path.getsize(pdf) == 0:
        log = done.stdout.decode("utf-8", "replace")
        # The lines from TeX's first error on say what broke and where.
        start = log.find("\n!")
        with open(path, encoding="utf-8") as source:
            text = source.read()
        return "%s: pdflatex status %d\n%s\n--- the document:\n%s" % (
            about, done.returncode, log[start:start + 1500] if start >= 0 else log[-1500:], text[:3000])
    return None


jobs = []
try:
    blocks = []
    for n, expression in enumerate(expressions):
        folder = os.path.join(work, "document%d" % n)
        os.mkdir(folder)
        path = os.path.join(folder, "working.tex")
        done = subprocess.run([sample, expression, path], capture_output=True)
        if done.returncode != 0:
            fail("export_sample %r: status %d: %s" % (expression, done.returncode, done.stderr))
        jobs.append((path, "the saved document of %r" % expression[:200]))
        # A block is one display, which TeX holds whole: a long working
        # compiles as the saved document, which sets it as many.
        if len(expression) <= 1000:
            for explain in (False, True):
                blocks.append(cli_block(expression, explain))
    folder = os.path.join(work, "blocks")
    os.mkdir(folder)
    path = os.path.join(folder, "blocks.tex")
    with open(path, "w", encoding="utf-8") as out:
        out.write(BLOCK_HEAD + "\n".join(blocks) + BLOCK_TAIL)
    jobs.append((path, "the blocks of every expression, with and without the words"))
    for n, tex in enumerate(extra):
        folder = os.path.join(work, "extra%d" % n)
        os.mkdir(folder)
        path = os.path.join(folder, os.path.basename(tex))
        shutil.copyfile(tex, path)
        jobs.append((path, tex))
    # The first document makes any fonts the others share.
    first = compile_tex(*jobs[0])
    if first:
        fail(first)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        failures = [f for f in pool.map(lambda job: compile_tex(*job), jobs[1:]) if f]
    if failures:
        fail("\n\n".join(failures))
    print("%d documents compiled by %s" % (len(jobs), pdflatex))
finally:
    shutil.rmtree(work, ignore_errors=True)
