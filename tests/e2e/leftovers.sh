#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts on what a killed program leaves behind (its lock and socket): ten times, two starts at
# once must give one clock, and the start that loses hands over and ends with 0, never saying
# that no clock runs. A lock that names a living process of another program (its number used
# again) is no clock: commands say "not running" at once, and a start takes over.
# Usage: leftovers.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

use_private_runtime
export XDG_CONFIG_HOME="$E2E_TMP/config"
start_xvfb
clocks() { our_programs "$program" | wc -l; }

"$program" >>"$E2E_TMP/program.log" 2>&1 &
wait_for 10 eval '[ "$(clocks)" = 1 ]' || fail "no first clock"
sleep 2
kill -9 $(our_programs "$program")
wait_for 5 eval '[ "$(clocks)" = 0 ]' || fail "the clock did not die"
lock=$(find "$XDG_RUNTIME_DIR/rousewick" -name '*.lock' | head -1)
[ -n "$lock" ] || fail "the killed program left no lock"

for round in $(seq 1 10); do
    : >"$E2E_TMP/a.log"
    : >"$E2E_TMP/b.log"
    "$program" >"$E2E_TMP/a.log" 2>&1 &
    a=$!
    "$program" >"$E2E_TMP/b.log" 2>&1 &
    b=$!
    E2E_PIDS+=($a $b)
    # One of them ends (handed over), the other is the clock.
    wait_for 15 eval '! kill -0 $a 2>/dev/null || ! kill -0 $b 2>/dev/null' || fail "round $round: neither start ended"
    sleep 1
    if kill -0 "$a" 2>/dev/null; then clock=$a; loser=$b; else clock=$b; loser=$a; fi
    status=0
    wait "$loser" || status=$?
    kill -0 "$clock" 2>/dev/null || fail "round $round: no clock runs ($(cat "$E2E_TMP"/[ab].log))"
    [ "$status" = 0 ] || fail "round $round: the losing start ended with $status: $(cat "$E2E_TMP"/[ab].log)"
    ! grep -q "not running" "$E2E_TMP/a.log" "$E2E_TMP/b.log" || fail "round $round: a start said: $(cat "$E2E_TMP"/[ab].log)"
    [ "$(clocks)" = 1 ] || fail "round $round: $(clocks) clocks"
    kill -9 "$clock"
    wait "$clock" 2>/dev/null || true
done
echo "10 rounds of two starts on a killed program's leftovers: one clock each time, no false word"

# The lock names a process that lives, but is another program.
sleep 600 &
other=$!
E2E_PIDS+=($other)
printf '%s\nrousewick\n%s\n' "$other" "$(hostname)" >"$lock"
started=$(date +%s%N)
status=0
message=$("$program" --snooze 2>&1) || status=$?
took=$((($(date +%s%N) - started) / 1000000))
echo "--snooze on a lock naming 'sleep': status $status after $took ms: $message"
[ "$status" = 1 ] && grep -q "not running" <<<"$message" || fail "--snooze said: $message"
[ "$took" -lt 2000 ] || fail "--snooze took $took ms"
"$program" >>"$E2E_TMP/program.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 eval '[ "$(clocks)" = 1 ]' || fail "no clock started over a lock naming another program"
sleep 2
wait_for 10 test -e "$XDG_RUNTIME_DIR/rousewick-notice.png" || fail "no notice icon was written"
[ "$(stat -c %a "$XDG_RUNTIME_DIR/rousewick-notice.png")" = 600 ] \
    || fail "the notice's icon is not private: $(stat -c %a "$XDG_RUNTIME_DIR/rousewick-notice.png")"
"$program" --quit || fail "--quit did not reach the new clock"
wait_for 10 eval '[ "$(clocks)" = 0 ]' || fail "the clock did not end"
left=$(ls -A "$XDG_RUNTIME_DIR" | grep -v -x -e pulse -e 'pulse.*' -e bus -e 'dbus.*' || true)
[ -z "$left" ] || fail "the program left in its runtime folder: $left"
echo "PASS: leftovers of a killed program and a lock naming another program are told apart; the program's own leave with it"
