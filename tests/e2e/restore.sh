#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A mute or a low volume the user once put on Rousewick's stream is remembered by the sound
# server (PulseAudio's stream-restore, PipeWire's session manager) and put on the next stream
# of its kind. The alarm must still be heard: each of its streams starts unmuted at full stream
# volume, and says it is an alarm.
# Usage: restore.sh MCI_SHELL MAKE_SOUND   (E2E_SOUND_SERVER=pipewire for PipeWire)
source "$(dirname "$0")/lib.sh"
mci_shell=$1
make_sound=$2

start_sound_server module-stream-restore
echo "sound server: $(pactl info | sed -n 's/^Server Name: //p')"
"$make_sound" tone "$E2E_TMP/tone.wav" 1000 4 || fail "could not write the tone"
play() { printf '%s\n' "open \"$E2E_TMP/tone.wav\" alias song" "play song" "sleep $1" "close all" \
    | QT_QPA_PLATFORM=offscreen "$mci_shell" >/dev/null; }
# The id, mute and volume of Rousewick's stream: "ID MUTE VOLUME ROLE".
our_stream() {
    pactl list sink-inputs | awk '
        /^Sink Input #/ {id = substr($3, 2); mute = ""; vol = ""; role = ""; ours = 0}
        /^[[:space:]]*Mute:/ {mute = $2}
        /^[[:space:]]*Volume:/ {vol = $5}
        /media.role = / {role = $3}
        /application.name = "Rousewick"/ {ours = 1}
        ours && mute != "" && vol != "" && /^$/ {print id, mute, vol, role; ours = 0}
        END {if (ours) print id, mute, vol, role}' | sed -n 1p
}

# The user mutes the alarm's stream and turns it down while it plays.
play 3000 &
player=$!
wait_for 5 eval '[ -n "$(our_stream)" ]' || fail "no stream of ours on the server"
read -r id _ _ role <<<"$(our_stream)"
echo "first stream: #$id, role $role"
[ "$role" = '"alarm"' ] || fail "the stream is not marked as an alarm: $role"
pactl set-sink-input-mute "$id" 1
pactl set-sink-input-volume "$id" 10%
sleep 0.5
echo "after the user: $(our_stream)"
wait "$player"
sleep 1

# The next alarm: heard, unmuted, at full stream volume.
start_recording "$E2E_TMP/rec.raw"
play 2000 &
player=$!
wait_for 5 eval '[ -n "$(our_stream)" ]' || fail "no second stream"
sleep 0.5
read -r id mute volume _ <<<"$(our_stream)"
echo "second stream: #$id mute $mute volume $volume"
wait "$player"
stop_recording
[ "$mute" = no ] || fail "the remembered mute was put on the alarm"
[ "$volume" = 100% ] || fail "the alarm's stream started at $volume"
runs=$("$(dirname "$0")/analyse.py" "$E2E_TMP/rec.raw" | grep '^loud' || true)
echo "heard: $(echo $runs)"
awk '$1 == "loud" && $2 >= 1.5 {ok = 1} END {exit !ok}' <<<"$runs" || fail "the alarm was not heard"
echo "PASS: a remembered mute and volume did not silence the alarm"
