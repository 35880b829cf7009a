#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What ringing costs, side by side with paplay (the server's default buffering) playing the same
# sound on the same PulseAudio null sink: context switches a minute of the player's process, of
# its busiest thread and of the sound server, over the same length of time. Then the ringing
# again with four busy loops, recorded at the sink: its breaks of 10 ms or more.
# Usage: bench/ringing.sh [SECONDS]   (after ./test.sh or a build of the program)
# On PipeWire pw-play is measured too, and the graph's cycle each stream asked for is printed.
#        E2E_SOUND_SERVER=pipewire bench/ringing.sh   (PipeWire's PulseAudio service)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/lib.sh"
seconds=${1:-60}
cmake --build "$root/build" --target rousewick make_sound >/dev/null
start_xvfb
start_sound_server
"$root/build/make_sound" tone "$E2E_TMP/tone.wav" 880 $((2 * seconds + 30))

# Context switches of a process (every thread) and of its busiest thread.
switches() {
    local pid=$1 total=0 most=0 n t
    for t in /proc/"$pid"/task/*; do
        n=$(awk '/ctxt_switches/ {s += $2} END {print s + 0}' "$t/status" 2>/dev/null || echo 0)
        total=$((total + n))
        [ "$n" -gt "$most" ] && most=$n
    done
    echo "$total $most"
}
# The server: PulseAudio, or PipeWire's PulseAudio service and the daemon that mixes.
server_switches() {
    local pid total=0
    for pid in "$PULSE_PID" ${PIPEWIRE_PIDS[0]:-}; do
        total=$((total + $(switches "$pid" | cut -d' ' -f1)))
    done
    echo "$total"
}
# The graph's cycle each stream on PipeWire asked for (node.latency).
graph_latency() {
    [ "${E2E_SOUND_SERVER:-pulseaudio}" = pipewire ] || return 0
    pw-dump 2>/dev/null | /usr/bin/python3 -c '
import json, sys
for o in json.load(sys.stdin):
    props = (o.get("info") or {}).get("props") or {}
    if o.get("type", "").endswith(":Node") and "node.latency" in props:
        print("    %s asks node.latency %s" % (props.get("node.name", "?"), props["node.latency"]))
'
}
# Measures the process $2 for $seconds seconds and prints a line named $1.
measure() {
    local name=$1 pid=$2 before after threads0 server0 server1
    sleep 3 # past the start
    read -r before threads0 < <(switches "$pid")
    server0=$(server_switches)
    sleep "$seconds"
    read -r after threads1 < <(switches "$pid")
    server1=$(server_switches)
    graph_latency
    printf '%-28s process %6d/min   busiest thread %6d/min   server %6d/min\n' "$name" \
        $(((after - before) * 60 / seconds)) $(((threads1 - threads0) * 60 / seconds)) \
        $(((server1 - server0) * 60 / seconds))
}

write_settings SettingsMain AlarmTime="7:00:00 AM" AlarmSound="$E2E_TMP/tone.wav"
start_program_at "2026-12-14 06:59:58" "$root/build/rousewick"
wait_for 20 eval '[ "$(pactl list short sink-inputs | wc -l)" -ge 1 ]' || fail "the alarm did not ring"
measure "rousewick ringing" "$PROGRAM_PID"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
wait_for 5 eval '[ "$(pactl list short sink-inputs | wc -l)" = 0 ]'

paplay --device=e2e "$E2E_TMP/tone.wav" &
player=$!
E2E_PIDS+=($player)
measure "paplay (default buffering)" "$player"
kill "$player"
wait "$player" 2>/dev/null || true

# PipeWire's own player, which asks the graph for its default latency.
if [ "${E2E_SOUND_SERVER:-pulseaudio}" = pipewire ]; then
    pw-play "$E2E_TMP/tone.wav" &
    player=$!
    E2E_PIDS+=($player)
    measure "pw-play (default latency)" "$player"
    kill "$player"
    wait "$player" 2>/dev/null || true
fi

# Breaks in the ringing while four busy loops keep both cores busy.
rm -rf "$XDG_CONFIG_HOME"
write_settings SettingsMain AlarmTime="7:00:00 AM" AlarmSound="$E2E_TMP/tone.wav"
busy() { bash -c 'while :; do :; done' & E2E_PIDS+=($!); }
busy; busy; busy; busy
start_program_at "2026-12-14 06:59:58" "$root/build/rousewick"
wait_for 30 eval '[ "$(pactl list short sink-inputs | wc -l)" -ge 1 ]' || fail "the alarm did not ring"
sleep 2
start_recording "$E2E_TMP/busy.raw"
sleep "$seconds"
stop_recording
/usr/bin/python3 - "$E2E_TMP/busy.raw" "$seconds" <<'PY'
import array, math, sys
s = array.array("h"); s.frombytes(open(sys.argv[1], "rb").read())
win = 441  # 10 ms
quiet = [math.sqrt(sum(x * x for x in s[i:i + win]) / win) < 300 for i in range(0, len(s) - win + 1, win)]
# Quiet at the very start or end of the recording is the recorder's own start and stop (its
# first cycle comes in mid-way, with silence before it: 10 ms under pw-play and paplay alike).
lead = 0
while quiet and quiet[0]:
    quiet.pop(0)
    lead += 1
while quiet and quiet[-1]:
    quiet.pop()
breaks, run, longest = 0, 0, 0
for q in quiet:
    if q:
        run += 1
    else:
        if run:
            breaks += 1
            longest = max(longest, run)
        run = 0
print(f"ringing {sys.argv[2]} s with 4 busy loops: {breaks} breaks of 10 ms or more, "
      f"longest {longest * 10} ms (target 0); {lead * 10} ms quiet as the recorder started")
PY
