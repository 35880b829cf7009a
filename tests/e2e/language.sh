#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a German desktop: --help and --next in German; then the real program with
# LANGUAGE=de read through the accessibility bus (language.py: the clock's menu, Alarm Setup,
# the Alarms window, the ringing window), and the desktop notice of the ringing alarm as the
# notification service (dunst) got it.
# Usage: language.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

LANGUAGE=de LANG=de_DE.UTF-8 "$program" --help | head -1 | matches -F "Aufruf: rousewick [OPTION]" \
    || fail "--help is not in German: $(LANGUAGE=de "$program" --help | head -1)"
said=$(LANGUAGE=de:fr LANG=en_US.UTF-8 "$program" --bogus 2>&1 || true)
matches -F "rousewick: unbekannte Option --bogus" <<<"$said" \
    || fail "the first of the user's languages is not taken: $said"
said=$(LANG=en_US.UTF-8 "$program" --bogus 2>&1 || true)
[ "$said" = "rousewick: unknown option --bogus
Try 'rousewick --help'." ] || fail "English is not English any more: $said"

start_xvfb
start_session_bus
start_pulse
start_atspi
start_dunst '[global]\n    markup = full\n' \
    "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"

export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME/rousewick"
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\SettingsMain]\r\n'
    printf '"AlarmTime"="7:00:00 AM"\r\n"AlarmLabel"="Arbeit"\r\n"ShowAbout"="NoShow"\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\Alarms\\1]\r\n'
    printf '"Enabled"="True"\r\n"Time"="08:00:00"\r\n"Days"="127"\r\n"Label"="Sport"\r\n'
} >"$XDG_CONFIG_HOME/rousewick/registry.reg"
E2E_LANG=de_DE.UTF-8 E2E_LANGUAGE=de start_program_at "2026-12-14 06:59:10" "$program"
wait_for 15 has_window "242x139+0+0" || fail "no clock"
/usr/bin/python3 "$(dirname "$0")/language.py" "$program" || fail "the German walk failed"

# The notice of the ringing alarm, in German: summary, body and the two choices.
notice=$(tr '\n' ' ' <"$E2E_TMP/calls.log")
for said in 'string "Wecker"' 'Der Wecker klingelt weiter, bis Sie Schlummern oder Stopp wählen' \
    'string "Schlummern"' 'string "Stopp"' 'string "Uhr anzeigen"'; do
    matches -F "$said" <<<"$notice" || fail "the notice does not say $said: $notice"
done
"$program" --shut-off || fail "--shut-off"
echo "PASS: --help, the clock's menu, Alarm Setup, the Alarms window, the ringing window and the notice in German"
