#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop notice of a ringing alarm, against a real notification service (dunst, on a
# session bus of the test's own, its action menu answered by a script of the test's) and the
# PulseAudio null sink, on a faked Tuesday:
#   7:00 Work   the notice: summary, body, urgency, actions; Snooze from it silences the sink and
#               the notice says until when; the alarm comes back; Stop from it silences the sink
#               and withdraws the notice. One notice all along, replaced.
#   8:00 Gym & Swim (rings 5 minutes, snoozes itself 3 times): the notice closed, the sound goes on;
#               three self-snoozes, then it stops, and one "Missed alarm" notice says so.
#   9:00 Pills  the program stopped from 8:55 to 9:20: one "Missed alarm" notice as it goes on.
#   Wed 7:00    the program not running from Tue 9:25 to Wed 7:30: one notice at the start, none
#               at the start after.
#   Wed 8:00    the program quits while it rings: the notice goes with it.
# Usage: notices.sh PROGRAM MAKE_SOUND
source "$(dirname "$0")/lib.sh"
program=$1
make_sound=$2

start_xvfb
start_pulse
start_session_bus
"$make_sound" tone "$E2E_TMP/tone.wav" 880 3 || fail "could not write the sound"

# dunst asks a menu program which action to take; ours takes the one named in $E2E_TMP/choice.
cat >"$E2E_TMP/pick.sh" <<PICK
#!/bin/bash
input=\$(cat)
printf '%s\n' "\$input" >>"$E2E_TMP/menu.log"
grep -m1 -F -- "\$(cat "$E2E_TMP/choice")" <<<"\$input"
PICK
chmod +x "$E2E_TMP/pick.sh"
start_dunst "[global]\n    dmenu = $E2E_TMP/pick.sh\n    markup = full\n[urgency_critical]\n    timeout = 0\n" \
    "type='method_call',interface='org.freedesktop.Notifications'"

export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME/rousewick"
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\SettingsMain]\r\n'
    printf '"AlarmTime"="7:00:00 AM"\r\n"AlarmSound"="%s"\r\n"SleepTimer"="1"\r\n' "$E2E_TMP/tone.wav"
    printf '"AlarmLabel"="Work"\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\Alarms\\1]\r\n'
    printf '"Enabled"="True"\r\n"Time"="08:00:00"\r\n"Days"="127"\r\n"Label"="Gym & Swim"\r\n'
    printf '"Sound"="%s"\r\n"SnoozeMinutes"="1"\r\n"RingMinutes"="5"\r\n"AutoSnoozes"="3"\r\n\r\n' \
        "$E2E_TMP/tone.wav"
    printf '[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\Alarms\\2]\r\n'
    printf '"Enabled"="True"\r\n"Time"="09:00:00"\r\n"Days"="127"\r\n"Label"="Pills"\r\n'
} >"$XDG_CONFIG_HOME/rousewick/registry.reg"

# The Notify calls so far, one per line: summary | body | actions | urgency.
posted() {
    /usr/bin/python3 - "$E2E_TMP/calls.log" <<'PY'
import re, sys
calls, call = [], None
for line in open(sys.argv[1], errors="replace"):
    if "member=Notify" in line:
        call = {"strings": [], "urgency": None, "in_hints": False}
        calls.append(call)
    elif "member=" in line:
        call = None
    elif call is not None:
        m = re.match(r'\s+string "(.*)', line)
        if m:
            call["strings"].append(m.group(1).rstrip('"'))
        m = re.search(r"byte (\d+)", line)
        if m and call["strings"] and call["strings"][-1] == "urgency":
            call["urgency"] = m.group(1)
        elif call["strings"] and not re.match(r"\s+(string|array|dict|variant|uint32|int32|byte|boolean|\)|\])", line):
            call["strings"][-1] += " " + line.strip().rstrip('"')
for c in calls:
    s = c["strings"]  # app, icon, summary, body, actions..., hint keys...
    print(f"{s[2]} | {s[3]} | {' '.join(s[4:])} | urgency {c['urgency']}")
PY
}
count_posted() { posted | grep -c -- "^$1 |" || true; }
displayed() { dunstctl count displayed; }
choose() {
    echo "$1" >"$E2E_TMP/choice"
    dunstctl context
}
# Records the sink for $1 seconds and prints "loud" or "quiet".
listen() {
    start_recording "$E2E_TMP/listen.raw"
    sleep "$1"
    stop_recording
    if "$(dirname "$0")/analyse.py" --bridge 1.1 "$E2E_TMP/listen.raw" | matches "^loud"; then
        echo loud
    else
        echo quiet
    fi
}

set_clock "$(epoch "2026-12-15 06:59:57")"
start_faked_program "$program"

# 7:00 Work
wait_for 15 eval '[ "$(count_posted Alarm)" -ge 1 ]' || fail "no notice when the alarm rang"
first=$(posted | grep -m1 "^Alarm |")
echo "posted: $first"
matches -F "| 7:00:00 AM Work The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it. |" <<<"$first" \
    || fail "the notice's body: $first"
matches -F "| default Show Clock snooze Snooze stop Stop desktop-entry" <<<"$first" || fail "the actions: $first"
matches -F "urgency 2" <<<"$first" || fail "not critical: $first"
# Never to expire (a service's own time would take Stop away while the alarm rings), and kept.
first_call() { awk '/member=Notify/ {n++} n == 1' "$E2E_TMP/calls.log"; }
[ "$(first_call | awk '/^ *int32 / {print $2; exit}')" = 0 ] || fail "the ringing notice may expire: $(first_call)"
first_call | matches -F '"resident"' || fail "the ringing notice is not resident: $(first_call)"
[ "$(displayed)" = 1 ] || fail "$(displayed) notices shown"
[ "$(listen 1)" = loud ] || fail "the alarm is not heard"
choose "#Snooze"
wait_for 5 eval 'posted | matches "^Alarm | 7:00:00 AM Work Snoozing until 7:01:"' \
    || fail "the notice does not say the alarm snoozes: $(posted | tail -1)"
[ "$(listen 1.5)" = quiet ] || fail "Snooze in the notice did not silence the sink"
set_clock "$(epoch "2026-12-15 07:01:30")"
wait_for 10 eval 'posted | tail -1 | matches "goes on ringing"' || fail "the alarm did not come back: $(posted | tail -1)"
[ "$(listen 1)" = loud ] || fail "the alarm is not heard after the snooze"
[ "$(displayed)" = 1 ] || fail "$(displayed) notices shown after the snooze: not replaced"
choose "#Stop"
wait_for 5 eval '[ "$(displayed)" = 0 ]' || fail "the notice stayed after Stop"
[ "$(listen 1.5)" = quiet ] || fail "Stop in the notice did not silence the sink"
echo "7:00: posted, snoozed and stopped from the notice; $(count_posted Alarm) posts, one notice"

# 8:00 Gym: closed, rings on; snoozes itself three times, then stops and says so.
set_clock "$(epoch "2026-12-15 07:59:58")"
# dunst reads a body as markup (markup = full, as its own default configuration has it): the
# label's "&" goes as text.
wait_for 15 eval 'posted | tail -1 | matches "^Alarm | 8:00:00 AM Gym &amp; Swim"' || fail "8:00 did not ring: $(posted | tail -1)"
dunstctl close
wait_for 5 eval '[ "$(displayed)" = 0 ]' || fail "the notice could not be closed"
[ "$(listen 2)" = loud ] || fail "closing the notice silenced the alarm"
t=$(epoch "2026-12-15 08:00:00")
for round in 1 2 3; do
    t=$((t + 5 * 60 + 2))
    set_clock "$t"
    wait_for 10 eval 'posted | tail -1 | matches "Snoozing until"' || fail "no self-snooze $round"
    [ "$(listen 1)" = quiet ] || fail "self-snooze $round is not quiet"
    t=$((t + 62))
    set_clock "$t"
    wait_for 10 eval 'posted | tail -1 | matches "goes on ringing"' || fail "not back after self-snooze $round"
done
set_clock $((t + 5 * 60 + 2))
wait_for 10 eval '[ "$(count_posted "Missed alarm")" = 1 ]' || fail "no missed notice after the last ring"
posted | grep "^Missed alarm |" | matches -F "| Tue 8:00:00 AM Gym &amp; Swim (rang 5 minutes, snoozed 3 times) |" \
    || fail "the missed notice: $(posted | grep '^Missed alarm')"
[ "$(listen 1.5)" = quiet ] || fail "the alarm rings on after its last snooze"
echo "8:00: closed and rang on; snoozed itself 3 times, stopped, one missed notice"

# 9:00 Pills: the program stopped across it.
set_clock "$(epoch "2026-12-15 08:55:00")"
sleep 2
kill -STOP "$PROGRAM_PID"
set_clock "$(epoch "2026-12-15 09:20:00")"
sleep 1
kill -CONT "$PROGRAM_PID"
wait_for 10 eval '[ "$(count_posted "Missed alarm")" = 2 ]' || fail "no missed notice after a stop"
posted | grep "^Missed alarm |" | tail -1 | matches -F "| Tue 9:00:00 AM Pills |" \
    || fail "the missed notice: $(posted | grep '^Missed alarm' | tail -1)"
sleep 4
[ "$(count_posted "Missed alarm")" = 2 ] || fail "the missed alarm was told twice"
echo "9:00: stopped across it: told once"

# Wednesday 7:00 while the program was not running.
set_clock "$(epoch "2026-12-15 09:25:00")"
sleep 2
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
set_clock "$(epoch "2026-12-16 07:30:00")"
start_faked_program "$program"
wait_for 10 eval '[ "$(count_posted "Missed alarm")" = 3 ]' || fail "no missed notice at the start"
posted | grep "^Missed alarm |" | tail -1 | matches -F "| Wed 7:00:00 AM Work |" \
    || fail "the missed notice: $(posted | grep '^Missed alarm' | tail -1)"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
start_faked_program "$program"
sleep 4
[ "$(count_posted "Missed alarm")" = 3 ] || fail "a missed alarm was told again at the next start"
echo "Wed 7:00: missed while not running: told once at the start"

# The program ends while an alarm rings: its notice goes with it.
dunstctl close-all
set_clock "$(epoch "2026-12-16 07:59:58")"
wait_for 15 eval '[ "$(displayed)" = 1 ]' || fail "8:00 on Wednesday did not ring"
"$program" --quit
wait "$PROGRAM_PID" 2>/dev/null || true
wait_for 5 eval '[ "$(displayed)" = 0 ]' || fail "the ringing notice outlived the program"
echo "Wed 8:00: the notice went with the program"
echo "PASS: notices posted, replaced, acted on and withdrawn; missed alarms told once each"
