#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A fortnight of several alarms, for real: the program under Xvfb with a PulseAudio null sink, in
# Berlin's time zone (its clocks go back on Sunday 25 October), its wall clock moved from alarm
# to alarm by libfaketime's timestamp file. The alarms: "Work" at 6:30 on work days, "Market" at
# 9:00 on Saturdays, "Train" at 5:15 once (switched on on Tuesday evening, so it rings on the
# first Wednesday, then never again), and Alarm Setup's alarm at 7:45, switched off the first week
# and set on the second (after a restart in the middle). The train is switched on and Thursday's
# work alarm of the first week skipped in the Alarms window, with the keyboard alone. At each
# alarm time the sink is recorded: an alarm due rings on its second and goes on until Esc; one
# not due is silent. Every evening `rousewick --next` must name the next alarm. A line per day.
# Usage: fortnight.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
export TZ=Europe/Berlin
analyse="$(dirname "$0")/analyse.py"

# Checks the alarm time $1 (anything date(1) reads): with $2 = ring, the sound starts within a
# second of it and goes on until Esc 6 s later; with $2 = silent, nothing sounds.
LINE=()
at() {
    local alarm runs kinds lead late first_loud rec_started
    alarm=$(epoch "$1")
    set_clock $((alarm - 5))
    local real=$((alarm - CLOCK_OFFSET))
    rec_started=$(date +%s.%N)
    start_recording "$E2E_TMP/at.raw"
    if [ "$2" = ring ]; then
        sleep "$(echo "$real + 6 - $(date +%s.%N)" | bc)"
        on_clock Escape
        sleep "$(echo "$real + 8 - $(date +%s.%N)" | bc)"
    else
        sleep "$(echo "$real + 4 - $(date +%s.%N)" | bc)"
    fi
    stop_recording
    runs=$("$analyse" --bridge 3 "$E2E_TMP/at.raw") # the replay check looks every 2 s
    kinds=$(awk '{printf "%s ", $1}' <<<"$runs")
    local when
    when=$(date -d "@$alarm" +%H:%M)
    if [ "$2" = silent ]; then
        grep -q '^loud' <<<"$runs" && fail "$1: rang, but no alarm is due: $(echo $runs)"
        LINE+=("$when silent")
        return 0
    fi
    [ "$kinds" = "lead loud quiet " ] || fail "$1: expected one ring until Esc, got: $(echo $runs)"
    lead=$(awk '$1 == "lead" {print $2}' <<<"$runs")
    first_loud=$(awk '$1 == "loud" {print $2; exit}' <<<"$runs")
    late=$(echo "$rec_started + $lead - $real" | bc)
    [ "$(echo "$late >= -0.3 && $late <= 1.0" | bc)" = 1 ] \
        || fail "$1: the sound came $late s after the alarm second"
    [ "$(echo "$first_loud >= 4.5" | bc)" = 1 ] || fail "$1: it rang only $first_loud s"
    LINE+=("$when rang $(printf '%.1f' "$first_loud") s")
}
# The evening before: `rousewick --next` says what comes next.
evening() { # date, expected text
    # Half a minute in, so "in … min" (whole minutes, rounded up) reads the same a second or
    # two either way.
    set_clock "$(epoch "$1 21:00:30")"
    sleep 3
    local said
    said=$("$program" --next) || fail "--next failed"
    [ "$said" = "$2" ] || fail "$1 evening: --next said \"$said\", expected \"$2\""
    no_boxes
}
day_done() { # day name
    printf '%-16s %s\n' "$1" "$(IFS=';'; echo "${LINE[*]}" | sed 's/;/, /g')"
    LINE=()
}

start_xvfb
start_tray
start_pulse
write_settings SettingsMain AlarmTime=Disabled ShowAbout=NoShow
alarms="HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\Alarms"
{
    printf '\r\n[%s\\1]\r\n"Enabled"="True"\r\n"Time"="06:30:00"\r\n"Days"="31"\r\n"Label"="Work"\r\n' "$alarms"
    printf '\r\n[%s\\2]\r\n"Enabled"="True"\r\n"Time"="09:00:00"\r\n"Days"="32"\r\n"Label"="Market"\r\n' "$alarms"
    printf '\r\n[%s\\3]\r\n"Enabled"="False"\r\n"Time"="05:15:00"\r\n"Days"="0"\r\n"Label"="Train"\r\n' "$alarms"
} >>"$XDG_CONFIG_HOME/rousewick/registry.reg"

# Keys for the Alarms window, opened with rousewick --alarms at the instant $1: its list has the
# keys; $2… go to it, then Esc closes it.
in_alarms_window() {
    set_clock "$(epoch "$1")"
    shift
    "$program" --alarms || fail "--alarms"
    wait_for 5 xdotool search --onlyvisible --name "^Rousewick Alarms$" || fail "no Alarms window"
    local window
    window=$(xdotool search --onlyvisible --name "^Rousewick Alarms$" | head -1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.5
    xdotool key --delay 80 "$@" Escape
    wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Rousewick Alarms$'" \
        || fail "Esc did not close the Alarms window"
}
hive() { cat "$XDG_CONFIG_HOME/rousewick/registry.reg"; }

set_clock "$(epoch '2026-10-19 20:59:00')"
start_faked_program "$program"
evening 2026-10-19 "Tue 6:30:00 AM Work (in 9 h 30 min)"
at "2026-10-20 06:30" ring
day_done "Tue 20 Oct"
# Tuesday evening: the train switched on (the fourth row; "On" is three Tabs on, past "Add
# Alarm" and "Remove Alarm": "Skip Next" is off for an alarm that is off).
in_alarms_window "2026-10-20 20:00:00" Home Down Down Down Tab Tab Tab space
hive | tr -d '\r' | grep -A2 'Alarms\\3]' | matches -x '"Enabled"="True"' \
    || fail "the train was not switched on: $(hive | grep -A3 'Alarms\\3]')"
evening 2026-10-20 "Wed 5:15:00 AM Train (in 8 h 15 min)"
at "2026-10-21 05:15" ring
at "2026-10-21 06:30" ring
day_done "Wed 21 Oct"
# Wednesday evening: Thursday's work alarm skipped (the second row, "Skip Next").
in_alarms_window "2026-10-21 20:00:00" Home Down Tab Tab Tab space
hive | matches -F '"SkipDate"="2026-10-22"' || fail "Thursday was not skipped: $(hive | grep -A8 'Alarms\\1]')"
evening 2026-10-21 "Fri 6:30:00 AM Work (in 1 d 9 h)"
at "2026-10-22 05:15" silent # once: it went
at "2026-10-22 06:30" silent
day_done "Thu 22 Oct"
evening 2026-10-22 "Fri 6:30:00 AM Work (in 9 h 30 min)"
at "2026-10-23 06:30" ring
day_done "Fri 23 Oct"
evening 2026-10-23 "Sat 9:00:00 AM Market (in 12 h 0 min)"
at "2026-10-24 06:30" silent
at "2026-10-24 09:00" ring
day_done "Sat 24 Oct"
evening 2026-10-24 "Mon 6:30:00 AM Work (in 1 d 10 h)"
at "2026-10-25 06:30" silent
at "2026-10-25 09:00" silent
day_done "Sun 25 Oct"

# Sunday evening: a restart, and Alarm Setup's alarm set for 7:45.
"$program" --quit || fail "--quit"
wait_for 10 bash -c "! kill -0 $PROGRAM_PID" || fail "the program did not end"
set_clock "$(epoch '2026-10-25 20:00:00')"
start_faked_program "$program"
set_alarm_in_setup "7:45" 10
evening 2026-10-25 "Mon 6:30:00 AM Work (in 9 h 30 min)"
for d in 26 27 28 29 30; do
    at "2026-10-$d 06:30" ring
    at "2026-10-$d 07:45" ring
    day_done "$(date -d 2026-10-$d '+%a %d %b')"
    [ "$d" = 30 ] || evening "2026-10-$d" "$(date -d "2026-10-$d + 1 day" +%a) 6:30:00 AM Work (in 9 h 30 min)"
done
evening 2026-10-30 "Sat 7:45:00 AM (in 10 h 45 min)"
at "2026-10-31 06:30" silent
at "2026-10-31 07:45" ring
at "2026-10-31 09:00" ring
day_done "Sat 31 Oct"
evening 2026-10-31 "Sun 7:45:00 AM (in 10 h 45 min)"
at "2026-11-01 07:45" ring
at "2026-11-01 09:00" silent
day_done "Sun 01 Nov"
no_boxes
kill -0 "$PROGRAM_PID" || fail "the program ended"
"$program" --quit || fail "--quit"
wait_for 10 bash -c "! kill -0 $PROGRAM_PID" || fail "the program did not end"
# Without a running program --next reads the settings file.
libfaketime=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 | head -1)
said=$(env LANG=en_US.UTF-8 LD_PRELOAD="$libfaketime" FAKETIME="@2026-11-01 21:00:30" \
    "$program" --next) || fail "--next without a program failed"
[ "$said" = "Mon 6:30:00 AM Work (in 9 h 30 min)" ] || fail "--next without a program said \"$said\""
echo "Sun 01 Nov evening, no program running: --next says \"$said\""
echo "PASS: a fortnight of four alarms: each rang on its days only and until Esc, the skip and the once held, --next said the next one every evening"
