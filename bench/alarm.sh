#!/usr/bin/env bash
# Alarm latency against a PulseAudio server of its own with a null sink.
# Usage: bench/alarm.sh   (after ./test.sh or a build of the bench_alarm target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/lib.sh"
cmake --build "$root/build" --target bench_alarm >/dev/null
start_pulse
ROUSEWICK_DATA_DIR="$root/build/data" QT_QPA_PLATFORM=offscreen "$root/build/bench/bench_alarm" e2e.monitor
