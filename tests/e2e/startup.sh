#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real X server, first run: the splash, then the clock at the top left
# corner, and the settings file holding the seeded values.
source "$(dirname "$0")/lib.sh"
program=$1

start_xvfb
start_program "$program"

# The splash is centred on the 1280 x 1024 screen.
wait_for 5 has_window "493x306+393+359" || fail "no splash window; saw: $(program_windows)"
started=$SECONDS
wait_for 8 has_window "242x139+0+0" || fail "no clock at 0,0; saw: $(program_windows)"
[ $((SECONDS - started)) -ge 2 ] || fail "the clock came before the splash's 2.5 s were over"
wait_for 2 lacks_window "493x306+393+359" || fail "the splash is still there"

hive="$XDG_CONFIG_HOME/rousewick/registry.reg"
[ -f "$hive" ] || fail "no settings file at $hive"
for line in '"AlarmTime"="None"' '"SleepTimer"="10"' '"ShowAbout"="Show"' \
    '"TimeFontName"="Black Chancery"' '"DateFontColor"="512040"' '"TopMost"="False"'; do
    grep -qF "$line" "$hive" || fail "settings file lacks $line"
done
grep -qF '[HKEY_LOCAL_MACHINE\Software\Quennick\Rousewick\SettingsClock\Font]' "$hive" \
    || fail "settings file lacks the font key"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "PASS: splash, then the 242x139 clock at 0,0; $(grep -c '^"' "$hive") values seeded"
