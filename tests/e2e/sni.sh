#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon on a StatusNotifierItem host (KDE Plasma, GNOME's AppIndicator extension, most
# panels), against a real host of the protocol on a private session bus: the item registers
# with the tip "Double Click to Show Clock" and the icon, one activation (a single click in such
# a panel) brings a hidden clock back, and the item's menu holds the tray menu's entries, whose
# "&Exit" ends the program and saves.
# Usage: sni.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
host="/usr/bin/python3 $(dirname "$0")/sni_host.py"

start_xvfb
start_session_bus
$host serve "$E2E_TMP/items" >"$E2E_TMP/host.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 5 bash -c "dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher | grep -q true" \
    || { cat "$E2E_TMP/host.log" >&2; fail "the host did not start"; }

start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock; saw: $(program_windows)"
wait_for 10 test -s "$E2E_TMP/items" || { cat "$E2E_TMP/host.log" >&2; fail "no item registered with the watcher"; }
item=$(head -1 "$E2E_TMP/items")
echo "item: $item"
field() { /usr/bin/python3 -c "import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])" "$item" "$1"; }
service=$(field service)
# The tip, then the next alarm (none is set here).
[ "$(field tooltip_title)" = "$(printf 'Double Click to Show Clock\nNo alarm is set.')" ] \
    || fail "tooltip: $(field tooltip_title)"
[ "$(field title | tr A-Z a-z)" = rousewick ] || fail "title: $(field title)"
[ -n "$(field icon_name)" ] || [ "$(field icon_pixmaps)" != "[]" ] || fail "the item has no icon"

# The item's menu is the tray menu.
labels=$($host menu "$service" | tr '\n' '|')
[ "$labels" = "_Show Clock|Alarms...|_About|_Exit|" ] || fail "the item's menu reads $labels"

# Hide the clock with "Minimize to Tray" (the fifth entry of its own menu) ...
pick_from_clock_menu 5
wait_for 5 lacks_window "242x139+0+0" || fail "Minimize to Tray did not hide the clock"
# ... and one activation of the item brings it back.
$host activate "$service" || fail "Activate failed"
wait_for 5 has_window "242x139+0+0" || fail "activating the item did not show the clock: $(program_windows)"

# "&Exit" from the item's menu: the program saves and ends with 0.
$host click "$service" "_Exit" || fail "the menu's Exit could not be clicked"
wait_for 10 bash -c "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "Exit from the item's menu did not end the program"
status=0; wait "$PROGRAM_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with $status"
grep -qF '"TopMost"="False"' "$XDG_CONFIG_HOME/rousewick/registry.reg" || fail "Exit did not save"
echo "PASS: StatusNotifierItem registered with its tip and icon; Activate shows the clock; the item's menu is the tray menu and its Exit saves"
