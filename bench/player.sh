#!/usr/bin/env bash
# Player benchmarks against a PulseAudio server of their own with a null sink.
# Usage: bench/player.sh   (after ./test.sh or a build of the bench_player target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/lib.sh"
cmake --build "$root/build" --target bench_player >/dev/null
start_pulse
QT_QPA_PLATFORM=offscreen "$root/build/bench/bench_player" e2e.monitor
