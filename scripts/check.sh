#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The static checks test.sh runs: clang-format must leave every source as it is, and clang-tidy's
# bugprone and performance checks (.clang-tidy) must find nothing. Needs a build tree with
# compile_commands.json (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
sources=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if ! clang-format --dry-run --Werror $sources 2>/tmp/rousewick-format.log; then
    head -n 40 /tmp/rousewick-format.log >&2
    echo "clang-format would change the sources above: run clang-format -i on them" >&2
    exit 1
fi
echo "clang-format: every source is formatted"
unlicensed=$(for f in $(git ls-files '*.cpp' '*.h' '*.sh' '*.py' 'CMakeLists.txt' '*/CMakeLists.txt' 2>/dev/null); do
    head -n 2 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"
done)
if [ -n "$unlicensed" ]; then
    echo "these sources lack the line SPDX-License-Identifier: GPL-3.0-or-later:" >&2
    echo "$unlicensed" >&2
    exit 1
fi
echo "licence: every source names it"
if ! /usr/bin/python3 scripts/layers.py .; then
    echo "the includes above point up the house (see the README's layout)" >&2
    exit 1
fi
echo "layers: every include points down"
# Every language whole, and no text a user reads left out of translation.
if ! /usr/bin/python3 scripts/translations.py check . /usr/lib/qt6/bin/lupdate; then
    echo "the texts above are not translated (translations/, scripts/translations.py)" >&2
    exit 1
fi
units=$(echo "$sources" | tr ' ' '\n' | grep '\.cpp$' | grep -v -E '^(\./)?(fuzz|bench)/')
if ! run-clang-tidy -p build -quiet $units >/tmp/rousewick-tidy.log 2>&1; then
    grep -E 'warning:|error:' /tmp/rousewick-tidy.log | head -n 40 >&2
    echo "clang-tidy found the faults above (full log: /tmp/rousewick-tidy.log)" >&2
    exit 1
fi
echo "clang-tidy: no findings"
