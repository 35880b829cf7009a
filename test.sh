#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Rousewick twice (plain, and with the address, leak and
# undefined-behaviour sanitizers), warnings as errors, checks formatting and clang-tidy, and runs
# every test: unit tests in both trees, the end-to-end tests (Xvfb, tray hosts, PulseAudio with a
# null sink, faketime, weston, the install and the Debian package) in the plain one, then the
# settings-file parser under libFuzzer for a short while.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh --test
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROUSEWICK_WERROR=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DROUSEWICK_SANITIZE=ON \
    -DROUSEWICK_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"

# Each test's time is printed at the end, whatever the outcome.
reports=(build-sanitize/unit.xml build-sanitize/stress.xml build/all.xml)
rm -f "${reports[@]}"
trap 'python3 scripts/test-times.py "${reports[@]}"' EXIT
ctest --test-dir build-sanitize --output-on-failure -L unit -j"$jobs" --output-junit unit.xml
ctest --test-dir build-sanitize --output-on-failure -L stress --output-junit stress.xml
# The static checks (clang-tidy takes minutes) run beside the end-to-end tests, which spend
# most of their time waiting for the clock; the end-to-end tests run side by side (each has its
# own display, bus and sound server).
./scripts/check.sh >build/check.log 2>&1 &
checks=$!
ctest --test-dir build --output-on-failure -j"$jobs" --output-junit all.xml
if ! wait "$checks"; then
    cat build/check.log >&2
    exit 1
fi
cat build/check.log
./fuzz/run.sh 20
