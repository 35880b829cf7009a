#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One clock per user and display, and the command line that acts on it: a second start hands
# over and ends, --snooze/--shut-off/--show/--quit reach the running clock, nothing reaches it
# from another user, and another display gets a clock of its own. Without a notification area
# (no tray host here) "Minimize to Tray" leaves the clock in the taskbar instead of losing it.
# Usage: instance.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

use_private_runtime
start_xvfb

# Neither needs a display, nor a running clock.
[ "$(DISPLAY= "$program" --version)" = "Rousewick 1.1.0" ] || fail "--version"
DISPLAY= "$program" --help | matches -- '--shut-off' || fail "--help lacks --shut-off"
for option in --show --snooze --shut-off --quit; do
    status=0
    message=$("$program" "$option" 2>&1) || status=$?
    [ "$status" -ne 0 ] || fail "$option succeeded with no clock running"
    grep -q "not running" <<<"$message" || fail "$option said: $message"
done
status=0; "$program" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status"

start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock; saw: $(program_windows)"
first=$PROGRAM_PID

# The rendezvous is private to this user.
folder="$XDG_RUNTIME_DIR/rousewick"
[ "$(stat -c %a "$folder")" = 700 ] || fail "rendezvous folder mode $(stat -c %a "$folder")"
socket=$(find "$folder" -type s | head -1)
[ -n "$socket" ] || fail "no socket in $folder"
[ "$(stat -c %U "$socket")" = "$(id -un)" ] || fail "socket owned by $(stat -c %U "$socket")"
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    status=0
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$program" --quit 2>/dev/null || status=$?
    [ "$status" -ne 0 ] || fail "another user's --quit was obeyed"
    kill -0 "$first" || fail "another user ended the clock"
fi

# A second start hands over and ends with 0; still one clock.
status=0
timeout 10 "$program" >>"$E2E_TMP/program.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status"
[ "$(our_programs "$program" | wc -l)" -eq 1 ] || fail "two clocks run: $(our_programs "$program")"
for option in --snooze --shut-off; do
    "$program" "$option" || fail "$option failed with the clock running"
done

# "Minimize to Tray" (the fifth entry) with no notification area keeps the clock reachable.
pick_from_clock_menu 5
# The command runs after the window effect's 200 ms: the clock asks to be iconic (with no window
# manager here nothing iconifies it), and what it asks of the taskbar is asked with it.
# Showing it in the taskbar again can make the clock a new X window.
minimised() {
    clock=$(window_id "242x139+0+0")
    [ -n "$clock" ] && xprop -id "$clock" WM_HINTS | matches "Initial state is Iconic"
}
wait_for 5 minimised || fail "Minimize to Tray did nothing"
xprop -id "$clock" _NET_WM_STATE | matches SKIP_TASKBAR && fail "the clock left the taskbar with no tray to come back from"
# Mapped still (no window manager here to iconify it) or iconic: never withdrawn.
map_state=$(xwininfo -id "$clock" | awk '/Map State/ {print $NF}')
[ "$map_state" = IsViewable ] || xprop -id "$clock" WM_STATE | matches Iconic \
    || fail "the clock was withdrawn with no tray to come back from ($map_state)"
"$program" --show || fail "--show failed"
wait_for 5 has_window "242x139+0+0" || fail "--show did not bring the clock: $(program_windows)"

# Another display, another clock.
outer_display=$DISPLAY
start_xvfb
second_display=$DISPLAY
"$program" >>"$E2E_TMP/program.log" 2>&1 &
other=$!
E2E_PIDS+=($other)
wait_for 10 bash -c "xdotool search --onlyvisible --pid $other | grep -q ." || fail "no clock on $second_display"
DISPLAY=$outer_display
kill -0 "$first" || fail "the first clock ended"
DISPLAY=$second_display "$program" --quit || fail "--quit on $second_display"
wait_for 10 bash -c "! kill -0 $other 2>/dev/null" || fail "--quit did not end the clock on $second_display"

# --quit runs Exit: the clock's settings are saved and the program ends with 0.
"$program" --quit || fail "--quit failed"
wait_for 10 bash -c "! kill -0 $first 2>/dev/null" || fail "--quit did not end the clock"
status=0; wait "$first" || status=$?
[ "$status" -eq 0 ] || fail "the clock ended with $status"
grep -qF '"TopMost"="False"' "$XDG_CONFIG_HOME/rousewick/registry.reg" || fail "settings not saved"
status=0; "$program" --show 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "--show after the end gave $status"
echo "PASS: one clock per user and display; --show/--snooze/--shut-off/--quit; another user refused; no tray keeps the clock in the taskbar"
