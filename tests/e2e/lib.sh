# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts: real servers for the real program, each in a temporary
# folder of its own, all stopped when the script exits.
set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/rousewick-e2e.XXXXXX)
# Test machines have no real-time clock to wake them: the wake helper runs on an ordinary clock
# (wake.sh tests the real case), so the program does not tell every test it cannot wake.
export ROUSEWICK_WAKE_CLOCK=realtime
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$E2E_TMP/program.log" ] && { echo "--- program output:" >&2; cat "$E2E_TMP/program.log" >&2; }
    if [ -n "${DISPLAY:-}" ]; then
        echo "--- windows on $DISPLAY:" >&2
        xwininfo -root -children 2>&1 | tail -n +6 >&2 || true
    fi
    [ -n "${PROGRAM_PID:-}" ] && { kill -0 "$PROGRAM_PID" 2>/dev/null && echo "(program running)" >&2 || echo "(program gone)" >&2; }
    exit 1
}

# The process ids of this test's own runs of the program $1 (the whole command line), not those
# of a test running beside it: theirs have another temporary folder in their environment.
our_programs() {
    local pid
    for pid in $(pgrep -f "^$1\$"); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | matches -F "$E2E_TMP" && echo "$pid"
    done
    return 0
}

# grep -q for the end of a pipe: reads all its input, so that a writer is never cut off by the
# early match and the pipe does not fail under pipefail.
matches() { grep "$@" >/dev/null; }

# Waits up to $1 seconds for the command in the remaining arguments to succeed.
wait_for() {
    local deadline=$((SECONDS + $1)); shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# A private runtime folder (XDG_RUNTIME_DIR) for the servers and the program of this script.
use_private_runtime() {
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

# Xvfb picks a free display number itself and says which (-displayfd): end-to-end tests run
# side by side, and two that looked for a free number at once would both take the same.
start_xvfb() {
    local n
    exec {xvfb_fd}<> <(:)
    Xvfb -displayfd "$xvfb_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    read -r -t 10 -u "$xvfb_fd" n || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    exec {xvfb_fd}<&-
    export DISPLAY=":$n"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    wait_for 10 xdpyinfo || fail "Xvfb did not start on $DISPLAY"
}

# A PulseAudio server of our own with one null sink, recorded from its monitor. With
# E2E_SOUND_SERVER=pipewire, PipeWire with its session manager and its PulseAudio service
# instead (what Debian 12's GNOME runs). Any arguments are more modules to load (PulseAudio).
start_sound_server() {
    if [ "${E2E_SOUND_SERVER:-pulseaudio}" = pipewire ]; then
        start_pipewire
    else
        start_pulse "$@"
    fi
}

start_pipewire() {
    use_private_runtime
    export PIPEWIRE_RUNTIME_DIR="$XDG_RUNTIME_DIR"
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
    # The session manager keeps what it remembers of streams here.
    export XDG_STATE_HOME="$E2E_TMP/state" XDG_CONFIG_HOME="${XDG_CONFIG_HOME:-$E2E_TMP/config}"
    mkdir -p "$XDG_STATE_HOME" "$XDG_CONFIG_HOME"
    # The session manager talks on the session bus.
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || start_session_bus
    pipewire >>"$E2E_TMP/pipewire.log" 2>&1 &
    PIPEWIRE_PIDS=($!)
    E2E_PIDS+=($!)
    wait_for 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" \
        || { cat "$E2E_TMP/pipewire.log" >&2; fail "PipeWire did not start"; }
    wireplumber >>"$E2E_TMP/wireplumber.log" 2>&1 &
    PIPEWIRE_PIDS+=($!)
    E2E_PIDS+=($!)
    start_pipewire_pulse
    pactl load-module module-null-sink sink_name=e2e >/dev/null
    wait_for 10 eval 'pactl list short sinks | matches "^[0-9]*[[:space:]]e2e[[:space:]]"' \
        || fail "no null sink on PipeWire"
    pactl set-default-sink e2e
}

# PipeWire's PulseAudio service, which PULSE_PID then names (restart_sound_server).
start_pipewire_pulse() {
    pipewire-pulse >>"$E2E_TMP/pipewire-pulse.log" 2>&1 &
    PULSE_PID=$!
    E2E_PIDS+=($PULSE_PID)
    wait_for 10 pactl info || { cat "$E2E_TMP"/pipewire*.log >&2; fail "pipewire-pulse did not start"; }
}

# The sound server goes away for $1 seconds. On PipeWire its PulseAudio service goes with the
# daemon and the session manager, as when a user restarts their sound (the service is bound to
# the daemon): the service alone, killed under hundreds of streams, can leave the daemon busy
# for longer than any wait with the links of streams that are gone, which no user meets.
restart_sound_server() {
    local pid pids=("$PULSE_PID")
    [ "${E2E_SOUND_SERVER:-pulseaudio}" != pipewire ] || pids+=("${PIPEWIRE_PIDS[@]}")
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    sleep "$1"
    start_sound_server
}

# The accessibility bus, with a screen reader said to listen, as Orca does when it starts.
start_atspi() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        || fail "no accessibility bus"
    local status
    for status in IsEnabled ScreenReaderEnabled; do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:$status variant:boolean:true >/dev/null
    done
}

# dunst as the notification service, with the configuration $1, and the calls to it that match
# the bus rule $2 written to calls.log.
start_dunst() {
    printf '%b' "$1" >"$E2E_TMP/dunstrc"
    dunst -conf "$E2E_TMP/dunstrc" >"$E2E_TMP/dunst.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 10 dunstctl count displayed || fail "dunst did not start: $(cat "$E2E_TMP/dunst.log")"
    dbus-monitor --session "$2" >"$E2E_TMP/calls.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 5 test -s "$E2E_TMP/calls.log" || fail "no bus monitor"
}

start_pulse() {
    use_private_runtime
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse.sock"
    export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
    export PULSE_STATE_PATH="$XDG_RUNTIME_DIR/pulse-state"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        --system=false --log-target=stderr \
        -L "module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse.sock auth-anonymous=1" \
        -L "module-null-sink sink_name=e2e norewinds=1" \
        -L "module-always-sink" "${@/#/-L}" >"$E2E_TMP/pulse.log" 2>&1 &
    PULSE_PID=$!
    E2E_PIDS+=($PULSE_PID)
    wait_for 10 pactl info || { cat "$E2E_TMP/pulse.log" >&2; fail "PulseAudio did not start"; }
    pactl set-default-sink e2e
}

# Records the null sink's monitor into $1 (raw s16le, 44100 Hz, mono) until stop_recording or
# the end of the script; returns once samples are arriving.
start_recording() {
    parecord --latency-msec=20 --device=e2e.monitor --raw --format=s16le --rate=44100 \
        --channels=1 "$1" &
    RECORDER_PID=$!
    E2E_PIDS+=($RECORDER_PID)
    wait_for 10 test -s "$1" || fail "the recorder got no samples"
}
# Ends the recorder and waits until it has written everything.
stop_recording() {
    kill "$RECORDER_PID" 2>/dev/null || true
    wait "$RECORDER_PID" 2>/dev/null || true
}

start_tray() {
    trayer --edge top --align right --widthtype pixel --width 120 --height 24 \
        >"$E2E_TMP/trayer.log" 2>&1 &
    TRAY_PID=$!
    E2E_PIDS+=($TRAY_PID)
    wait_for 5 tray_owned || fail "trayer did not take the tray"
}
# Whether some client owns the X11 selection $1 (the tray's is _NET_SYSTEM_TRAY_S0).
selection_owned() {
    /usr/bin/python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
d = x.XOpenDisplay(None)
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, sys.argv[1].encode(), 0)) else 1)
PY
}
tray_owned() { selection_owned _NET_SYSTEM_TRAY_S0; }

# Writes a settings file of one key (below Software\Quennick\Rousewick) with the values given
# as name=value, into $XDG_CONFIG_HOME (made $E2E_TMP/config when unset).
# Usage: write_settings SettingsMain AlarmTime="7:00:00 AM" ShowAbout=NoShow
write_settings() {
    local key=$1 pair
    shift
    export XDG_CONFIG_HOME="${XDG_CONFIG_HOME:-$E2E_TMP/config}"
    mkdir -p "$XDG_CONFIG_HOME/rousewick"
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\%s]\r\n' "$key"
        for pair in "$@"; do printf '"%s"="%s"\r\n' "${pair%%=*}" "${pair#*=}"; done
    } >"$XDG_CONFIG_HOME/rousewick/registry.reg"
}

# Starts the program with an empty settings folder unless XDG_CONFIG_HOME is already set.
start_program() {
    export XDG_CONFIG_HOME="${XDG_CONFIG_HOME:-$E2E_TMP/config}"
    mkdir -p "$XDG_CONFIG_HOME"
    "$@" >>"$E2E_TMP/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=($PROGRAM_PID)
}

# Starts the program with its wall clock started at $1 ("2026-12-14 06:59:20") by libfaketime,
# and United States time texts ("7:00:00 AM"; Qt has its own locale data, so this needs no
# generated system locale), or E2E_LANG's, and the desktop's languages E2E_LANGUAGE if set. The monotonic clock stays real, as it does over a real suspend.
# libfaketime is preloaded directly (not through the faketime wrapper, which forks) so the
# program keeps the process id the window checks look for.
start_program_at() {
    local when=$1
    shift
    unset LC_ALL LC_TIME LC_MESSAGES LANGUAGE
    export FAKETIME_DONT_FAKE_MONOTONIC=1
    local libfaketime
    libfaketime=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 | head -1)
    start_program env LANG="${E2E_LANG:-en_US.UTF-8}" ${E2E_LANGUAGE:+LANGUAGE="$E2E_LANGUAGE"} \
        LD_PRELOAD="$libfaketime" FAKETIME="@$when" "$@"
}

# Prints "WIDTHxHEIGHT+X+Y ID" of every mapped top-level window of the program.
program_windows_with_ids() {
    local id
    # A window can go between the search and the look (a menu closing): it is not listed.
    for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
            /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
            /Width:/ {w=$NF} /Height:/ {h=$NF} /Map State:/ {m=$NF}
            END {if (m == "IsViewable") printf "%sx%s+%s+%s %s\n", w, h, x, y, id}' || true
    done
}
# Prints "WIDTHxHEIGHT+X+Y" of every mapped top-level window of the program.
program_windows() { program_windows_with_ids | cut -d' ' -f1; }
# The id of the program's window with that geometry.
# (awk reads to the end: a writer cut off early would fail the pipe under pipefail.)
window_id() { program_windows_with_ids | awk -v g="$1" '$1 == g && !n++ {print $2}'; }

has_window() { program_windows | matches -x "$1"; }
lacks_window() { ! has_window "$1"; }

# A session bus of our own, so a test's D-Bus services meet only the program under test.
start_session_bus() {
    local address_file="$E2E_TMP/bus.address"
    dbus-daemon --session --nofork --print-address=3 --address="unix:path=$E2E_TMP/bus" \
        3>"$address_file" >"$E2E_TMP/dbus.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 5 test -s "$address_file" || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$address_file")
}

# Picks entry $1 of the clock's menu (2 "Settings", 3 "Alarms...", 5 "Minimize to Tray",
# 7 "Shut Off Alarm")
# from the keyboard: Shift+F10 on the clock opens it with "Font" chosen. The pointer goes to a
# far corner first: a menu that opens under the pointer takes the item beneath it as chosen
# whenever it sees the pointer, before or after the keys. (No --sync on the moves: it waits for
# a pointer that is already there to move.)
pick_from_clock_menu() {
    local clock before downs=() i
    clock=$(window_id "242x139+0+0")
    [ -n "$clock" ] || fail "no clock to open the menu of; saw: $(program_windows)"
    before=$(program_windows | wc -l)
    xdotool mousemove 1270 1010 windowfocus "$clock" key shift+F10
    wait_for 3 eval '[ "$(program_windows | wc -l)" -gt "$before" ]' \
        || fail "the clock's menu did not open"
    for ((i = 1; i < $1; i++)); do downs+=(Down); done
    xdotool key "${downs[@]}" Return
}

# Sets the alarm the way a user does: the clock's menu, "Settings", the sleep interval (minutes)
# and "Set Sleep Timer", the time typed into the drop-down, "Set Alarm", "Accept Settings".
# Usage: set_alarm_in_setup "7:00:00 AM" MINUTES
set_alarm_in_setup() {
    wait_for 10 has_window "242x139+0+0" || fail "no clock; saw: $(program_windows)"
    local setup
    pick_from_clock_menu 2
    wait_for 5 xdotool search --onlyvisible --name "^Alarm Setup$" \
        || fail "the set-up window did not open"
    setup=$(xdotool search --onlyvisible --name "^Alarm Setup$" | head -1)
    xdotool windowfocus --sync "$setup" 2>/dev/null || true
    # The program takes the clicks and keys in the order they were made, so each lands on what
    # the one before it focused; the closing window at the end says all were taken.
    click_in_setup() { xdotool mousemove --window "$setup" --sync "$1" "$2" click 1; }
    click_in_setup 152 149
    xdotool key ctrl+a type "$2"
    click_in_setup 328 274
    click_in_setup 120 189
    xdotool key ctrl+a type "$1"
    click_in_setup 328 210
    click_in_setup 328 306
    wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Alarm Setup$'" \
        || fail "the set-up window did not close"
}

# A wall clock of the test's own for the program, moved from day to day by libfaketime's
# timestamp file while the monotonic clock stays real.
clock_file="$E2E_TMP/clock"
# Makes the program's wall clock read the instant $1 (seconds since the epoch) now.
set_clock() {
    CLOCK_OFFSET=$(($1 - $(date +%s)))
    printf '%+d\n' "$CLOCK_OFFSET" >"$clock_file.new"
    mv "$clock_file.new" "$clock_file"
}
epoch() { date -d "$1" +%s; }

# Starts the program ($@) on that clock, with United States time texts.
start_faked_program() {
    unset LC_ALL LC_TIME LC_MESSAGES LANGUAGE FAKETIME
    local libfaketime
    libfaketime=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 | head -1)
    start_program env LANG=en_US.UTF-8 LD_PRELOAD="$libfaketime" \
        FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_CACHE_DURATION=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "$@"
    wait_for 15 has_window "242x139+0+0" || fail "no clock after the start"
}

notices() { grep -c '^rousewick:' "$E2E_TMP/program.log" || true; }
# The program's windows but the clock, its tray icon and the about window the first run opens
# beside the clock.
other_windows() {
    local geometry id name
    program_windows_with_ids | while read -r geometry id; do
        name=$(xdotool getwindowname "$id" 2>/dev/null)
        [[ "$geometry" =~ ^2[0-9]x2[0-9]\+ ]] && continue # the icon in the 24-pixel tray
        [ "$geometry" = "242x139+0+0" ] || [ "$name" = "About Rousewick" ] || echo "$geometry \"$name\""
    done
}
no_boxes() {
    [ "$(notices)" = 0 ] || fail "the program told something: $(grep '^rousewick:' "$E2E_TMP/program.log")"
    [ -z "$(other_windows)" ] || fail "a window besides the clock: $(other_windows)"
}

# Keys and clicks go to the clock at once: no --sync, which waits for a pointer that is already
# there to move.
on_clock() {
    xdotool windowfocus "$(window_id "242x139+0+0")" 2>/dev/null || true
    xdotool mousemove 120 70 sleep 0.1 key "$1"
}
