#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""logind's sleep interface, as the program meets it, on a bus of the test's own.

  fake_logind.py MODE LOG PROGRAM_LOG
    MODE answer: Inhibit hands out a delay lock (one end of a pipe) and notes when it is let go
         stuck:  Inhibit is never answered, as a logind that hangs
  On SIGUSR1 it sends PrepareForSleep(true), on SIGUSR2 PrepareForSleep(false). Each event goes
  to LOG as one line; when a lock is let go, the line says how many "rousewick-wake: set" lines
  PROGRAM_LOG held at that moment.
"""
import os
import signal
import sys
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

MANAGER = "org.freedesktop.login1.Manager"
mode, log_path, program_log = sys.argv[1:4]


def note(text):
    with open(log_path, "a") as log:
        log.write(f"{time.monotonic():.3f} {text}\n")


def wake_sets():
    try:
        with open(program_log, errors="replace") as f:
            return sum(1 for line in f if line.startswith("rousewick-wake: set "))
    except OSError:
        return -1


class Manager(dbus.service.Object):
    @dbus.service.method(MANAGER, in_signature="ssss", out_signature="h",
                         async_callbacks=("reply", "error"))
    def Inhibit(self, what, who, why, mode_, reply, error):
        note(f"inhibit asked {what} {mode_}")
        if mode == "stuck":
            return  # never answered
        ours, theirs = os.pipe()
        GLib.io_add_watch(ours, GLib.IO_HUP | GLib.IO_ERR, self.released)
        reply(dbus.types.UnixFd(theirs))
        os.close(theirs)
        note("inhibit taken")

    def released(self, fd, condition):
        note(f"lock let go with {wake_sets()} wake sets")
        os.close(fd)
        return False

    @dbus.service.signal(MANAGER, signature="b")
    def PrepareForSleep(self, sleeping):
        note(f"prepare for sleep {bool(sleeping)}")


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()  # the test's own bus, which the program takes for the system bus
name = dbus.service.BusName("org.freedesktop.login1", bus)
manager = Manager(bus, "/org/freedesktop/login1")
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1,
                     lambda: manager.PrepareForSleep(True) or True)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR2,
                     lambda: manager.PrepareForSleep(False) or True)
note("ready")
loop.run()
