#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Settings-file load and save times at 10, 10,000 and 1,000,000 values, a 10,000-level file, and
# Exit on a 50 MB file. Usage: bench/hive.sh   (builds what it needs in build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/build" --target bench_hive >/dev/null
"$root/build/bench/bench_hive"
