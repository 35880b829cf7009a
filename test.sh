#!/usr/bin/env bash
# Installs what is missing, builds Rousewick twice (plain, and with the address and
# undefined-behaviour sanitizers) and runs every test: unit tests in both trees, the
# end-to-end tests (Xvfb, a tray host, PulseAudio with a null sink, faketime) in the plain one,
# then the settings-file parser under libFuzzer for a short while.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh --test
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DROUSEWICK_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"

ctest --test-dir build-sanitize --output-on-failure -L unit
ctest --test-dir build --output-on-failure
./fuzz/run.sh 20
