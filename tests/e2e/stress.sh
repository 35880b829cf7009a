#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens, plays and closes sounds at random moments, thousands of times, on the program's own
# media-control interpreter against a real PulseAudio server that is killed in the middle and
# started again: no order of events may crash the player or leak (run from the sanitizer build,
# where a leak or a fault ends it with a report), and no stream may be left on the server once
# every sound is closed.
# Usage: stress.sh MCI_STRESS MAKE_SOUND [ROUNDS]
source "$(dirname "$0")/lib.sh"
stress=$1
make_sound=$2
rounds=${3:-3000}

start_sound_server
echo "sound server: $(pactl info | sed -n 's/^Server Name: //p')"
# Sounds that end at once, under the one-second rule, of every kind, and one cut short.
"$make_sound" tone "$E2E_TMP/blip.wav" 1000 0.05
"$make_sound" tone "$E2E_TMP/half.wav" 880 0.5
"$make_sound" tone "$E2E_TMP/six.wav" 440 0.8 6
"$make_sound" tone "$E2E_TMP/tone.mp3" 660 0.7
"$make_sound" alarm "$E2E_TMP/alarm.wav"
head -c 5000 "$E2E_TMP/alarm.wav" >"$E2E_TMP/cut.wav"
: >"$E2E_TMP/empty.wav"
files=("$E2E_TMP"/{blip,half,six,alarm,cut,empty}.wav "$E2E_TMP/tone.mp3")

started=$SECONDS
streams() { pactl list short sink-inputs | wc -l; }
MCI_STRESS_HOLD_SECONDS=20 QT_QPA_PLATFORM=offscreen \
    "$stress" "$rounds" "${STRESS_SEED:-$RANDOM}" "${files[@]}" >"$E2E_TMP/stress.log" 2>&1 &
stress_pid=$!
# After the first thousand rounds the server goes away for two seconds, in the middle of
# whatever the player is doing.
[ "$rounds" -ge 2000 ] || fail "give at least 2000 rounds"
wait_for 600 grep -q "^1000 rounds" "$E2E_TMP/stress.log" \
    || { cat "$E2E_TMP/stress.log"; fail "the stress run stalled"; }
echo "the sound server is killed after $((SECONDS - started)) s, with $(streams) streams on it"
restart_sound_server 2
echo "a sound server is back"
wait_for 900 grep -q "^held" "$E2E_TMP/stress.log" \
    || { cat "$E2E_TMP/stress.log"; fail "the stress run did not come to its end"; }
# Every sound is closed: the server lets go of a deleted stream within moments.
wait_for 5 eval '[ "$(streams)" = 0 ]' || fail "$(streams) streams left on the sound server after every close"
echo "streams left on the server after every close: $(streams)"
status=0
wait "$stress_pid" || status=$?
cat "$E2E_TMP/stress.log"
[ "$status" = 0 ] || fail "the stress run ended with status $status"
grep -q "^rounds $rounds, .* crashes 0$" "$E2E_TMP/stress.log" || fail "the stress run did not finish"
! grep -q "Sanitizer" "$E2E_TMP/stress.log" || fail "a sanitizer report"
echo "PASS: $rounds rounds in $((SECONDS - started)) s, the server killed midway: no crash, no leak, no stream left"
