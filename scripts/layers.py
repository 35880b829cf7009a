#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every include points down the house: a folder includes only from its own folder
and from the folders on lower floors; that each folder's README names the folders it includes
from ("Includes from: `core/`, `desktop/`." or "none"), no more and no fewer; and that the Linux
layer's folders keep their code in a namespace named for the folder. Prints what is wrong."""
import pathlib
import re
import sys

# Lowest floor first; folders on one floor do not include one another.
FLOORS = [["sound", "settings", "desktop"], ["core"], ["audio", "tray"],
          ["clock", "alarm", "about", "update"], ["app"]]
LINUX_LAYER = FLOORS[0]
FLOOR = {folder: n for n, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"', re.M)
DECLARED = re.compile(r"^Includes from: (.*?)(?:\n\n|\Z)", re.M | re.S)
NAMESPACE = re.compile(r"^namespace ([A-Za-z_:]+)", re.M)

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
wrong = []
for folder in FLOOR:
    used = set()
    for source in sorted((root / folder).glob("*.[ch]*")):
        text = source.read_text(encoding="utf-8")
        for target in INCLUDE.findall(text):
            if target == folder:
                continue
            used.add(target)
            if target not in FLOOR or FLOOR[target] >= FLOOR[folder]:
                wrong.append(f"{source.relative_to(root)} includes from {target}/")
        names = NAMESPACE.findall(text)
        if folder in LINUX_LAYER and names and not any(n.split("::")[0] == folder for n in names):
            wrong.append(f"{source.relative_to(root)} is not in namespace {folder}")
    readme = root / folder / "README.md"
    if not readme.exists():
        wrong.append(f"{folder}/ has no README.md")
        continue
    declared = DECLARED.search(readme.read_text(encoding="utf-8"))
    if not declared:
        wrong.append(f"{folder}/README.md does not say what it includes from")
        continue
    named = set(re.findall(r"`([a-z]+)/`", declared.group(1)))
    if named != used:
        wrong.append(f"{folder}/README.md names {sorted(named) or 'none'}; it includes from "
                     f"{sorted(used) or 'none'}")
for line in wrong:
    print(line)
sys.exit(1 if wrong else 0)
