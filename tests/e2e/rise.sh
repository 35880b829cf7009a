#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A gentle rise, measured at the PulseAudio null sink: an alarm that rises over RISE seconds
# rings, and the sink's level is printed every second (dB below the full level it reaches). It
# must start at -35 dB or lower, rise at every second, and be full within 5 % of the time after
# it. Snoozed with Space and back a minute later, it rises again from quiet.
# Usage: rise.sh PROGRAM MAKE_SOUND RISE
source "$(dirname "$0")/lib.sh"
program=$1
make_sound=$2
rise=$3

start_xvfb
start_pulse
# Long enough to last through both rises: its end, and the replay after it, is no part of this.
"$make_sound" tone "$E2E_TMP/tone.wav" 880 $((3 * rise + 90)) || fail "could not write the sound"
write_settings SettingsMain AlarmTime="7:00:00 AM" AlarmSound="$E2E_TMP/tone.wav" SleepTimer=1 \
    AlarmRiseSeconds="$rise"
set_clock "$(epoch "2026-12-14 06:59:50")"

# Prints the level of every second from the first sound on, in dB below the loudest second,
# and checks the rise; $1 names the ringing.
levels() {
    /usr/bin/python3 - "$1" "$2" "$rise" <<'PY'
import array, math, sys
name, path, rise = sys.argv[1], sys.argv[2], float(sys.argv[3])
rate = 44100
s = array.array("h"); s.frombytes(open(path, "rb").read())
win = rate // 20
rms = [math.sqrt(sum(x * x for x in s[i:i + win]) / win) for i in range(0, len(s) - win + 1, win)]
start = next((i for i, r in enumerate(rms) if r > 3), None)
if start is None:
    sys.exit(f"{name}: no sound at the sink")
secs = []
for i in range(start, len(rms) - 19, 20):
    chunk = rms[i:i + 20]
    secs.append(math.sqrt(sum(r * r for r in chunk) / len(chunk)))
full = max(secs)
db = [20 * math.log10(max(x, 1e-9) / full) for x in secs]
print(f"{name}: dB below full, every second: " + " ".join(f"{d:.1f}" for d in db))
problems = []
if db[0] > -35:
    problems.append(f"starts at {db[0]:.1f} dB")
whole = int(rise)
for i in range(1, whole):
    if db[i] <= db[i - 1]:
        problems.append(f"second {i + 1} is not louder than second {i}")
fine = rms[start:]
full_win = math.sqrt(sum(r * r for r in fine[-20:]) / 20)
reached = next(i for i, r in enumerate(fine) if r >= full_win * 10 ** (-0.5 / 20)) / 20
print(f"{name}: within 0.5 dB of full after {reached:.2f} s (rise {rise:.0f} s, limit {rise * 1.05:.2f} s)")
if reached > rise * 1.05:
    problems.append(f"full only after {reached:.2f} s")
if problems:
    sys.exit(f"{name}: " + "; ".join(problems))
PY
}

start_recording "$E2E_TMP/first.raw"
start_faked_program "$program"
sleep $((rise + 15))
stop_recording
levels "first ring" "$E2E_TMP/first.raw" || fail "the rise"
on_clock space
sleep 1
start_recording "$E2E_TMP/second.raw"
set_clock $(($(epoch "2026-12-14 07:00:00") + rise + 15 + 62))
sleep $((rise + 8))
stop_recording
levels "after the snooze" "$E2E_TMP/second.raw" || fail "the rise after the snooze"
echo "PASS: the alarm rose over $rise s, and again after a snooze"
