#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle cost of the clock: runs build/rousewick and a bare Qt clock (two labels written on each
# new second) side by side for 60 s under Xvfb and prints context switches (each thread counted
# once) and CPU time per minute and the resident set size of each, in two cases: the alarm armed
# as the program starts, and the alarm armed through "Set Alarm" and "Accept Settings"; each with
# the clock shown, then hidden in the tray. Then the time from process start to the splash on
# screen.
# Usage: bench/idle.sh [seconds]   (run ./run.sh or ./test.sh first to build the program;
# ROUSEWICK_PROGRAM=path measures another build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
seconds=${1:-60}
source "$root/tests/e2e/lib.sh"

cmake -S "$here/bare" -B "$root/build/bench-bare" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/bench-bare" >/dev/null

program=${ROUSEWICK_PROGRAM:-$root/build/rousewick}
start_xvfb
start_tray
start_pulse # a desktop has a sound server: "Set Alarm" would say it cannot be heard otherwise

# Start to first window on screen, polled as fast as xdotool allows.
time_to_window() { # command... -> milliseconds
    local t0 pid
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || fail "$1 ended before showing a window"
        [ $(( $(date +%s%N) - t0 )) -lt 10000000000 ] || fail "$1 showed no window in 10 s"
    done
    echo $(( ($(date +%s%N) - t0) / 1000000 ))
    kill "$pid"; wait "$pid" 2>/dev/null || true
}
export XDG_CONFIG_HOME="$E2E_TMP/config-splash"
splash_ms=$(time_to_window "$program")
bare_ms=$(time_to_window "$root/build/bench-bare/bare_window")

sample() { # pid -> "switches cpu_ticks": the task folder lists every thread, the main one too
    local sw cpu
    sw=$(awk '/ctxt_switches/ {s += $2} END {print s}' /proc/"$1"/task/*/status 2>/dev/null)
    cpu=$(awk '{print $14 + $15}' /proc/"$1"/stat)
    echo "$sw $cpu"
}
rss() { awk '/VmRSS/ {printf "%.1f MiB", $2 / 1024}' /proc/"$1"/status; }
hz=$(getconf CLK_TCK)
report() { # name sw0 sw1 cpu0 cpu1 pid
    awk -v n="$1" -v s="$(( $3 - $2 ))" -v c="$(( $5 - $4 ))" -v t="$seconds" -v hz="$hz" \
        -v rss="$(rss "$6")" 'BEGIN {
            printf "%-34s context switches/min %7.0f   CPU ms/min %6.0f   RSS %s\n",
                n, s * 60 / t, c * 1000 / hz * 60 / t, rss }'
}
# Measures the clock shown beside the bare clock, then hidden in the tray.
measure() { # case name
    local c_sw0 c_cpu0 c_sw1 c_cpu1 b_sw0 b_cpu0 b_sw1 b_cpu1
    read -r c_sw0 c_cpu0 < <(sample $PROGRAM_PID)
    read -r b_sw0 b_cpu0 < <(sample $bare_pid)
    sleep "$seconds"
    read -r c_sw1 c_cpu1 < <(sample $PROGRAM_PID)
    read -r b_sw1 b_cpu1 < <(sample $bare_pid)
    report "rousewick, $1, shown" "$c_sw0" "$c_sw1" "$c_cpu0" "$c_cpu1" $PROGRAM_PID
    report "bare clock" "$b_sw0" "$b_sw1" "$b_cpu0" "$b_cpu1" $bare_pid
    awk -v a="$c_sw0" -v b="$c_sw1" -v c="$b_sw0" -v d="$b_sw1" -v n="$1" \
        'BEGIN { if (d > c) printf "switch ratio rousewick/bare (%s, shown): %.2f (target <= 1.05)\n", n, (b-a)/(d-c) }'
    # Hidden in the tray ("Minimize to Tray", the fifth entry of its menu).
    pick_from_clock_menu 5
    sleep 3
    read -r c_sw0 c_cpu0 < <(sample $PROGRAM_PID)
    sleep "$seconds"
    read -r c_sw1 c_cpu1 < <(sample $PROGRAM_PID)
    report "rousewick, $1, hidden" "$c_sw0" "$c_sw1" "$c_cpu0" "$c_cpu1" $PROGRAM_PID
    awk -v a="$c_sw0" -v b="$c_sw1" -v t="$seconds" -v n="$1" \
        'BEGIN { printf "wake-ups/min hidden (%s): %.1f (target <= 5)\n", n, (b-a)*60/t }'
}

"$root/build/bench-bare/bare_window" >/dev/null 2>&1 &
bare_pid=$!
E2E_PIDS+=($bare_pid)

# 1. Settings with an alarm, armed as the program starts.
export XDG_CONFIG_HOME="$E2E_TMP/config-idle"
write_settings SettingsMain AlarmTime="7:00:00 AM" ShowAbout=NoShow
start_program "$program"
wait_for 10 has_window "242x139+0+0" || fail "no clock"
sleep 5   # past the splash, both idle
measure "armed at start"
"$program" --quit
wait "$PROGRAM_PID" 2>/dev/null || true

# 2. A first run, the alarm armed by hand: "Set Alarm", then "Accept Settings".
export XDG_CONFIG_HOME="$E2E_TMP/config-accept"
write_settings SettingsMain ShowAbout=NoShow
start_program "$program"
set_alarm_in_setup "7:00:00 AM" 10
sleep 5
measure "armed by Accept Settings"
"$program" --quit
wait "$PROGRAM_PID" 2>/dev/null || true
echo "process start to splash on screen: $splash_ms ms (target <= 150 ms); bare window: $bare_ms ms"
