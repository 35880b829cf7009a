#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every kind of sound file heard whole through a real PulseAudio server's null sink, and its
# output raised for a ring that begins while it is being put back after the last.
# Usage: soundfiles.sh TST_SOUNDFILES
source "$(dirname "$0")/lib.sh"
start_pulse
ROUSEWICK_TEST_MONITOR=e2e.monitor QT_QPA_PLATFORM=offscreen "$1" heardWholeThroughTheServer \
    || fail "a sound file was not heard whole"
ROUSEWICK_TEST_MONITOR=e2e.monitor QT_QPA_PLATFORM=offscreen "$1" \
    outputRaisedForARingBegunWhileItIsPutBack || fail "the output was left muted under a ring"
echo "PASS: every sound file heard whole"
