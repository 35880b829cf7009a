#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Alarm latency against a PulseAudio server of its own with a null sink, on an idle machine, with
# two busy loops (one per core) and with four.
# Usage: bench/alarm.sh   (after ./test.sh or a build of the bench_alarm target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/lib.sh"
cmake --build "$root/build" --target bench_alarm >/dev/null
start_pulse
run() { ROUSEWICK_DATA_DIR="$root/build/data" QT_QPA_PLATFORM=offscreen "$root/build/bench/bench_alarm" e2e.monitor; }
echo -n "idle:         "
run
busy() { bash -c 'while :; do :; done' & E2E_PIDS+=($!); }
busy
busy
echo -n "2 busy loops: "
run
busy
busy
echo -n "4 busy loops: "
run
