#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a night does to the alarm, for real: the program under Xvfb with a PulseAudio null sink,
# its wall clock started by faketime 135 s before 7:00:00 AM.
#  1. The output is muted: two minutes ahead, the program says it will unmute it for the ring.
#  2. The program is stopped (SIGSTOP, as a suspended machine) before the alarm second and
#     resumed 2 minutes after it: it rings at once, late, instead of calling it missed.
#  3. The sound server is killed while the alarm rings: the program says so, and when a server
#     is back the alarm is heard again.
# Usage: night.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
lead=135

start_xvfb
start_pulse
pactl set-sink-mute e2e 1

program_started=$(date +%s.%N)
start_program_at "2026-12-14 06:57:$(printf %02d $((180 - lead)))" "$program"
set_alarm_in_setup "7:00:00 AM" 1
alarm_at=$(echo "$program_started + $lead" | bc)

# 1. The check two minutes ahead finds the muted output, and says what the alarm will do.
told() { grep -qF "$1" "$E2E_TMP/program.log"; }
wait_for 40 told "the alarm will unmute it while it rings" \
    || fail "no word about the muted output before the alarm"
grep -F "is muted" "$E2E_TMP/program.log"
pactl set-sink-mute e2e 0

# 2. Stopped 5 s before the alarm second, resumed 2 minutes after it.
sleep "$(echo "$alarm_at - $(date +%s.%N) - 5" | bc)"
kill -STOP "$PROGRAM_PID"
sleep "$(echo "$alarm_at - $(date +%s.%N) + 120" | bc)"
start_recording "$E2E_TMP/late.raw"
kill -CONT "$PROGRAM_PID"
sleep 3
stop_recording
runs=$("$(dirname "$0")/analyse.py" --bridge 5 "$E2E_TMP/late.raw")
echo "after the resume: $runs"
grep -q "^loud" <<<"$runs" || fail "no alarm after resuming 2 minutes late"
! told "missed the alarm" || fail "an alarm 2 minutes late was called missed"

# 3. The server goes away while the alarm rings, and comes back.
kill "$PULSE_PID"
wait_for 10 told "sound server went away" || fail "the lost sound server was not told"
sleep 3
start_pulse
start_recording "$E2E_TMP/back.raw"
sleep 8
stop_recording
runs=$("$(dirname "$0")/analyse.py" --bridge 5 "$E2E_TMP/back.raw")
echo "after the server came back: $runs"
grep -q "^loud" <<<"$runs" || fail "the alarm was not heard again when the server came back"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "PASS: muted output told ahead (to be unmuted), rang 2 minutes late after a stop, heard again after a server restart"
