#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the program speaks every language it ships whole.

  scripts/translations.py check ROOT [LUPDATE]

1. Every .ts file in ROOT/translations, brought up to date with the code by lupdate (on a copy:
   the tree is not touched), has a finished translation for every text, every numerus form
   filled, and the same %1, %2, %n markers as its English text.
2. No text a user may see is left out of translation in the product code: string literals that
   read as words (two words or more, or one word put on a control) outside tr(),
   QCoreApplication::translate() and QT_TR_NOOP()/QT_TRANSLATE_NOOP() are listed, unless
   ROOT/translations/not-translated.txt names them (names, commands, formats, stored values).
3. Every language has its help page, resources/help_<language>.html.
Exits 1 and lists what is wrong, else prints a summary.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PRODUCT = ["about", "alarm", "app", "audio", "clock", "core", "desktop", "settings", "sound",
           "tray", "update"]
TRANSLATING = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP"}
CONTROL_CALLS = re.compile(r"setText|setWindowTitle|setToolTip|addAction|QPushButton|QCheckBox|"
                           r"QLabel\(|QMenu\(|setAccessibleName|setAccessibleDescription|"
                           r"setSpecialValueText|setSuffix|setPlaceholderText|addItem|button\(|"
                           r"entry\(|item\(|check\(|caption\(")
WORDS = re.compile(r"[A-Za-z]{2,}[,.;:!?']? +[A-Za-z(]")
ONE_WORD = re.compile(r"^&?[A-Z][a-z]{2,}(\.\.\.)?$")
NOT_TEXT = re.compile(r"[{}]|:/|://|rgb\(|^[a-z]+(\.[a-z0-9]+){2,}")


def literals(text):
    """(line, literal, translated) for each string literal outside comments."""
    out = []
    stack = []  # the identifier before each open parenthesis
    i, line, n = 0, 1, len(text)
    ident = ""
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            line += text.count("\n", i, end)
            i = end + 2
            continue
        if c == "#" and (i == 0 or text[i - 1] == "\n"):  # preprocessor line
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "'" and not (i > 0 and (text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == '"' or (c == "R" and text.startswith('R"', i)):
            if c == "R":
                m = re.match(r'R"([^(]*)\(', text[i:])
                close = ")" + m.group(1) + '"'
                end = text.find(close, i + m.end())
                body = text[i + m.end():end]
                start_line = line
                line += body.count("\n")
                i = end + len(close)
            else:
                j = i + 1
                while j < n and text[j] != '"':
                    j += 2 if text[j] == "\\" else 1
                body = text[i + 1:j]
                start_line = line
                i = j + 1
            out.append((start_line, body, any(s in TRANSLATING for s in stack)))
            ident = ""
            continue
        if c.isalnum() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            ident = text[i:j]
            i = j
            continue
        if c == "(":
            stack.append(ident)
        elif c == ")":
            if stack:
                stack.pop()
        elif c in ";{}":
            stack.clear()
        if not c.isspace() and c != ":":
            ident = "" if c != "(" else ident
        i += 1
    return out


def untranslated(root):
    allowed = []
    for entry in (root / "translations" / "not-translated.txt").read_text().splitlines():
        if entry.strip() and not entry.startswith("#"):
            path, _, prefix = entry.partition("\t")
            allowed.append((path.strip(), prefix))
    found = []
    for folder in PRODUCT:
        for path in sorted((root / folder).glob("*.[ch]*")):
            rel = path.relative_to(root).as_posix()
            text = path.read_text()
            lines = text.split("\n")
            for line, body, translated in literals(text):
                if translated or NOT_TEXT.search(body):
                    continue
                shown = WORDS.search(body) or (ONE_WORD.match(body) and
                                               CONTROL_CALLS.search(lines[line - 1]))
                if not shown:
                    continue
                if any(rel == p and body.startswith(prefix) for p, prefix in allowed):
                    continue
                found.append(f"{rel}:{line}: \"{body}\"")
    return found


MARKERS = re.compile(r"%(?:\d+|n)")


def unfinished(root, lupdate):
    problems, counts = [], {}
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for ts in sorted((root / "translations").glob("*.ts")):
            copy = pathlib.Path(tmp) / ts.name
            shutil.copy(ts, copy)
            copies.append(copy)
        sources = [str(root / f) for f in PRODUCT]
        run = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                              "-extensions", "cpp,h", *sources, "-ts", *map(str, copies)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"], counts
        for copy in copies:
            tree = ET.parse(copy)
            done = 0
            for context in tree.getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    source = message.findtext("source") or ""
                    translation = message.find("translation")
                    where = f"{copy.name} [{name}] \"{source[:60]}\""
                    kind = translation.get("type") if translation is not None else "missing"
                    if kind in ("unfinished", "missing", "vanished", "obsolete"):
                        if kind in ("unfinished", "missing"):
                            problems.append(f"{where}: {kind}")
                        continue
                    forms = [f.text or "" for f in translation.iter("numerusform")] \
                        if message.get("numerus") == "yes" else [translation.text or ""]
                    if any(not f.strip() for f in forms):
                        problems.append(f"{where}: empty")
                        continue
                    want = set(MARKERS.findall(source))
                    for form in forms:
                        if set(MARKERS.findall(form)) != want:
                            problems.append(f"{where}: markers {sorted(set(MARKERS.findall(form)))}"
                                            f" where the English has {sorted(want)}")
                    done += 1
            counts[copy.stem] = done
    return problems, counts


def main():
    if len(sys.argv) < 3 or sys.argv[1] != "check":
        sys.exit(__doc__)
    root = pathlib.Path(sys.argv[2]).resolve()
    lupdate = sys.argv[3] if len(sys.argv) > 3 else "/usr/lib/qt6/bin/lupdate"
    problems, counts = unfinished(root, lupdate)
    loose = untranslated(root)
    for lang in counts:
        code = lang.split("_", 1)[1]
        if not (root / "resources" / f"help_{code}.html").exists():
            problems.append(f"{lang}: no help page resources/help_{code}.html")
    for p in problems:
        print(f"translations: {p}")
    for p in loose:
        print(f"not translated: {p}")
    if problems or loose:
        print(f"{len(problems)} translation problems, {len(loose)} texts outside translation")
        sys.exit(1)
    print("translations: " + ", ".join(f"{k.split('_', 1)[1]} {v}" for k, v in counts.items()) +
          " texts finished; every visible text goes through translation")


if __name__ == "__main__":
    main()
