#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Player benchmarks against a PulseAudio server of their own with a null sink, then 10,000
# open/play/close rounds at random moments with the server killed midway (from the sanitizer
# build when there is one, so leaks are counted too).
# Usage: bench/player.sh   (after ./test.sh or a build of the bench_player target)
#        E2E_SOUND_SERVER=pipewire bench/player.sh   (PipeWire's PulseAudio service)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/lib.sh"
cmake --build "$root/build" --target bench_player mci_stress make_sound >/dev/null
start_sound_server
QT_QPA_PLATFORM=offscreen "$root/build/bench/bench_player" e2e.monitor
stress="$root/build-sanitize/mci_stress"
if [ -x "$stress" ]; then
    cmake --build "$root/build-sanitize" --target mci_stress >/dev/null
    echo "10,000 rounds, address and leak sanitizers on:"
else
    stress="$root/build/mci_stress"
    echo "10,000 rounds (no sanitizer build, so leaks are not counted: run ./test.sh first):"
fi
"$root/tests/e2e/stress.sh" "$stress" "$root/build/make_sound" 10000 | tail -3
