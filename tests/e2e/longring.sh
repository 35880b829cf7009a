#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An alarm that nobody stops, with a sound of 0.05 s that the one-second rule starts again every
# second: the real program under Xvfb against a PulseAudio null sink rings for SECONDS seconds,
# and the streams it holds on the server are counted every ten: the count stays flat (one
# stream, at most one more being given back), the alarm is heard to the end, and Esc leaves none.
# Usage: longring.sh PROGRAM MAKE_SOUND SECONDS
source "$(dirname "$0")/lib.sh"
program=$1
make_sound=$2
duration=$3

start_xvfb
start_pulse
"$make_sound" tone "$E2E_TMP/blip.wav" 1000 0.05 || fail "could not write the sound"
write_settings SettingsMain AlarmTime="7:00:00 AM" AlarmSound="$E2E_TMP/blip.wav"
start_program_at "2026-12-14 06:59:45" "$program"
streams() { pactl list short sink-inputs | wc -l; }
wait_for 30 eval '[ "$(streams)" -ge 1 ]' || fail "the alarm did not ring"
started=$SECONDS
most=0
counts=()
while [ $((SECONDS - started)) -lt "$duration" ]; do
    sleep 10
    n=$(streams)
    counts+=("$n")
    [ "$n" -gt "$most" ] && most=$n
    [ "$n" -le 2 ] || fail "$n streams on the server after $((SECONDS - started)) s of ringing: ${counts[*]}"
done
echo "streams every 10 s over $duration s: ${counts[*]} (most $most)"
start_recording "$E2E_TMP/end.raw"
sleep 3
stop_recording
runs=$("$(dirname "$0")/analyse.py" --bridge 1.1 "$E2E_TMP/end.raw")
grep -q "^loud" <<<"$runs" || fail "the alarm was not heard after $duration s: $runs"
clock=$(window_id "242x139+0+0")
xdotool windowfocus --sync "$clock" key Escape
wait_for 5 eval '[ "$(streams)" = 0 ]' || fail "$(streams) streams left after Esc"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "PASS: rang a 0.05 s sound for $duration s with at most $most streams on the server, none after Esc"
