#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program through the accessibility bus, as a screen reader meets it: Xvfb, a session bus
# of our own with at-spi2-core's bus, the accessibility switched on as a screen reader switches
# it on, and the real program walked and driven with the keyboard alone by a11y.py. Checks the
# settings file the keyboard wrote.
# Usage: a11y.sh PROGRAM MAKE_SOUND
source "$(dirname "$0")/lib.sh"
program=$1
make_sound=$2

start_xvfb
start_session_bus
start_pulse
start_atspi

"$make_sound" tone "$E2E_TMP/wake up.wav" 660 3 || fail "could not write the sound"
# The update check asks a local server, which says the latest version is this one.
mkdir -p "$E2E_TMP/site"
printf '1.1.0' >"$E2E_TMP/site/version"
/usr/bin/python3 -c '
import http.server, functools, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
open(sys.argv[2], "w").write(str(server.server_address[1]))
server.serve_forever()' "$E2E_TMP/site" "$E2E_TMP/port" >"$E2E_TMP/http.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 test -s "$E2E_TMP/port" || fail "no update server"
site="http://127.0.0.1:$(cat "$E2E_TMP/port")"
# A first run (no "SettingsMain" yet) that knows only where to check for updates.
write_settings SettingsUpdate VersionURL="$site/version" ConnectionTestURL="$site/"

unset LC_ALL LC_TIME
export LANG=en_US.UTF-8
start_program "$program"
wait_for 15 has_window "242x139+0+0" || fail "no clock"
/usr/bin/python3 "$(dirname "$0")/a11y.py" "$program" "$E2E_TMP/wake up.wav" || fail "the accessibility walk failed"
hive="$XDG_CONFIG_HOME/rousewick/registry.reg"
grep -qF '"AlarmTime"="7:15:00 AM"' "$hive" || fail "the alarm time set by keyboard was not saved: $(grep AlarmTime "$hive")"
grep -qF "\"AlarmSound\"=\"$E2E_TMP/wake up.wav\"" "$hive" || fail "the sound chosen by keyboard was not saved: $(grep AlarmSound "$hive")"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "PASS: every window walked through AT-SPI, every value read as shown, the alarm set with the keyboard alone"
