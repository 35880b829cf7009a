#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the settings-file fuzzer with clang into build-fuzz/ and runs it for SECONDS (default
# 20; run it for an hour by hand now and then). Findings are left in build-fuzz/.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
cmake -S "$root/fuzz" -B "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" >/dev/null
corpus="$root/build-fuzz/corpus"
mkdir -p "$corpus"
# Seeds: what the program writes, and the shapes the parser knows.
printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\SettingsMain]\r\n"Left"="0"\r\n"AlarmTime"="7:00:00 AM"\r\n"n"=dword:0000012c\r\n@=hex(7):41,00,\\\r\n  42,00\r\n\r\n[HKEY_CLASSES_ROOT\\.mp3]\r\n@="Rousewick.mp3"\r\n' \
    >"$corpus/seed.reg"
cd "$root/build-fuzz"
./fuzz_hive -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 "$corpus" 2>fuzz.log \
    || { tail -n 40 fuzz.log >&2; echo "the settings-file fuzzer found a fault (build-fuzz/)" >&2; exit 1; }
echo "settings-file fuzzer: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' fuzz.log), no fault"
