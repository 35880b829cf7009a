#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player through a real PulseAudio server: a tone recorded from the null sink's monitor
# while playing, silence while paused, the tone again after resume. On PipeWire the stream is
# one of PipeWire's own, asking the graph for cycles of 100 ms as PipeWire's player does: a
# stream through its PulseAudio service wakes that service every cycle.
# Usage: player.sh MCI_SHELL MAKE_SOUND   (E2E_SOUND_SERVER=pipewire for PipeWire)
source "$(dirname "$0")/lib.sh"
mci_shell=$1
make_sound=$2

start_sound_server
"$make_sound" tone "$E2E_TMP/tone.wav" 1000 10 || fail "could not write the tone"
start_recording "$E2E_TMP/rec.raw"

printf '%s\n' "open \"$E2E_TMP/tone.wav\" alias song" "sysinfo song installname" \
    "play song" "sleep 1500" "pause song" "status song mode" "sleep 1500" "resume song" \
    "sleep 1500" "close all" "sleep 300" | QT_QPA_PLATFORM=offscreen "$mci_shell" >"$E2E_TMP/replies" &
shell=$!

# Our stream in PipeWire's graph: "PROTOCOL LATENCY", the protocol empty for PipeWire's own.
graph_stream() {
    pw-dump 2>/dev/null | /usr/bin/python3 -c '
import json, sys
for o in json.load(sys.stdin):
    p = (o.get("info") or {}).get("props") or {}
    if o.get("type", "").endswith(":Node") and p.get("application.name") == "Rousewick":
        print(p.get("client.api", "-"), p.get("node.latency", "-"))'
}
if [ "${E2E_SOUND_SERVER:-pulseaudio}" = pipewire ]; then
    wait_for 5 eval '[ -n "$(graph_stream)" ]' || fail "no stream of ours in PipeWire's graph"
    read -r api latency <<<"$(graph_stream)"
    echo "in PipeWire's graph: protocol $api, node.latency $latency"
    [ "$api" = - ] || fail "the stream speaks $api, not PipeWire's own protocol"
    awk -v l="$latency" 'BEGIN { split(l, f, "/"); exit !(f[2] > 0 && f[1] / f[2] >= 0.1) }' \
        || fail "the stream asks the graph for cycles of $latency"
fi
wait "$shell" || fail "the player's shell failed"
replies=$(cat "$E2E_TMP/replies")
echo "$replies"
grep -q "PulseAudio" <<<"$replies" || fail "the player did not reach the sound server"
grep -qx "0 paused" <<<"$replies" || fail "the device did not report paused"
! grep -qv '^0' <<<"$replies" || fail "a command failed"

stop_recording
runs=$("$(dirname "$0")/analyse.py" "$E2E_TMP/rec.raw" | grep -v '^lead')
echo "$runs"
# Expected: tone ~1.5 s, silence ~1.5 s, tone ~1.5 s, then silence.
read -r -a kinds <<<"$(awk '{printf "%s ", $1}' <<<"$runs")"
read -r -a lengths <<<"$(awk '{printf "%s ", $2}' <<<"$runs")"
[ "${kinds[0]:-}" = loud ] && [ "${kinds[1]:-}" = quiet ] && [ "${kinds[2]:-}" = loud ] \
    || fail "expected tone, silence, tone; got: ${kinds[*]}"
within() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
within "${lengths[0]}" 1.3 1.75 || fail "first tone lasted ${lengths[0]} s"
within "${lengths[1]}" 1.3 1.75 || fail "the pause lasted ${lengths[1]} s"
within "${lengths[2]}" 1.3 1.9 || fail "the resumed tone lasted ${lengths[2]} s"
echo "PASS: tone ${lengths[0]} s, paused ${lengths[1]} s, tone again ${lengths[2]} s"
