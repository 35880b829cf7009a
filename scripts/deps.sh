#!/usr/bin/env bash
# Installs the Debian 12 packages Rousewick needs to build and to run its tests.
# Does nothing (quickly) when everything is already there.
set -euo pipefail

BUILD_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins
    libgl-dev libxkbcommon-dev libxcb1-dev
    libsndfile1-dev libpulse-dev libsamplerate0-dev
    librsvg2-bin fonts-urw-base35 fonts-dejavu-core fonts-liberation2
    pulseaudio
)
TEST_PACKAGES=(
    xvfb xauth pulseaudio-utils faketime trayer xdotool x11-utils python3 bc
)

want=("${BUILD_PACKAGES[@]}")
if [[ "${1:-}" == "--test" ]]; then
    want+=("${TEST_PACKAGES[@]}")
fi

missing=()
for p in "${want[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
