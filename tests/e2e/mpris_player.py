#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A media player as the session bus shows it (MPRIS), for the alarm to pause and play again.

  mpris_player.py NAME STATUS LOG
    Owns org.mpris.MediaPlayer2.NAME with PlaybackStatus STATUS ("Playing", "Paused",
    "Stopped"); Pause, Play and PlayPause change it, and each call goes to LOG as a line
    ("Pause", "Play"). With NAME "silent", it owns the name and never answers.
"""
import signal
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

name, status, log_path = sys.argv[1:4]
PLAYER = "org.mpris.MediaPlayer2.Player"


def note(text):
    with open(log_path, "a") as log:
        log.write(text + "\n")


class Player(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/mpris/MediaPlayer2")
        self.status = status

    @dbus.service.method(PLAYER)
    def Pause(self):
        note("Pause")
        self.status = "Paused"

    @dbus.service.method(PLAYER)
    def Play(self):
        note("Play")
        self.status = "Playing"

    @dbus.service.method(PLAYER)
    def PlayPause(self):
        note("PlayPause")
        self.status = "Paused" if self.status == "Playing" else "Playing"

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, prop):
        if name == "silent":
            GLib.usleep(60 * 1000 * 1000)  # never answers in time
        if prop == "PlaybackStatus":
            return self.status
        raise dbus.exceptions.DBusException("no such property")


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
bus_name = dbus.service.BusName("org.mpris.MediaPlayer2." + name, bus)
player = Player(bus)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
note("ready")
GLib.MainLoop().run()
