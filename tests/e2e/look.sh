#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window photographed and checked on a real X server (see tests/tst_look.cpp); the
# pictures are kept in $ROUSEWICK_SCREENSHOTS (build/screenshots by default).
# Usage: look.sh TST_LOOK
source "$(dirname "$0")/lib.sh"
start_xvfb
start_tray
QT_QPA_PLATFORM=xcb "$1" || fail "a window does not read well (the pictures are in ${ROUSEWICK_SCREENSHOTS:-build/screenshots})"
echo "PASS: every window photographed and readable"
