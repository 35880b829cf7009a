#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints each test's time from CTest's JUnit reports (ctest --output-junit), longest first,
with its result, and the sum: where the test command's minutes go."""
import sys
import xml.etree.ElementTree as ET

rows = []
for path in sys.argv[1:]:
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError):
        continue
    for case in root.iter("testcase"):
        status = case.get("status", "run")
        if case.find("failure") is not None:
            status = "FAILED"
        elif status == "run":
            status = "passed"
        rows.append((float(case.get("time", "0")), case.get("name", "?"), status, path))
if rows:
    print("Test times (s), longest first:")
    for seconds, name, status, path in sorted(rows, reverse=True):
        tree = "sanitize" if "sanitize" in path else "plain"
        print(f"{seconds:8.1f}  {name:<28} {tree:<9} {status}")
    print(f"{sum(r[0] for r in rows):8.1f}  in all, {len(rows)} tests")
