#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole alarm, for real: the program under Xvfb with a PulseAudio null sink, its wall clock
# started by faketime 40 s before 7:00:00 AM. The alarm is set through the set-up window; the
# recorded monitor must carry the alarm sound from the alarm second on, Space must pause it,
# the end of a one-minute snooze must bring it back, and Esc must silence it.
# Usage: alarm.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
lead=40

start_xvfb
start_pulse
recording_started=$(date +%s.%N)
start_recording "$E2E_TMP/rec.raw"

program_started=$(date +%s.%N)
start_program_at "2026-12-14 06:59:$((60 - lead))" "$program"

set_alarm_in_setup "7:00:00 AM" 1
clock=$(window_id "242x139+0+0")

hive="$XDG_CONFIG_HOME/rousewick/registry.reg"
grep -qF '"AlarmTime"="7:00:00 AM"' "$hive" || fail "the alarm time was not saved: $(grep Alarm "$hive")"
grep -qF '"SleepTimer"="1"' "$hive" || fail "the sleep interval was not saved"

# Wait for the alarm, let it ring 4 s, snooze with Space.
alarm_at=$(echo "$program_started + $lead" | bc)
now=$(date +%s.%N)
[ "$(echo "$now < $alarm_at - 2" | bc)" = 1 ] || fail "setting the alarm took too long"
sleep "$(echo "$alarm_at - $now + 4" | bc)"
xdotool windowfocus --sync "$clock" 2>/dev/null || true
xdotool mousemove --sync 120 70 key space
snoozed_at=$(date +%s.%N)
# The snooze lasts one minute of wall-clock time; let the sound come back, then Esc.
sleep 66
xdotool windowfocus --sync "$clock" 2>/dev/null || true
xdotool mousemove --sync 120 70 key Escape
sleep 4
kill -0 "$PROGRAM_PID" || fail "the program ended"

stop_recording
# The gaps between two repetitions (up to the 2 s replay check plus the sound's own pauses and
# some jitter) are part of the ringing; the snooze's minute and the silence after Esc are not.
runs=$("$(dirname "$0")/analyse.py" --bridge 5 "$E2E_TMP/rec.raw")
echo "$runs"
read -r -a kinds <<<"$(awk '{printf "%s ", $1}' <<<"$runs")"
read -r -a lengths <<<"$(awk '{printf "%s ", $2}' <<<"$runs")"
[ "${kinds[*]}" = "lead loud quiet loud quiet" ] || fail "expected silence, alarm, snooze, alarm, silence; got ${kinds[*]}"

expected_lead=$(echo "$alarm_at - $recording_started" | bc)
late=$(echo "${lengths[0]} - $expected_lead" | bc)
echo "alarm second at ${expected_lead} s into the recording; sound began ${late} s after it"
[ "$(echo "$late > -0.3 && $late < 1.0" | bc)" = 1 ] || fail "the alarm sounded ${late} s off its second"
expected_ring=$(echo "$snoozed_at - $alarm_at" | bc)
# Space may fall between two repetitions, so the sound can have stopped before it, and after
# the snooze the replay check brings it back within its 2 s.
[ "$(echo "${lengths[1]} > 2 && ${lengths[1]} < $expected_ring + 0.5" | bc)" = 1 ] \
    || fail "it rang ${lengths[1]} s before the snooze, expected up to $expected_ring"
[ "$(echo "${lengths[2]} > 59 && ${lengths[2]} < 64.5" | bc)" = 1 ] \
    || fail "the snooze lasted ${lengths[2]} s, expected 60"
[ "$(echo "${lengths[4]} > 3" | bc)" = 1 ] || fail "Esc did not silence it"
echo "PASS: rang ${late} s after the alarm second, snoozed ${lengths[2]} s, silenced by Esc"
