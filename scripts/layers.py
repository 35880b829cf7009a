#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every include points down the house: a folder includes only from its own folder
and from the folders on lower floors. Prints each include that points up or sideways."""
import pathlib
import re
import sys

# Lowest floor first; folders on one floor do not include one another.
FLOORS = [["sound", "settings", "desktop"], ["core"], ["audio", "tray"], ["about", "update"], ["alarm"], ["clock"],
          ["app"]]
FLOOR = {folder: n for n, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"', re.M)

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
wrong = []
for folder in FLOOR:
    for source in sorted((root / folder).glob("*.[ch]*")):
        for target in INCLUDE.findall(source.read_text(encoding="utf-8")):
            if target == folder:
                continue
            if target not in FLOOR or FLOOR[target] >= FLOOR[folder]:
                wrong.append(f"{source.relative_to(root)} includes from {target}/")
for line in wrong:
    print(line)
sys.exit(1 if wrong else 0)
