#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Rousewick needs: to build and run it, or with --test also to
# run its tests. Does nothing (quickly) when everything is already there. The package manager's
# output goes to a log; only what matters is printed.
set -euo pipefail

BUILD_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev libxkbcommon-dev libxcb1-dev
    libsndfile1-dev libmpg123-dev libpulse-dev libpipewire-0.3-dev libsamplerate0-dev libsystemd-dev librsvg2-bin
)
# Loaded at run time, not linked: the X11 platform plugin, SVG icons, Qt's own texts in the
# user's language, the clock's faces.
RUN_PACKAGES=(
    qt6-qpa-plugins libqt6svg6 qt6-translations-l10n fonts-urw-base35 fonts-dejavu-core fonts-liberation2
)
TEST_PACKAGES=(
    pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber lame xvfb xauth faketime trayer xdotool x11-utils bc
    python3 python3-dbus python3-gi dbus dunst at-spi2-core python3-pyatspi gir1.2-atspi-2.0 weston xwayland qt6-wayland
    desktop-file-utils appstream dpkg-dev file groff-base lintian libcap2-bin mpv mpv-mpris
    clang libclang-rt-14-dev clang-tidy clang-format procps util-linux
)

want=("${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}")
what="build and run Rousewick"
minutes=10
if [[ "${1:-}" == "--test" ]]; then
    want+=("${TEST_PACKAGES[@]}")
    what="build and test Rousewick"
    minutes=15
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

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "To $what, these Debian packages are needed: ${missing[*]}" >&2
        echo "There is no sudo here. Run this as root, then run this command again:" >&2
        echo >&2
        echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    # sudo drops the environment: hand the non-interactive front end over explicitly.
    as_root=(sudo)
fi

log="${TMPDIR:-/tmp}/rousewick-deps.log"
echo "Installing ${#missing[@]} Debian packages to $what (${missing[*]})."
echo "On a fresh machine this takes about $minutes minutes; the package manager's output goes to $log."
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >"$log" 2>&1 ||
    ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
    echo "Installing the packages failed. The end of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
fi
echo "Packages installed."
