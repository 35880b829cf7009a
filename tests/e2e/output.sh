#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Never too quiet, and the sleeper's own music: the sound server's output muted and at 5 %, and
# media players on the session bus (two that play, one paused, one that never answers, and mpv
# with its MPRIS plugin playing music to the null sink). The
# check ahead says what the alarm will do; while the alarm rings the output is unmuted and up and
# the players that played are paused, and the clock answers at once; after Esc the output is as
# it was and those players, and only those, play again. A user who turns the output during the
# ring keeps their setting; a program quit during a ring puts the output back too.
# Usage: output.sh PROGRAM MAKE_SOUND   (E2E_SOUND_SERVER=pipewire for PipeWire)
source "$(dirname "$0")/lib.sh"
program=$1
make_sound=$2

start_xvfb
start_session_bus
start_sound_server
"$make_sound" tone "$E2E_TMP/tone.wav" 660 3 || fail "could not write the sound"

players="$(dirname "$0")/mpris_player.py"
for player in "radio Playing" "podcast Playing" "music Paused" "silent Playing"; do
    set -- $player
    /usr/bin/python3 "$players" "$1" "$2" "$E2E_TMP/$1.log" &
    E2E_PIDS+=($!)
    wait_for 10 grep -q ready "$E2E_TMP/$1.log" || fail "the player $1 did not start"
done

# A real player too: mpv, whose MPRIS plugin names it org.mpris.MediaPlayer2.mpv.
"$make_sound" tone "$E2E_TMP/music.wav" 440 30 || fail "could not write the music"
mpv --no-config --no-video --ao=pulse --loop=inf --script=/usr/lib/mpv-mpris/mpris.so \
    "$E2E_TMP/music.wav" >"$E2E_TMP/mpv.log" 2>&1 &
E2E_PIDS+=($!)
mpv_status() {
    dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.mpv /org/mpris/MediaPlayer2 \
        org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player \
        string:PlaybackStatus 2>/dev/null | grep -o '"[A-Za-z]*"' | tr -d '"'
}
wait_for 10 eval '[ "$(mpv_status)" = Playing ]' || fail "mpv did not play: $(cat "$E2E_TMP/mpv.log")"

mute() { pactl get-sink-mute e2e | awk '{print $2}'; }
volume() { pactl get-sink-volume e2e | grep -o '[0-9]*%' | head -1 | tr -d %; }
calls() { grep -c -x "$2" "$E2E_TMP/$1.log" || true; }
pactl set-sink-mute e2e 1
pactl set-sink-volume e2e 5%

write_settings SettingsMain AlarmTime="7:00:00 AM" AlarmSound="$E2E_TMP/tone.wav" \
    SleepTimer=1 ShowAbout=NoShow
set_clock "$(epoch "2026-12-14 06:59:50")"
start_faked_program "$program"

# The check ahead (within two minutes of the alarm) says what the alarm will do.
wait_for 10 grep -q "the alarm will unmute it while it rings" "$E2E_TMP/program.log" \
    || fail "the check ahead did not say it will unmute the output: $(cat "$E2E_TMP/program.log")"
[ "$(mute)" = yes ] && [ "$(volume)" = 5 ] || fail "the output was changed before the ring"

# 7:00: the output comes up, the players that played pause; the clock answers meanwhile.
wait_for 20 eval '[ "$(mute)" = no ]' || fail "the output was not unmuted at the ring"
wait_for 5 eval '[ "$(volume)" -ge 100 ]' || fail "the output was not turned up: $(volume) %"
wait_for 5 eval '[ "$(calls radio Pause)" = 1 ] && [ "$(calls podcast Pause)" = 1 ]' \
    || fail "the players that played were not paused"
[ "$(calls music Pause)" = 0 ] || fail "a paused player was told to pause"
wait_for 5 eval '[ "$(mpv_status)" = Paused ]' || fail "mpv was not paused: $(mpv_status)"
started=$(date +%s.%N)
timeout 5 "$program" --show || fail "the clock did not answer during the ring"
took=$(echo "$(date +%s.%N) - $started" | bc)
echo "ringing: output unmuted at $(volume) %, radio, podcast and mpv paused, the clock answered in $took s"

# A snooze keeps them paused; Esc ends the ring: all back as it was.
on_clock space
sleep 1
[ "$(calls radio Play)" = 0 ] && [ "$(mpv_status)" = Paused ] || fail "a snooze let the players play"
on_clock Escape
wait_for 5 eval '[ "$(mute)" = yes ]' || fail "the output was not muted again after the ring"
[ "$(volume)" = 5 ] || fail "the output's volume was not put back: $(volume) %"
wait_for 5 eval '[ "$(calls radio Play)" = 1 ] && [ "$(calls podcast Play)" = 1 ]' \
    || fail "the paused players were not told to play again"
[ "$(calls music Play)" = 0 ] || fail "a player the alarm did not pause was told to play"
wait_for 5 eval '[ "$(mpv_status)" = Playing ]' || fail "mpv did not play again: $(mpv_status)"
echo "after Esc: muted at $(volume) %, radio, podcast and mpv playing again, music left alone"

# The user turns the output during the ring: theirs stays.
: >"$E2E_TMP/radio.log"
set_clock "$(epoch "2026-12-15 06:59:58")"
wait_for 20 eval '[ "$(mute)" = no ]' || fail "the second ring did not unmute the output"
pactl set-sink-volume e2e 70%
on_clock Escape
sleep 1
[ "$(volume)" = 70 ] && [ "$(mute)" = no ] || fail "the user's own setting was undone: $(mute) $(volume) %"
echo "turned to 70 % during the ring: left at 70 %"

# Quit during a ring: put back all the same.
pactl set-sink-mute e2e 1
pactl set-sink-volume e2e 5%
set_clock "$(epoch "2026-12-16 06:59:58")"
wait_for 20 eval '[ "$(mute)" = no ]' || fail "the third ring did not unmute the output"
"$program" --quit || fail "--quit"
wait_for 10 bash -c "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "the program did not end"
[ "$(mute)" = yes ] && [ "$(volume)" = 5 ] || fail "quitting during the ring left the output at $(mute) $(volume) %"
echo "PASS: the output raised for the ring and put back (Esc, the program's end), the user's own volume kept, and only the players that played paused and played again"
