#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The running program in German, read through the accessibility bus as a screen reader reads
it: the clock's menu, Alarm Setup, the Alarms window, the window of a ringing alarm and the help
window. Every
name is German (no English text of the program, no English day name), and the dates inside the
texts are German too.

Usage: language.py PROGRAM   (the program was started with LANGUAGE=de; keys go through
xdotool to the X display in $DISPLAY)"""
import re
import subprocess
import sys
import time

import a11y
from a11y import faults, key, last_focus, nodes, pump, said, show_clock, spoken_name, window

# English texts the program shows where it speaks English: none may be left in German.
ENGLISH = {"Font", "Settings", "Alarms...", "Always on Top", "Minimize to Tray", "Snooze",
           "Shut Off Alarm", "Help", "Exit", "Alarm Setup", "Clock Time :", "Alarm Time :",
           "Set Alarm", "Select Sound", "Accept Settings", "Disable Alarm", "Add Alarm",
           "Remove Alarm", "Skip Next", "Every Day", "Weekdays", "Weekend", "Once", "Close",
           "Stop", "Volume", "On", "Off"}
ENGLISH_DAY = re.compile(r"\b(Mon|Tue|Wed|Thu|Fri|Sat|Sun)(day)?\b|\b(Tues|Wednes|Thurs|Satur)day\b")


def names_in(title):
    w = window(title, timeout=15)
    if w is None:
        faults.append(f"no window \"{title}\"; showing: "
                      f"{[x.name for x in a11y.app() if x is not None and a11y.showing(x)]}")
        return []
    found = []
    for node in nodes(w):
        if a11y.showing(node) and node.getRoleName() != "filler":
            found.append(spoken_name(node))
            found.append(a11y.value_of(node) if node.getRoleName() == "label" else "")
    return [n for n in found if n]


def expect(title, names, wanted):
    said.append(f"{title}: {names}")
    for w in wanted:
        if not any(n == w or (w.endswith("…") and n.startswith(w[:-1])) for n in names):
            faults.append(f"{title}: no \"{w}\" among {names}")


def no_english(title, names):
    for n in names:
        if n in ENGLISH or ENGLISH_DAY.search(n):
            faults.append(f"{title}: English text \"{n}\"")


def main():
    # The clock's menu from the keyboard.
    show_clock()
    last_focus.clear()
    key("Menu")
    pump(1.5)
    item = next((f for f in reversed(last_focus) if f.getRoleName() == "menu item"), None)
    if item is None:
        sys.exit("FAIL: the menu key did not open the clock's menu")
    menu = [item.parent.getChildAtIndex(i).name for i in range(item.parent.childCount)]
    menu = [m for m in menu if m]
    said.append(f"clock menu: {menu}")
    want = ["Schrift", "Einstellungen", "Wecker …", "Immer im Vordergrund",
            "Ins Benachrichtigungsfeld minimieren", "Schlummern", "Wecker ausschalten", "Hilfe",
            "Beenden"]
    if menu != want:
        faults.append(f"the clock's menu reads {menu}, not {want}")
    no_english("clock menu", menu)
    key("Down", "Return")  # Schrift is first; one down is Einstellungen

    setup = names_in("Weckereinstellungen")
    expect("Weckereinstellungen", setup,
           ["Uhrzeit :", "Weckzeit :", "Weckton :", "Wecker stellen", "Ton auswählen",
            "Einstellungen übernehmen", "Wecker deaktivieren", "Zu stellende Weckzeit",
            "Alle Wecker: nächster Mo. 07:00:00 Arbeit (in …"])
    no_english("Weckereinstellungen", setup)

    subprocess.run([a11y.PROGRAM, "--alarms"], check=True)
    alarms = names_in("Rousewick-Wecker")
    expect("Rousewick-Wecker", alarms,
           ["Wecker hinzufügen", "Wecker entfernen", "Nächsten überspringen", "Montag",
            "Dienstag", "Sonntag", "Einmalig", "Jeden Tag", "Werktags", "Schließen",
            "Änderungen werden gespeichert, sobald Sie sie vornehmen.",
            "07:00:00   Jeden Tag   Arbeit   Ein", "08:00:00   Jeden Tag   Sport   Ein"])
    no_english("Rousewick-Wecker", alarms)

    # The alarm at 7:00: its own window, in German.
    deadline = time.time() + 60
    while time.time() < deadline and window("Wecker: 07:00:00 Arbeit", timeout=1) is None:
        pass
    ringing = names_in("Wecker: 07:00:00 Arbeit")
    expect("Wecker: 07:00:00 Arbeit", ringing, ["Schlummern", "Stopp"])
    no_english("the ringing window", ringing)

    # Help, from the clock's menu: the page in German.
    show_clock()
    last_focus.clear()
    key("Menu")
    pump(1.5)
    item = next((f for f in reversed(last_focus) if f.getRoleName() == "menu item"), None)
    entries = [item.parent.getChildAtIndex(i) for i in range(item.parent.childCount)] if item else []
    helpEntry = next((e for e in entries if e.name == "Hilfe"), None)
    if helpEntry is None:
        faults.append("no \"Hilfe\" in the clock's menu")
    else:
        helpEntry.queryAction().doAction(0)
        about = window("Über Rousewick", timeout=15)
        page = [a11y.value_of(n) for n in nodes(about)] if about is not None else []
        if not any("Anleitung zu Rousewick" in p and "Wecker ausschalten" in p for p in page):
            faults.append(f"the help window is not in German: {[p[:80] for p in page if p]}")
        else:
            said.append("Über Rousewick: the help page reads \"Anleitung zu Rousewick\"")

    for line in said:
        print(line)
    if faults:
        for f in faults:
            print("FAULT:", f)
        sys.exit(f"FAIL: {len(faults)} faults")


if __name__ == "__main__":
    main()
