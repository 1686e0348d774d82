#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when files of one folder include each other, directly or in a loop.

A header and its source count as one unit (ui/keypad.h and ui/keypad.cpp are
ui/keypad): a unit uses another when either of its files includes the
other's header. Usage: include_cycles.py SOURCE_ROOT FOLDER...
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)\.h"', re.M)


def units(root: Path, folder: str) -> dict[str, set[str]]:
    uses: dict[str, set[str]] = {}
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        unit = path.relative_to(root).with_suffix("").as_posix()
        used = uses.setdefault(unit, set())
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if target.startswith(folder + "/") and target != unit:
                used.add(target)
    return uses


def loops(uses: dict[str, set[str]]) -> list[list[str]]:
    """The strongly connected groups of more than one unit (Tarjan)."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    stack: list[str] = []
    on_stack: set[str] = set()
    found: list[list[str]] = []

    def visit(unit: str) -> None:
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(uses.get(unit, ())):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for unit in sorted(uses):
        if unit not in index:
            visit(unit)
    return found


def main() -> int:
    root = Path(sys.argv[1])
    status = 0
    for folder in sys.argv[2:]:
        for group in loops(units(root, folder)):
            print(f"{folder}: these include each other: {', '.join(group)}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
