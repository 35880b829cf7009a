#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle cost of the clock: runs build/rousewick (alarm armed) and a bare Qt window (two labels,
# 100 ms tick) side by side for 60 s under Xvfb and prints context switches and CPU time per
# minute and the resident set size of each; then the clock again, hidden in the tray; then the
# time from process start to the splash on screen.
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

# Settings with an alarm, armed as the program starts.
export XDG_CONFIG_HOME="$E2E_TMP/config-idle"
mkdir -p "$XDG_CONFIG_HOME/rousewick"
printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\SettingsMain]\r\n"AlarmTime"="7:00:00 AM"\r\n"ShowAbout"="NoShow"\r\n' \
    >"$XDG_CONFIG_HOME/rousewick/registry.reg"
start_program "$program"
clock_pid=$PROGRAM_PID
"$root/build/bench-bare/bare_window" >/dev/null 2>&1 &
bare_pid=$!
E2E_PIDS+=($bare_pid)
sleep 5   # past the splash, both idle

sample() { # pid -> "switches cpu_ticks"
    local sw cpu
    sw=$(awk '/ctxt_switches/ {s += $2} END {print s}' /proc/"$1"/status \
        /proc/"$1"/task/*/status 2>/dev/null)
    cpu=$(awk '{print $14 + $15}' /proc/"$1"/stat)
    echo "$sw $cpu"
}
rss() { awk '/VmRSS/ {printf "%.1f MiB", $2 / 1024}' /proc/"$1"/status; }

read -r c_sw0 c_cpu0 < <(sample $clock_pid)
read -r b_sw0 b_cpu0 < <(sample $bare_pid)
sleep "$seconds"
read -r c_sw1 c_cpu1 < <(sample $clock_pid)
read -r b_sw1 b_cpu1 < <(sample $bare_pid)

hz=$(getconf CLK_TCK)
report() { # name sw0 sw1 cpu0 cpu1 pid
    awk -v n="$1" -v s="$(( $3 - $2 ))" -v c="$(( $5 - $4 ))" -v t="$seconds" -v hz="$hz" \
        -v rss="$(rss "$6")" 'BEGIN {
            printf "%-10s context switches/min %7.0f   CPU ms/min %6.0f   RSS %s\n",
                n, s * 60 / t, c * 1000 / hz * 60 / t, rss }'
}
report rousewick "$c_sw0" "$c_sw1" "$c_cpu0" "$c_cpu1" $clock_pid

report bare "$b_sw0" "$b_sw1" "$b_cpu0" "$b_cpu1" $bare_pid
awk -v a="$c_sw0" -v b="$c_sw1" -v c="$b_sw0" -v d="$b_sw1" \
    'BEGIN { if (d > c) printf "switch ratio rousewick/bare: %.2f (target <= 1.1)\n", (b-a)/(d-c) }'
# The clock hidden in the tray ("Minimize to Tray", the fourth entry of its menu).
xdotool mousemove --sync 120 70 click 3
sleep 0.5
xdotool key Down Down Down Down Return
sleep 3
read -r c_sw0 c_cpu0 < <(sample $clock_pid)
sleep "$seconds"
read -r c_sw1 c_cpu1 < <(sample $clock_pid)
report "  hidden" "$c_sw0" "$c_sw1" "$c_cpu0" "$c_cpu1" $clock_pid
echo "process start to splash on screen: $splash_ms ms (target <= 150 ms); bare window: $bare_ms ms"
