#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Waking a suspended computer for the alarm. This machine has no real-time clock, so the timer
# cannot wake anything here; what can be tested honestly is:
#  1. the helper's contract, with an ordinary clock in place of the waking one: it ends at the
#     instant, a new instant replaces the old, closed input ends it, a bad line is refused
#     without ending it;
#  2. the program starting, re-arming and ending the helper as the alarm is armed (at start),
#     changed, disarmed, and as the program ends or is killed;
#  3. with a logind of our own: the delay lock before sleep is let go only once the helper has
#     the instant;
#  4. with a logind that never answers: nothing waits for it;
#  5. for real: the program finds at once that it cannot wake this machine and says so once,
#     in a line, not a box.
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
echo $(($(date +%s) + 8)) >&3
ended_within 11 || fail "the helper did not end at the instant"
grep -qx woke "$E2E_TMP/out" || fail "the helper did not say it woke: $(cat "$E2E_TMP/out")"
took=$(echo "$(date +%s.%N) - $started" | bc)
[ "$(echo "$took >= 7" | bc)" = 1 ] || fail "the helper ended before the instant, after $took s"
echo "1a. ended at the instant, after $took s"
exec 3>&-

run_helper
echo $(($(date +%s) + 100)) >&3
echo $(($(date +%s) + 8)) >&3
ended_within 11 || fail "a new instant did not replace the old one"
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
write_settings SettingsMain AlarmTime="7:00:00 AM" ShowAbout=NoShow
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

# 3. Going to sleep, with logind on a bus of our own: the delay lock is let go only once the
#    helper has the new instant (here a new helper, the old one having ended).
logind_bus() { # MODE: a bus and a logind on it, which the program takes for the system's
    local address_file="$E2E_TMP/sysbus.address"
    rm -f "$address_file" "$E2E_TMP/logind.log"
    dbus-daemon --session --nofork --print-address=3 --address="unix:path=$E2E_TMP/sysbus-$1" \
        3>"$address_file" >>"$E2E_TMP/dbus.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 5 test -s "$address_file" || fail "no bus for logind"
    export DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$address_file")
    DBUS_SESSION_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS /usr/bin/python3 \
        "$(dirname "$0")/fake_logind.py" "$1" "$E2E_TMP/logind.log" "$E2E_TMP/program.log" &
    LOGIND_PID=$!
    E2E_PIDS+=($LOGIND_PID)
    wait_for 5 grep -q ready "$E2E_TMP/logind.log" || fail "the fake logind did not start"
}
logind_bus answer
: >"$E2E_TMP/program.log"
start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock with logind"
wait_for 5 grep -q "inhibit taken" "$E2E_TMP/logind.log" || fail "no delay lock taken while armed"
wait_for 5 eval '[ -n "$(helpers $PROGRAM_PID)" ]' || fail "no helper with logind"
kill "$(helpers $PROGRAM_PID)"
wait_for 5 eval '[ -z "$(helpers $PROGRAM_PID)" ]' || fail "the helper did not end"
sets=$(grep -c "^rousewick-wake: set " "$E2E_TMP/program.log")
kill -USR1 "$LOGIND_PID"
wait_for 5 grep -q "lock let go" "$E2E_TMP/logind.log" || fail "the lock was never let go: $(cat "$E2E_TMP/logind.log")"
grep -q "lock let go with $((sets + 1)) wake sets" "$E2E_TMP/logind.log" \
    || fail "the lock was let go before the helper had the instant: $(cat "$E2E_TMP/logind.log")"
kill -USR2 "$LOGIND_PID"
wait_for 5 eval '[ "$(grep -c "inhibit taken" "$E2E_TMP/logind.log")" = 2 ]' || fail "no lock after the resume"
echo "3a. going to sleep: the lock was let go once the new helper had the instant; taken again at resume"
"$program" --quit || true
wait_for 10 gone "$PROGRAM_PID" || fail "the program did not end"
kill "$LOGIND_PID"

# 4. A logind that never answers holds nothing up: the clock answers at once while the lock is
#    asked for, and as the alarm is set again and again.
logind_bus stuck
: >"$E2E_TMP/program.log"
start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock with a stuck logind"
wait_for 5 grep -q "inhibit asked" "$E2E_TMP/logind.log" || fail "the lock was not asked for"
set_alarm_in_setup "9:15" 1
set_alarm_in_setup "9:30" 1
started=$(date +%s.%N)
timeout 10 "$program" --show || fail "the clock did not answer with logind stuck"
took=$(echo "$(date +%s.%N) - $started" | bc)
[ "$(echo "$took < 3" | bc)" = 1 ] || fail "the clock took $took s to answer with logind stuck"
echo "4. logind stuck: the alarm set twice, the clock answered in $took s; asked $(grep -c "inhibit asked" "$E2E_TMP/logind.log") time(s)"
"$program" --quit || true
wait_for 10 gone "$PROGRAM_PID" || fail "the program did not end"
kill "$LOGIND_PID"
unset DBUS_SYSTEM_BUS_ADDRESS

# 5. For real: this machine cannot wake (no seat session, no real-time clock). The program says so
#    once, as it starts, in a line of Alarm Setup and the tray's tip: no box pops up at Set Alarm.
unset ROUSEWICK_WAKE_CLOCK
: >"$E2E_TMP/program.log"
start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock for the real helper"
told="Cannot wake this computer from sleep"
wait_for 5 grep -q "^rousewick: $told" "$E2E_TMP/program.log" || fail "not told: $(cat "$E2E_TMP/program.log")"
grep "^rousewick: $told" "$E2E_TMP/program.log"
windows=$(program_windows | wc -l)
set_alarm_in_setup "7:30" 1
set_alarm_in_setup "7:45" 1
sleep 1
[ "$(program_windows | wc -l)" = "$windows" ] || fail "a window popped up at Set Alarm: $(program_windows)"
[ "$(grep -c "^rousewick: $told" "$E2E_TMP/program.log")" = 1 ] || fail "told more than once"
[ -z "$(helpers $PROGRAM_PID)" ] || fail "a helper was started on a machine that cannot wake"
"$program" --quit || true

# 6. The installed form, for real: a copy of the helper with cap_wake_alarm+ep, run by an
#    unprivileged user in a local seat session, sets its waking timer for an instant an hour
#    ahead, and holds that one capability and no other while it does. A private mount namespace
#    stands in for logind's files: the caller's cgroup names a session, the session's file says
#    it is on seat0, local and the user's, and an RTC entry says the machine has a clock to wake.
if [ "$(id -u)" -eq 0 ] && command -v setcap >/dev/null && command -v unshare >/dev/null; then
    installed="$E2E_TMP/installed"
    mkdir -m 755 "$installed"
    chmod 755 "$E2E_TMP"
    cp "$helper" "$installed/rousewick-wake"
    setcap cap_wake_alarm+ep "$installed/rousewick-wake"
    nobody=65534
    : >"$E2E_TMP/seat.out"
    chmod 666 "$E2E_TMP/seat.out"
    unshare --mount --propagation private bash -euc '
        tmp=$1 helper=$2 user=$3
        mkdir -p /run/systemd
        mount -t tmpfs seat /run/systemd
        mkdir /run/systemd/sessions
        printf "UID=%s\nUSER=nobody\nACTIVE=1\nSTATE=active\nREMOTE=0\nSEAT=seat0\nTYPE=x11\nCLASS=user\n" \
            "$user" >/run/systemd/sessions/e2e1
        mount -t tmpfs rtc /sys/class
        mkdir -p /sys/class/rtc/rtc0
        scope=/user.slice/user-$user.slice/session-e2e1.scope
        printf "0::%s\n1:name=systemd:%s\n" "$scope" "$scope" >"$tmp/cgroup"
        mount --bind "$tmp/cgroup" /proc/$$/cgroup
        # The helper is this shell'"'"'s child, as it is the program'"'"'s.
        (echo $(($(date +%s) + 3600)); sleep 10) |
            setpriv --reuid="$user" --regid="$user" --clear-groups --inh-caps=-all \
                "$helper" --lead 60 >"$tmp/seat.out" 2>&1 &
        for _ in $(seq 100); do grep -q "^set " "$tmp/seat.out" && break; sleep 0.05; done
        pid=$(pgrep -f "^$helper --lead 60" | head -1)
        [ -n "$pid" ] && grep -E "^Cap(Eff|Prm|Bnd)|^NoNewPrivs" /proc/$pid/status >>"$tmp/seat.out"
        kill "$pid" 2>/dev/null || true
    ' seat "$E2E_TMP" "$installed/rousewick-wake" "$nobody" || fail "the seat session could not be made"
    grep -q "^ready" "$E2E_TMP/seat.out" || fail "the installed helper is not ready: $(cat "$E2E_TMP/seat.out")"
    grep -q "^set " "$E2E_TMP/seat.out" || fail "the installed helper set no timer: $(cat "$E2E_TMP/seat.out")"
    # cap_wake_alarm is capability 35: bit 35 alone.
    grep -qP "^CapEff:\t0000000800000000$" "$E2E_TMP/seat.out" \
        || fail "the helper holds more or less than cap_wake_alarm: $(cat "$E2E_TMP/seat.out")"
    grep -qP "^CapPrm:\t0000000800000000$" "$E2E_TMP/seat.out" || fail "permitted: $(cat "$E2E_TMP/seat.out")"
    grep -qP "^NoNewPrivs:\t1$" "$E2E_TMP/seat.out" || fail "no-new-privileges is not set: $(cat "$E2E_TMP/seat.out")"
    echo "6. the installed helper as an unprivileged seat user: $(grep "^set " "$E2E_TMP/seat.out"), $(grep CapEff "$E2E_TMP/seat.out" | tr '\t' ' ')"
else
    echo "(6. skipped: the installed form needs root to give the capability and make the namespace)"
fi
echo "PASS: the helper's contract, its life beside the program, the lock let go in order, a stuck logind, the line where it cannot wake, and the installed helper setting its timer"
