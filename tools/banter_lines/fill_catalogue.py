#!/usr/bin/env python3
"""Writes the English banter lines of lines.py into the key catalogue's rows
RMY_EMOTE_TEXT_LINE_<id> (line ids run from the trigger id + 1 upwards).
Run from anywhere: python3 tools/banter_lines/fill_catalogue.py"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lines import LINES  # noqa: E402

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                         "localization", "catalogue.csv")
ROW = re.compile(r"^Game,RMY_EMOTE_TEXT_LINE_(\d+),.*$")


def trigger_of(line_id):
    return (line_id - 1) // 100 * 100


def cell(text):
    if any(c in text for c in ',"\n'):
        return '"' + text.replace('"', '""') + '"'
    return text


def main():
    with open(CATALOGUE, encoding="utf-8", newline="") as f:
        rows = f.read().split("\n")
    for i, row in enumerate(rows):
        m = ROW.match(row)
        if not m:
            continue
        line_id = int(m.group(1))
        texts = LINES.get(trigger_of(line_id))
        index = line_id - trigger_of(line_id) - 1
        if texts is None or index >= len(texts):
            sys.exit(f"no English text for line {line_id}")
        rows[i] = f"Game,RMY_EMOTE_TEXT_LINE_{line_id},{cell(texts[index])}"
    with open(CATALOGUE, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(rows))


if __name__ == "__main__":
    main()
