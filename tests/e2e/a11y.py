#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the running program through the accessibility bus (AT-SPI), as a screen reader does,
and does the user's main job with the keyboard alone.

Every window the program shows is walked: each control has a role, a name of its own words (a
drop-down may instead be labelled by its label, which is what a screen reader says), and an
action where it can be operated. Every label that shows a value gives the value as its name and
says what it is (the caption that labels it, or its description), and a change of it is told.
Prints each control's role and spoken name. Then, with keys only: the clock's menu (the menu
key), Settings, an alarm time typed and set with Enter, a sound chosen in the file dialog, an
update check, Accept Settings, the Font window closed with Esc and with Enter.

Usage: a11y.py PROGRAM SOUND_FILE   (keys go through xdotool to the X display in $DISPLAY)"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

OPERATED = {"push button", "check box", "combo box", "text", "menu item", "radio button",
            "spin button", "toggle button", "slider"}
SHOWN = {"label", "image"}
faults = []
said = []
PROGRAM = sys.argv[1]


# What last took the focus, as the bus tells a screen reader: how menus, which are not among a
# program's windows, are found.
last_focus = []


def on_focus(event):
    if event.detail1:
        last_focus.append(event.source)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

# The names a screen reader was told changed, as they read after the change.
renamed = []


def on_rename(event):
    try:
        renamed.append(event.source.name)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_rename, "object:property-change:accessible-name")


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    time.sleep(0.3)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    time.sleep(0.3)


def app():
    deadline = time.time() + 20
    while time.time() < deadline:
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == "rousewick":
                return a
        time.sleep(0.2)
    sys.exit("FAIL: the program is not on the accessibility bus")


def showing(acc):
    try:
        s = acc.getState()
        return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def value_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def show_clock():
    subprocess.run([PROGRAM, "--show"], check=True)
    time.sleep(0.5)


def spoken_name(acc):
    """The name a screen reader says: its own, or for a drop-down its label's."""
    name = acc.name or ""
    if acc.getRoleName() == "combo box":
        for relation in acc.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return relation.getTarget(0).name or name
    return name


def enabled(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_ENABLED)
    except Exception:
        return True


def actions(acc):
    try:
        a = acc.queryAction()
        return [a.getName(i) for i in range(a.nActions)]
    except NotImplementedError:
        return []


def walk(acc, where, depth=0):
    if acc is None or not showing(acc):
        return
    role = acc.getRoleName()
    name = spoken_name(acc)
    if role in OPERATED or role in SHOWN:
        said.append(f"{where}: {role} \"{name}\"")
        value = value_of(acc)
        if not name.strip():
            faults.append(f"{where}: a {role} without a name")
        elif ((role == "combo box" and name == (value or acc.name)) or
              (role == "text" and value and name == value)):
            faults.append(f"{where}: a {role} named by its value \"{name}\"")
        # A control switched off for now (Remove with nothing removable) has nothing to do.
        if role in OPERATED and role != "text" and enabled(acc) and not actions(acc):
            faults.append(f"{where}: a {role} \"{name}\" without an action")
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), where, depth + 1)


def window(title, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for w in app():
            if w is not None and w.name == title and showing(w):
                return w
        time.sleep(0.2)
    return None


def walk_window(title):
    w = window(title)
    if w is None:
        faults.append(f"no window \"{title}\"")
        return
    walk(w, title)


def focused(acc):
    if acc is None:
        return None
    try:
        if acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc
    except Exception:
        return None
    for i in range(acc.childCount):
        f = focused(acc.getChildAtIndex(i))
        if f is not None:
            return f
    return None


def now_focused(title):
    """What has the focus, as the bus last told a screen reader (a list's item can keep saying
    it is focused after the focus has left), or else what says it is focused."""
    pump(0.3)
    if last_focus:
        return last_focus[-1]
    return focused(window(title))


def tab_to(title, name, limit=30):
    """Presses Tab until the control a screen reader calls `name` has the focus."""
    seen = []
    for _ in range(limit):
        f = now_focused(title)
        if f is not None and spoken_name(f) == name:
            return
        seen.append(spoken_name(f) if f is not None else "(nothing)")
        key("Tab")
    windows = [(w.name, w.getRoleName()) for w in app() if w is not None and showing(w)]
    sys.exit(f"FAIL: Tab never reached \"{name}\" in \"{title}\"; went through {seen}; "
             f"showing: {windows}")


def nodes(acc):
    if acc is None:
        return
    yield acc
    for i in range(acc.childCount):
        yield from nodes(acc.getChildAtIndex(i))


def value_label(title, caption=None, description=None):
    """The label of window `title` that the caption labels, or that has the description."""
    for node in nodes(window(title)):
        if node.getRoleName() != "label":
            continue
        if description is not None and node.description == description:
            return node
        if caption is not None:
            for relation in node.getRelationSet():
                if (relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and
                        relation.getTarget(0).name == caption):
                    return node
    return None


def clock_times():
    """The time as the clock shows it, a second either side."""
    now = time.time()
    return {time.strftime("%-I:%M:%S %p", time.localtime(now + d)) for d in (-1, 0, 1)}


def reads(title, expected, caption=None, description=None):
    """What a screen reader says for a value: the value (as the screen shows it), then what it
    is. `expected` is the text or a set of texts the label may show."""
    what = caption or description
    label = value_label(title, caption, description)
    if label is None:
        faults.append(f"{title}: no label is \"{what}\"")
        return None
    name = label.name or ""
    said.append(f"{title}: label \"{name}\" ({what})")
    allowed = expected if isinstance(expected, set) else {expected}
    if name not in allowed:
        faults.append(f"{title}: \"{what}\" reads \"{name}\", the screen shows {sorted(allowed)}")
    return label


def told_of(text, seconds=3):
    """Whether a screen reader was told a name changed to `text`."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        pump(0.2)
        if text in renamed:
            return True
    return False


def main():
    sound = sys.argv[2]
    # The windows a first run shows: the clock and the about window beside it.
    walk_window("Rousewick")
    reads("Rousewick", clock_times(), description="Time")
    reads("Rousewick", time.strftime("%-m/%-d/%y"), description="Date")
    walk_window("About Rousewick")
    subprocess.run(["xdotool", "search", "--name", "^About Rousewick$", "windowfocus"],
                   check=False)
    key("Escape")

    # The clock brought forward from the command line, then its menu from the keyboard.
    show_clock()
    last_focus.clear()
    key("Menu")
    pump(1.5)
    item = next((f for f in reversed(last_focus) if f.getRoleName() == "menu item"), None)
    if item is None:
        sys.exit("FAIL: the menu key did not open the clock's menu with an entry chosen")
    said.append(f"the menu key: the focus is on menu item \"{item.name}\"")
    if item.name != "Font":
        faults.append(f"the clock's menu opened on \"{item.name}\", not on its first entry")
    menu = item.parent
    walk(menu, "clock menu")
    key("Down", "Return")  # Font is chosen; one down is Settings
    if window("Alarm Setup") is None:
        sys.exit("FAIL: Settings did not open Alarm Setup")
    # The time is there as the window appears, not at the clock's next tick.
    reads("Alarm Setup", clock_times(), caption="Clock Time :")
    walk_window("Alarm Setup")
    reads("Alarm Setup", "None", caption="Alarm Time :")

    tab_to("Alarm Setup", "Alarm time to set")
    key("ctrl+a")
    typed("7:15")
    renamed.clear()
    key("Return")  # in the time box, Enter sets the alarm
    reads("Alarm Setup", "7:15:00 AM", caption="Alarm Time :")
    if not told_of("7:15:00 AM"):
        faults.append("no name change was told for the alarm time set")
    tab_to("Alarm Setup", "Select Sound")
    key("Return")
    dialog = None
    for _ in range(50):
        dialog = next((w for w in app() if w is not None and
                       w.name == "Select Audio File for AlarmSound" and showing(w)), None)
        if dialog:
            break
        time.sleep(0.2)
    if dialog is None:
        sys.exit("FAIL: Select Sound did not open the file dialog")
    time.sleep(0.5)
    typed(sound)
    renamed.clear()
    key("Return")
    time.sleep(0.5)
    reads("Alarm Setup", sound.rsplit("/", 1)[-1], caption="Alarm Sound :")
    if not told_of(sound.rsplit("/", 1)[-1]):
        faults.append("no name change was told for the sound chosen")

    # The update window, from its button, and closed with Esc.
    tab_to("Alarm Setup", "Check for Update")
    key("Return")
    walk_window("Rousewick Updater")
    # Its own "Check for Update" against the local server.
    tab_to("Rousewick Updater", "Check for Update")
    key("Return")
    deadline = time.time() + 20
    while time.time() < deadline and value_label("Rousewick Updater",
                                                 description="Update status") is None:
        time.sleep(0.2)
    deadline = time.time() + 20
    while time.time() < deadline and (value_label("Rousewick Updater", description="Update status")
                                      .name == "Checking for Updates"):
        time.sleep(0.2)
    reads("Rousewick Updater", "1.1.0", caption="Latest Version is")
    reads("Rousewick Updater", "No Updates Available", description="Update status")
    walk_window("Rousewick Updater")
    key("Escape")
    time.sleep(0.5)
    if window("Rousewick Updater", timeout=1) is not None:
        faults.append("Esc did not close the update window")
    # What a window manager does when a window closes: the one below takes the focus again.
    subprocess.run(["xdotool", "search", "--name", "^Alarm Setup$", "windowfocus"], check=False)

    tab_to("Alarm Setup", "Accept Settings")
    key("Return")

    # The font dialog: the clock's first menu entry.
    show_clock()
    key("shift+F10")
    time.sleep(0.5)
    key("Return")
    walk_window("Font")
    # Esc cancels the window (it never empties it), and Enter presses OK.
    key("Escape")
    if window("Font", timeout=1) is not None:
        faults.append("Esc did not close the Font window")
    show_clock()
    key("shift+F10")
    time.sleep(0.5)
    key("Return")
    if window("Font") is None:
        sys.exit("FAIL: the clock's menu did not open the Font window again")
    focus = None
    for _ in range(50):
        focus = focused(window("Font"))
        if focus is not None:
            break
        time.sleep(0.1)
    said.append(f"Font: the keys start in {focus.getRoleName() if focus else None} "
                f"\"{spoken_name(focus) if focus else ''}\"")
    key("Return")
    if window("Font", timeout=1) is not None:
        faults.append("Enter did not close the Font window")

    # "Rousewick Alarms", with the keyboard alone: a work-day alarm added, labelled, switched
    # off and on, and removed; what a screen reader reads of the list follows each step.
    subprocess.run([PROGRAM, "--alarms"], check=True)
    title = "Rousewick Alarms"
    if window(title) is None:
        sys.exit("FAIL: --alarms did not open the Alarms window")
    # What a window manager does with a window that asks for the focus.
    subprocess.run(["xdotool", "search", "--name", f"^{title}$", "windowfocus"], check=False)
    walk_window(title)

    def rows():
        for node in nodes(window(title)):
            if node.getRoleName() == "list":
                return [node.getChildAtIndex(i).name for i in range(node.childCount)]
        return []

    def row_is(expected):
        deadline = time.time() + 3
        while time.time() < deadline and expected not in rows():
            time.sleep(0.2)
        if expected not in rows():
            faults.append(f"{title}: no row \"{expected}\" in {rows()}")

    tab_to(title, "Add Alarm")
    key("space")
    tab_to(title, "Alarm time to set")
    key("ctrl+a")
    typed("6:30")
    key("Return")
    tab_to(title, "Label")
    typed("Work")
    key("Tab")
    row_is("6:30:00 AM   Mon\u2013Fri   Work   On")
    tab_to(title, "On")
    key("space")
    row_is("6:30:00 AM   Mon\u2013Fri   Work   Off")
    key("space")
    row_is("6:30:00 AM   Mon\u2013Fri   Work   On")
    said.append(f"{title}: the list reads {rows()}")
    tab_to(title, "Remove Alarm")
    key("space")
    deadline = time.time() + 3
    while time.time() < deadline and len(rows()) != 1:
        time.sleep(0.2)
    if len(rows()) != 1:
        faults.append(f"{title}: Remove Alarm left {rows()}")
    key("Escape")
    if window(title, timeout=1) is not None:
        faults.append("Esc did not close the Alarms window")

    print("\n".join(said))
    if faults:
        print("\n".join("FAULT: " + f for f in faults))
        sys.exit(1)


if __name__ == "__main__":
    main()
