#!/usr/bin/python3
"""Writes a new docs/performance.md from the report bench/run made, and
keeps the sections of the old one that the report does not write: those
measured by other benchmarks (bench/orca_timings.sh) or by hand, each
under its own "## " heading, in their order at the end.

    keep_other_sections.py DOCUMENT NEW_REPORT"""
import re
import sys


def sections(text):
    """The document's "## " sections by heading, in order."""
    parts = re.split(r"^(?=## )", text, flags=re.M)
    return {part.splitlines()[0]: part for part in parts if part.startswith("## ")}


def main():
    document, report = sys.argv[1:3]
    try:
        old = open(document, encoding="utf-8").read()
    except FileNotFoundError:
        old = ""
    new = open(report, encoding="utf-8").read()
    written = sections(new)
    kept = [text for heading, text in sections(old).items() if heading not in written]
    merged = new.rstrip("\n") + "\n"
    for text in kept:
        merged += "\n" + text.rstrip("\n") + "\n"
    open(document, "w", encoding="utf-8").write(merged)


if __name__ == "__main__":
    main()
