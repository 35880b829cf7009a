#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing: cmake --install into a DESTDIR puts every file where a desktop looks for it, the
# desktop entry, the metainfo and the man page pass their validators, and the installed program
# runs and names itself in the start-at-login entry. The Debian package holds the same files and
# depends on what the program loads; on a CI machine (root) it is installed, run and removed.
# Usage: install.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$1
dest="$E2E_TMP/dest"

DESTDIR="$dest" cmake --install "$build" --prefix /usr >"$E2E_TMP/install.log" || fail "install failed"
expected="usr/bin/rousewick
usr/share/applications/rousewick.desktop
usr/share/doc/rousewick/changelog.gz
usr/share/doc/rousewick/copyright
usr/share/doc/rousewick/screenshots/alarm-notice.png
usr/share/doc/rousewick/screenshots/alarms-window.png
usr/share/doc/rousewick/screenshots/clock.png
usr/share/icons/hicolor/128x128/apps/rousewick.png
usr/share/icons/hicolor/16x16/apps/rousewick.png
usr/share/icons/hicolor/22x22/apps/rousewick.png
usr/share/icons/hicolor/24x24/apps/rousewick.png
usr/share/icons/hicolor/256x256/apps/rousewick.png
usr/share/icons/hicolor/32x32/apps/rousewick.png
usr/share/icons/hicolor/48x48/apps/rousewick.png
usr/share/icons/hicolor/64x64/apps/rousewick.png
usr/share/icons/hicolor/scalable/apps/rousewick.svg
usr/share/man/man1/rousewick.1.gz
usr/share/metainfo/com.quennick.Rousewick.metainfo.xml
usr/share/rousewick/Alarm.wav"
expected=$(printf '%s\nusr/libexec/rousewick/rousewick-wake\n' "$expected" | LC_ALL=C sort)
installed=$(cd "$dest" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed"))"
for size in 16 22 24 32 48 64 128 256; do
    file "$dest/usr/share/icons/hicolor/${size}x${size}/apps/rousewick.png" | matches "$size x $size" \
        || fail "the ${size} px icon is not ${size} px"
done

# Built as Debian builds its packages: PIE, full RELRO with BIND_NOW, the stack protector and
# fortified libc calls.
program="$dest/usr/bin/rousewick"
elf=$(readelf -h -l -d "$program"; nm -D "$program")
grep -q 'Type:.*DYN' <<<"$elf" || fail "the program is not position-independent"
grep -q GNU_RELRO <<<"$elf" || fail "no RELRO"
grep -q 'BIND_NOW' <<<"$elf" || fail "no BIND_NOW"
grep -q '__stack_chk_fail' <<<"$elf" || fail "no stack protector"
grep -q '_chk@' <<<"$elf" || fail "no fortified functions"
grep -q '^License: GPL-3+' "$dest/usr/share/doc/rousewick/copyright" || fail "copyright names no licence"
# The package says what this release is: its description and notes name what it does.
metainfo="$dest/usr/share/metainfo/com.quennick.Rousewick.metainfo.xml"
for said in "Several alarms" "notice" "gentle rise" "missed" "Wakes a suspended computer" \
    "alarms-window.png" "alarm-notice.png"; do
    grep -qi "$said" "$metainfo" || fail "the metainfo does not say \"$said\""
done
grep -q "First release for Linux.</p>" "$metainfo" && fail "the release notes are still the first draft"
for said in "Several alarms" "notice" "gentle rise" "missed alarms" "Wakes a suspended"; do
    zcat "$dest/usr/share/doc/rousewick/changelog.gz" | grep -qi "$said" || fail "the changelog does not say \"$said\""
done
for said in "Alarms\\e<n>" "notice" "rousewick-wake"; do
    zcat "$dest/usr/share/man/man1/rousewick.1.gz" | grep -qF "$said" || fail "the man page does not say \"$said\""
done
zcat "$dest/usr/share/doc/rousewick/changelog.gz" | sed -n 1p | matches '^rousewick (1.1.0)' \
    || fail "the changelog does not start with this release"

desktop-file-validate "$dest/usr/share/applications/rousewick.desktop" || fail "desktop entry"
metainfo="$dest/usr/share/metainfo/com.quennick.Rousewick.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "metainfo"
grep -q '<release version="1.1.0"' "$metainfo" || fail "metainfo lacks release 1.1.0"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo lacks a screenshot"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo lacks the licence"
zcat "$dest/usr/share/man/man1/rousewick.1.gz" | matches '^\.TH ROUSEWICK 1' || fail "man page"
if command -v groff >/dev/null; then
    warnings=$(zcat "$dest/usr/share/man/man1/rousewick.1.gz" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "man page warnings: $warnings"
fi

# The installed program runs, and the start-at-login entry names it.
# Ticks "Load Clock on Windows Startup" in the set-up window of the running program $1 and
# checks that the autostart entry starts $1.
check_autostart_names() {
    local program=$1
    start_program "$program"
    wait_for 10 has_window "242x139+0+0" || fail "$program shows no clock: $(program_windows)"
    pick_from_clock_menu 2 # "Settings"
    wait_for 5 xdotool search --onlyvisible --name "^Alarm Setup$" || fail "no set-up window"
    local setup
    setup=$(xdotool search --onlyvisible --name "^Alarm Setup$" | head -1)
    xdotool mousemove --window "$setup" --sync 20 336 click 1  # Check1
    local entry="$XDG_CONFIG_HOME/autostart/rousewick.desktop"
    wait_for 5 grep -qx "Exec=\"$program\"" "$entry" || fail "the autostart entry names: $(grep Exec "$entry" 2>&1)"
    "$program" --quit || fail "--quit"
    wait_for 10 bash -c "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "$program did not end"
}
use_private_runtime
start_xvfb
XDG_CONFIG_HOME="$E2E_TMP/config-destdir" check_autostart_names "$dest/usr/bin/rousewick"

# The Debian package.
(cd "$build" && cpack -G DEB >"$E2E_TMP/cpack.log" 2>&1) || { cat "$E2E_TMP/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$build"/rousewick_1.1.0_*.deb)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort)
[ "$packaged" = "$expected" ] || fail "the package holds other files:
$(diff <(echo "$expected") <(echo "$packaged"))"
# The package sets the wake helper's capability when it is installed.
dpkg-deb -e "$deb" "$E2E_TMP/control"
grep -q 'setcap cap_wake_alarm+ep "$helper"' "$E2E_TMP/control/postinst" || fail "no setcap in postinst"
grep -q 'libcap2-bin' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "the package does not depend on libcap2-bin"
# What a distribution checks first: lintian, pedantic, finds nothing but information.
if command -v lintian >/dev/null; then
    findings=$(lintian --pedantic --tag-display-limit 0 "$deb" 2>/dev/null | grep -v '^I: ' || true)
    [ -z "$findings" ] || fail "lintian: $findings"
    echo "lintian --pedantic: clean"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 libqt6gui6 libqt6dbus6 libpulse0 libsndfile1 libsamplerate0 libqt6svg6 \
    fonts-urw-base35; do
    grep -q "\b$need\b" <<<"$depends" || fail "the package does not depend on $need: $depends"
done
if [ "$(id -u)" -eq 0 ] && [ -n "${CI:-}" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq "$deb" >"$E2E_TMP/apt.log" 2>&1 || { cat "$E2E_TMP/apt.log" >&2; fail "the package did not install"; }
    [ "$(/usr/bin/rousewick --version)" = "Rousewick 1.1.0" ] || fail "the installed program"
    # The wake helper got its one capability at install.
    getcap /usr/libexec/rousewick/rousewick-wake | matches 'cap_wake_alarm=ep' \
        || fail "the wake helper lacks cap_wake_alarm: $(getcap /usr/libexec/rousewick/rousewick-wake)"
    echo "installed helper: $(getcap /usr/libexec/rousewick/rousewick-wake)"
    XDG_CONFIG_HOME="$E2E_TMP/config-package" check_autostart_names /usr/bin/rousewick
    dpkg -r rousewick >"$E2E_TMP/remove.log" 2>&1 || { cat "$E2E_TMP/remove.log" >&2; fail "the package did not remove"; }
    for f in $expected; do [ ! -e "/$f" ] || fail "/$f is left after removal"; done
    # The start-at-login entry the program wrote stays in the user's folder, but names the
    # program as the one to try: desktops skip it now that it is gone.
    grep -qx 'TryExec=/usr/bin/rousewick' "$E2E_TMP/config-package/autostart/rousewick.desktop" \
        || fail "the autostart entry has no TryExec: $(cat "$E2E_TMP/config-package/autostart/rousewick.desktop")"
    echo "the package installed, ran and was removed"
else
    echo "(not installing the package: that needs root and CI set)"
fi
echo "PASS: install layout, validators, the installed program and its autostart entry, the package's files and dependencies"
