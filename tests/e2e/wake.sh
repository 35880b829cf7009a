#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Waking a suspended computer for the alarm. This machine has no real-time clock, so the timer
# cannot wake anything here; what can be tested honestly is:
#  1. the helper's contract, with an ordinary clock in place of the waking one: it ends at the
#     instant, a new instant replaces the old, closed input ends it, a bad line is refused
#     without ending it;
#  2. the program starting, re-arming and ending the helper as the alarm is armed (at start),
#     changed, disarmed, and as the program ends or is killed;
#  3. for real: the helper finds no real-time clock, and the user is told once, at Set Alarm.
# Usage: wake.sh PROGRAM HELPER
source "$(dirname "$0")/lib.sh"
program=$1
helper=$2

# 1. The helper on an ordinary clock, no lead.
mkfifo "$E2E_TMP/in"
run_helper() {
    "$helper" --clock realtime --lead 0 <"$E2E_TMP/in" >"$E2E_TMP/out" 2>&1 &
    HELPER_PID=$!
    E2E_PIDS+=($HELPER_PID)
    exec 3>"$E2E_TMP/in"
    wait_for 5 grep -qx ready "$E2E_TMP/out" || fail "the helper is not ready: $(cat "$E2E_TMP/out")"
}
ended_within() { wait_for "$1" bash -c "! kill -0 $HELPER_PID 2>/dev/null"; }

run_helper
started=$(date +%s.%N)
echo $(($(date +%s) + 2)) >&3
ended_within 5 || fail "the helper did not end at the instant"
grep -qx woke "$E2E_TMP/out" || fail "the helper did not say it woke: $(cat "$E2E_TMP/out")"
took=$(echo "$(date +%s.%N) - $started" | bc)
echo "1a. ended at the instant, after $took s"
exec 3>&-

run_helper
echo $(($(date +%s) + 100)) >&3
echo $(($(date +%s) + 2)) >&3
ended_within 5 || fail "a new instant did not replace the old one"
echo "1b. a new instant replaced the old: $(grep -c '^set' "$E2E_TMP/out") instants, woke at the second"
exec 3>&-

run_helper
echo "seven tomorrow" >&3
echo $(($(date +%s) + 100)) >&3
wait_for 5 grep -q '^set' "$E2E_TMP/out" || fail "no instant after a bad line: $(cat "$E2E_TMP/out")"
grep -qx 'refused: seven tomorrow' "$E2E_TMP/out" || fail "the bad line was not refused"
kill -0 "$HELPER_PID" || fail "a bad line ended the helper"
echo "1c. a bad line refused, the helper went on"
exec 3>&-
ended_within 2 || fail "closed input did not end the helper"
echo "1d. closed input ended it"

# 2. The program and its helper (on an ordinary clock).
start_xvfb
start_pulse
export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME/rousewick"
printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\SettingsMain]\r\n"AlarmTime"="7:00:00 AM"\r\n"ShowAbout"="NoShow"\r\n' \
    >"$XDG_CONFIG_HOME/rousewick/registry.reg"
unset LC_ALL LC_TIME
export LANG=en_US.UTF-8
next_instant() { # "7:00" -> the next such instant, seconds since the epoch
    local t
    t=$(date -d "$1 today" +%s)
    [ "$t" -gt "$(date +%s)" ] || t=$(date -d "$1 tomorrow" +%s)
    echo "$t"
}
helpers() { pgrep -f "rousewick-wake" -P "$1" || true; }
start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock"
wait_for 5 eval '[ -n "$(helpers $PROGRAM_PID)" ]' || fail "armed at start, but no helper runs"
expected=$(next_instant 07:00)
wait_for 5 grep -q "^rousewick-wake: set $expected $((expected - 60))$" "$E2E_TMP/program.log" \
    || fail "the helper was not told 7:00: $(grep rousewick-wake "$E2E_TMP/program.log")"
echo "2a. armed at start: the helper wakes the computer at $(date -d @$((expected - 60)))"

set_alarm_in_setup "8:15" 1
expected=$(next_instant 08:15)
wait_for 5 grep -q "^rousewick-wake: set $expected $((expected - 60))$" "$E2E_TMP/program.log" \
    || fail "the helper was not told the new time: $(grep rousewick-wake "$E2E_TMP/program.log")"
[ "$(helpers $PROGRAM_PID | wc -l)" = 1 ] || fail "more than one helper: $(helpers $PROGRAM_PID)"
echo "2b. the alarm changed to 8:15: the same helper was told"

# "Disable Alarm", in the set-up window opened again from the clock's menu.
pick_from_clock_menu 2
wait_for 5 xdotool search --onlyvisible --name "^Alarm Setup$" || fail "no set-up window"
setup=$(xdotool search --onlyvisible --name "^Alarm Setup$" | head -1)
xdotool mousemove --window "$setup" --sync 20 303 click 1
wait_for 5 eval '[ -z "$(helpers $PROGRAM_PID)" ]' || fail "disarmed, but the helper runs on"
echo "2c. disarmed: the helper ended"
xdotool mousemove --window "$setup" --sync 20 303 click 1
wait_for 5 eval '[ -n "$(helpers $PROGRAM_PID)" ]' || fail "armed again, but no helper"
xdotool mousemove --window "$setup" --sync 328 306 click 1
echo "2d. armed again: a helper runs"

gone() { ! kill -0 "$1" 2>/dev/null; }
helper_pid=$(helpers $PROGRAM_PID)
"$program" --quit || fail "--quit"
wait_for 10 gone "$PROGRAM_PID" || fail "the program did not end"
wait_for 5 gone "$helper_pid" || fail "the helper outlived the program"
echo "2e. the program ended: no helper left"

start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock after the restart"
wait_for 5 eval '[ -n "$(helpers $PROGRAM_PID)" ]' || fail "no helper after the restart"
helper_pid=$(helpers $PROGRAM_PID)
kill -9 "$PROGRAM_PID"
wait_for 5 gone "$helper_pid" || fail "the helper outlived the killed program"
echo "2f. the program killed (kill -9): no helper left"

# 3. For real: this machine has no real-time clock; the user is told once, at Set Alarm.
unset ROUSEWICK_WAKE_CLOCK
: >"$E2E_TMP/program.log"
start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock for the real helper"
set_alarm_in_setup "7:30" 1
told="Rousewick cannot wake this computer for the alarm"
wait_for 5 grep -q "^rousewick: $told" "$E2E_TMP/program.log" || fail "not told: $(cat "$E2E_TMP/program.log")"
grep "^rousewick: $told" "$E2E_TMP/program.log"
set_alarm_in_setup "7:45" 1
sleep 1
[ "$(grep -c "^rousewick: $told" "$E2E_TMP/program.log")" = 1 ] || fail "told more than once"
"$program" --quit || true
echo "PASS: the helper's contract, its life beside the program, and the message where it cannot wake"
