#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing to build and run Rousewick, builds it into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
echo "Building Rousewick into build/ (a few minutes the first time on two cores)."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target rousewick alarm_sound
exec ./build/rousewick "$@"
