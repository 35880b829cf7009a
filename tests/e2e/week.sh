#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A week of real life with the alarm, for real: the program under Xvfb with a PulseAudio null
# sink, in Berlin's time zone, its wall clock moved from day to day by libfaketime's timestamp
# file while its monotonic clock stays real. Every day the alarm must ring on its second and go
# on ringing until it is silenced, a different way each day:
#   Mon 19 Oct  first run: the alarm typed as "7:00 am", the first run's sound "None"
#   Tue 20 Oct  Esc
#   Wed 21 Oct  after a restart, nothing pressed: Shut Off from the clock's menu
#   Thu 22 Oct  the day after a Shut Off it still repeats: rousewick --shut-off
#   Fri 23 Oct  Space snoozes for a minute, the sound comes back, Esc
#   Sat 24 Oct  the program is stopped across the alarm second and rings when it goes on; then
#               the alarm is typed as "2:30"
#   Sun 25 Oct  the autumn night: rings at the first 2:30 (summer time), not at the second
#   Mon 26 Oct  2:30 in winter time, Esc
# No message box may come up on any day. Prints, per day, when the first sound came (after the
# alarm second) and how long the sound went on.
# Usage: week.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
export TZ=Europe/Berlin
analyse="$(dirname "$0")/analyse.py"

shut_off_from_menu() { pick_from_clock_menu 7; } # "Shut Off Alarm"
# Sleeps until $1 seconds (may be negative or fractional) after the day's alarm second.
sleep_until() {
    local left
    left=$(echo "$ALARM_REAL + $1 - $(date +%s.%N)" | bc)
    [ "$(echo "$left > 0" | bc)" = 1 ] && sleep "$left"
    return 0
}

SUMMARY=()
# One day's alarm: the clock jumps to 8 s before the alarm instant $2 (anything date(1) reads),
# the null sink is recorded while the function $3 acts, and the recording is checked: the first
# sound within a second of $4 seconds after the alarm second, rung at least $5 s before any
# quiet, and the stretches as $6 lists them ("loud quiet" …).
day() {
    local name=$1 when=$2 actions=$3 expected_start=$4 min_ring=$5 pattern=$6
    local alarm rec_started runs kinds first_loud lead late
    alarm=$(epoch "$when")
    set_clock $((alarm - 8))
    ALARM_REAL=$((alarm - CLOCK_OFFSET))
    rec_started=$(date +%s.%N)
    start_recording "$E2E_TMP/$name.raw"
    "$actions"
    stop_recording
    runs=$("$analyse" --bridge 5 "$E2E_TMP/$name.raw")
    kinds=$(awk '{printf "%s ", $1}' <<<"$runs")
    [ "$kinds" = "lead $pattern " ] || fail "$name: expected lead $pattern, got: $(echo $runs)"
    lead=$(awk '$1 == "lead" {print $2}' <<<"$runs")
    first_loud=$(awk '$1 == "loud" {print $2; exit}' <<<"$runs")
    late=$(echo "$rec_started + $lead - $ALARM_REAL" | bc)
    [ "$(echo "$late >= $expected_start - 0.3 && $late <= $expected_start + 1.0" | bc)" = 1 ] \
        || fail "$name: the sound came $late s after the alarm second, expected $expected_start"
    [ "$(echo "$first_loud >= $min_ring" | bc)" = 1 ] \
        || fail "$name: it rang only $first_loud s, expected at least $min_ring (repeating)"
    no_boxes
    SUMMARY+=("$(printf '%-34s first sound %+.2f s after the alarm second, rang %s s%s' \
        "$name" "$late" "$first_loud" \
        "$(awk '$1 == "loud" {n++} n == 2 && $1 == "loud" {printf ", again %s s after the snooze", $2}' <<<"$runs")")")
    echo "${SUMMARY[-1]}"
}

start_xvfb
start_tray
start_pulse

# Monday evening, the first run: the alarm typed as a person types it, a one-minute snooze.
set_clock "$(epoch '2026-10-19 21:00:00')"
start_faked_program "$program"
set_alarm_in_setup "7:00 am" 1
hive="$XDG_CONFIG_HOME/rousewick/registry.reg"
grep -qF '"AlarmTime"="7:00:00 AM"' "$hive" || fail "the typed time was saved as: $(grep AlarmTime "$hive")"
grep -qF '"AlarmSound"="None"' "$hive" || fail "not the first run's sound: $(grep AlarmSound "$hive")"
no_boxes

tuesday() { sleep_until 8; on_clock Escape; sleep_until 11; }
day "Tue 20 Oct 7:00, Esc" "2026-10-20 07:00:00" tuesday 0 5 "loud quiet"

# A restart overnight: the alarm must be armed from the settings alone.
"$program" --quit || fail "--quit"
wait_for 10 bash -c "! kill -0 $PROGRAM_PID" || fail "the program did not end"
set_clock "$(epoch '2026-10-21 06:59:30')"
start_faked_program "$program"
wednesday() { sleep_until 8; shut_off_from_menu; sleep_until 11; }
day "Wed 21 Oct 7:00, restart, menu" "2026-10-21 07:00:00" wednesday 0 5 "loud quiet"

thursday() { sleep_until 8; "$program" --shut-off || fail "--shut-off"; sleep_until 11; }
day "Thu 22 Oct 7:00, --shut-off" "2026-10-22 07:00:00" thursday 0 5 "loud quiet"

friday() { sleep_until 5; on_clock space; sleep_until 71; on_clock Escape; sleep_until 74; }
day "Fri 23 Oct 7:00, snooze, Esc" "2026-10-23 07:00:00" friday 0 4 "loud quiet loud quiet"

saturday() {
    sleep_until -3
    kill -STOP "$PROGRAM_PID"
    sleep_until 20
    kill -CONT "$PROGRAM_PID"
    sleep_until 26
    on_clock Escape
    sleep_until 29
}
day "Sat 24 Oct 7:00, stopped to 7:00:20" "2026-10-24 07:00:00" saturday 20 5 "loud quiet"

set_alarm_in_setup "2:30" 1
grep -qF '"AlarmTime"="2:30:00 AM"' "$hive" || fail "the typed 2:30 was saved as: $(grep AlarmTime "$hive")"
no_boxes

sunday() { sleep_until 7; "$program" --shut-off || fail "--shut-off"; sleep_until 10; }
day "Sun 25 Oct 2:30 CEST, --shut-off" "2026-10-25 00:30:00 UTC" sunday 0 5 "loud quiet"

# The hour comes again in winter time: 2:30 CET must stay silent.
set_clock $(($(epoch '2026-10-25 01:30:00 UTC') - 8))
start_recording "$E2E_TMP/second-2-30.raw"
sleep 14
stop_recording
runs=$("$analyse" "$E2E_TMP/second-2-30.raw")
grep -q '^loud' <<<"$runs" && fail "it rang again at the second 2:30: $(echo $runs)"
no_boxes
SUMMARY+=("$(printf '%-34s silent' "Sun 25 Oct 2:30 CET (again)")")
echo "${SUMMARY[-1]}"

monday() { sleep_until 8; on_clock Escape; sleep_until 11; }
day "Mon 26 Oct 2:30 CET, Esc" "2026-10-26 02:30:00" monday 0 5 "loud quiet"

kill -0 "$PROGRAM_PID" || fail "the program ended"
"$program" --quit || fail "--quit"
echo "--- the week:"
printf '%s\n' "${SUMMARY[@]}"
echo "PASS: the alarm rang every day of the week on its second and until it was silenced"
