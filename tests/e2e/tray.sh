#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon, for real: with trayer as the notification area, the program's icon is in the
# tray, a right click on it opens its menu, "&Exit" ends the program, and the clock's position,
# dragged before, is where the next start puts it.
# Usage: tray.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

start_xvfb
start_tray
start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock; saw: $(program_windows)"

# The icon is a small window of ours embedded in trayer's panel.
tray_icon() { program_windows | awk -F'[x+]' '$1 <= 32 && $2 <= 32 && !n++ {print}'; }
has_tray_icon() { [ -n "$(tray_icon)" ]; }
wait_for 5 has_tray_icon || fail "no icon in the tray; saw: $(program_windows)"
icon=$(tray_icon)
echo "icon in the tray at $icon"
IFS='x+' read -r iw ih ix iy <<<"$icon"

# Drag the clock by its background (between the two lines) 200 pixels right and down.
xdotool mousemove --sync 120 64 mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --sync $((120 + step * 20)) $((64 + step * 20))
done
xdotool mouseup 1
wait_for 3 has_window "242x139+200+200" || fail "the drag did not move the clock: $(program_windows)"

# Right-click the icon: the tray menu opens at the pointer.
windows_before=$(program_windows | wc -l)
xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)) click 3
wait_for 3 bash -c "[ \$(xdotool search --onlyvisible --pid $PROGRAM_PID | wc -l) -gt $windows_before ]" \
    || fail "no tray menu opened: $(program_windows)"
xdotool key Up Return   # the last entry, "&Exit"
wait_for 5 bash -c "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "the program did not end"
status=0
wait "$PROGRAM_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

hive="$XDG_CONFIG_HOME/rousewick/registry.reg"
grep -A3 'SettingsClock]' "$hive" | matches -F '"Left"="3000"' || fail "clock Left not saved: $(grep -A3 'SettingsClock]' "$hive")"
grep -A3 'SettingsClock]' "$hive" | matches -F '"Top"="3000"' || fail "clock Top not saved"

# The next start finds no notification area; one that appears later gets the icon then.
kill "$TRAY_PID"; wait "$TRAY_PID" 2>/dev/null || true
start_program "$program"
wait_for 10 has_window "242x139+200+200" || fail "the clock did not come back at 200,200: $(program_windows)"
has_tray_icon && fail "an icon without a tray: $(program_windows)"
start_tray
wait_for 10 has_tray_icon || fail "no icon once the tray appeared; saw: $(program_windows)"
echo "PASS: icon in the tray, menu on right click, Exit saved the dragged position and the next start used it; a tray that came later got the icon"
