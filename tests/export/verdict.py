# SPDX-License-Identifier: MIT
# What the export checks share: how a check says it was skipped or failed,
# and the locale a comma check runs under.
import locale
import os
import sys

SKIP = 77


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def fail(what):
    print("FAILED: " + what)
    sys.exit(1)


def require_decimal_comma():
    """Under TARVEX_DECIMAL_COMMA, the locale LC_ALL names must be there and
    have a decimal comma, or the check would quietly run with a point."""
    if not os.environ.get("TARVEX_DECIMAL_COMMA"):
        return
    name = os.environ.get("LC_ALL", "")
    try:
        locale.setlocale(locale.LC_ALL, name)
    except locale.Error:
        skip("the locale %s is not installed" % name)
    if locale.localeconv()["decimal_point"] != ",":
        skip("the locale %s has no decimal comma" % name)
