#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG resources from their SVG sources (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources"
rsvg-convert -w 16 -h 16 icon.svg -o icon16.png
rsvg-convert -w 32 -h 32 icon.svg -o icon32.png
rsvg-convert -w 560 -h 420 logo.svg -o logo.png
