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
values=$(grep -c '^"' "$hive")

# A later start: no window but the splash and the clock is ever mapped, not even for a moment
# (the X server's map events tell; the splash is gone by the end, the clock is there).
"$program" --quit || fail "--quit"
wait "$PROGRAM_PID" 2>/dev/null || true
sed -i 's/"ShowAbout"="Show"/"ShowAbout"="NoShow"/' "$hive"
xev -root -event substructure >"$E2E_TMP/maps.log" 2>&1 &
xev_pid=$!
E2E_PIDS+=($xev_pid)
sleep 0.5
kill -0 "$xev_pid" || fail "xev did not start: $(cat "$E2E_TMP/maps.log")"
start_program "$program"
wait_for 8 has_window "242x139+0+0" || fail "no clock on the later start; saw: $(program_windows)"
sleep 2
kill "$xev_pid"
clock=$(window_id "242x139+0+0")
others=()
# "MapNotify event, …" is followed by "    event <root>, window <mapped>, override …".
for id in $(grep -A1 '^MapNotify' "$E2E_TMP/maps.log" |
    sed -n 's/^ *event 0x[0-9a-f]*, window \(0x[0-9a-f]*\),.*/\1/p' | sort -u); do
    [ "$((id))" = "$((clock))" ] && continue
    name=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^xwininfo: Window id: [^ ]* //p') || true
    [ -z "$name" ] || others+=("$name")   # a window still there that is not the clock
done
[ ${#others[@]} = 0 ] || fail "mapped at start besides the splash and the clock: ${others[*]}"
echo "PASS: splash, then the 242x139 clock at 0,0; $values values seeded; a later start maps only the splash and the clock"
