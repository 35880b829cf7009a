#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland session, under weston's headless back end: with XWayland the program runs as an X11
# client there (its clock appears, its menu opens, Exit saves); without XWayland it runs as a
# native Wayland client and says once what it cannot do there.
# Input goes to the windows as sent X events: weston's headless seat has no pointer, and
# Xwayland crashes on injected (XTEST) pointer events there.
# Usage: wayland.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

use_private_runtime
unset DISPLAY QT_QPA_PLATFORM

# Starts weston; with "xwayland" also sets DISPLAY to its X server.
start_weston() {
    local log="$E2E_TMP/weston-$1.log"
    export WAYLAND_DISPLAY="wayland-e2e-$1"
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
        --idle-time=0 ${2:+--xwayland} >"$log" 2>&1 &
    WESTON_PID=$!
    E2E_PIDS+=($WESTON_PID)
    wait_for 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || { cat "$log" >&2; fail "weston did not start"; }
    if [ -n "${2:-}" ]; then
        wait_for 10 grep -q 'listening on display' "$log" || { cat "$log" >&2; fail "no XWayland"; }
        export DISPLAY=$(grep -o 'listening on display :[0-9]*' "$log" | awk '{print $NF}')
    fi
}

# Settings that skip the about window and lack the clock's "TopMost", which Exit writes back.
write_wayland_settings() {
    mkdir -p "$XDG_CONFIG_HOME/rousewick"
    cat >"$XDG_CONFIG_HOME/rousewick/registry.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\Software\Quennick\Rousewick\SettingsMain]
"ShowAbout"="NoShow"
"SleepTimer"="10"
"AlarmTime"="None"
"AlarmSound"="None"

[HKEY_LOCAL_MACHINE\Software\Quennick\Rousewick\SettingsClock]
"Left"="0"
"Top"="0"

[HKEY_LOCAL_MACHINE\Software\Quennick\Rousewick\SettingsClock\Font]
REG
}

# With XWayland.
export XDG_CONFIG_HOME="$E2E_TMP/config-x"
write_wayland_settings
start_weston x xwayland
start_program "$program"
# Weston places X11 windows itself, so the clock is found by its size, not its place.
clock_id() { program_windows_with_ids | awk '$1 ~ /^242x139\+/ && !n++ {print $2}'; }
clock_shown() { [ -n "$(clock_id)" ]; }
wait_for 15 clock_shown || fail "no clock on XWayland; saw: $(program_windows)"
clock=$(clock_id)
grep -q "native Wayland" "$E2E_TMP/program.log" && fail "the program ran natively with XWayland there"
# The menu: a mapped pop-up of the program, named after it, bigger than Qt's 1x1 helper.
menu_id() {
    local id
    for id in $(program_windows_with_ids | awk '$1 !~ /^1x1\+/ {print $2}'); do
        if xwininfo -id "$id" | matches 'Override Redirect State: yes'; then echo "$id"; return; fi
    done
}
menu_open() { [ -n "$(menu_id)" ]; }
menu_open && fail "a pop-up before the click"
xdotool click --window "$clock" 3 2>/dev/null || true
wait_for 5 menu_open || fail "the clock's menu did not open; saw: $(program_windows)"
menu=$(menu_id)
# The last entry, "Exit". xdotool may report Xwayland's odd input focus as a failure even
# though the keys went out: the program ending is what counts.
xdotool key --window "$menu" Up Return 2>/dev/null || true
wait_for 10 bash -c "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "Exit did not end the program"
status=0; wait "$PROGRAM_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with $status"
grep -A3 'SettingsClock]' "$XDG_CONFIG_HOME/rousewick/registry.reg" | matches -F '"TopMost"="False"' \
    || fail "Exit did not save the clock's settings"
kill "$WESTON_PID"; wait "$WESTON_PID" 2>/dev/null || true
unset DISPLAY

# Without XWayland: native, told once (and not at the next start).
export XDG_CONFIG_HOME="$E2E_TMP/config-native"
write_wayland_settings
start_weston native
for run in 1 2; do
    : >"$E2E_TMP/program.log"
    # A native Wayland client's windows cannot be seen from here, but its requests can: the
    # protocol log shows the clock made when the splash hands over (the set-up window is loaded
    # but never shown), so that --quit finds a clock whose settings it saves.
    start_program env WAYLAND_DEBUG=client "$program"
    if [ "$run" = 1 ]; then
        wait_for 15 grep -q "native Wayland" "$E2E_TMP/program.log" || fail "no word about running natively"
    fi
    clock_made() { matches 'set_title("Rousewick")' <"$E2E_TMP/program.log"; }
    wait_for 15 clock_made || fail "no clock window natively (run $run)"
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the native program ended (run $run)"
    "$program" --quit || fail "--quit on the native program"
    wait_for 10 bash -c "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "--quit did not end the native program"
    told=$(grep -c "native Wayland" "$E2E_TMP/program.log" || true)
    [ "$run" = 1 ] && [ "$told" -ne 1 ] && fail "told $told times on the first native start"
    [ "$run" = 2 ] && [ "$told" -ne 0 ] && fail "told again on the second native start"
done
grep -A3 'SettingsClock]' "$XDG_CONFIG_HOME/rousewick/registry.reg" | matches -F '"TopMost"="False"' \
    || fail "--quit did not save natively"
echo "PASS: on XWayland the clock appears, its menu opens and Exit saves; natively it runs, says once what it cannot do, and --quit saves"
