#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A StatusNotifierWatcher and host, as a desktop panel runs them, for the tray test.

  sni_host.py serve FILE       own org.kde.StatusNotifierWatcher on the session bus, register
                               as a host, and write each item that registers (its service and
                               properties) to FILE as one JSON line
  sni_host.py activate SERVICE call the item's Activate, as a click on it in a panel does
  sni_host.py menu SERVICE     print the item's menu labels, one per line
  sni_host.py click SERVICE LABEL
                               send "clicked" to the menu entry with that label
"""
import json
import os
import sys
import time

import dbus
import dbus.service

ITEM = "org.kde.StatusNotifierItem"
WATCHER = "org.kde.StatusNotifierWatcher"
MENU = "com.canonical.dbusmenu"


def split_service(service):
    # Items register either a bus name (path /StatusNotifierItem) or "name/path".
    if "/" in service:
        name, path = service.split("/", 1)
        return name, "/" + path
    return service, "/StatusNotifierItem"


def item_properties(bus, service):
    name, path = split_service(service)
    props = bus.get_object(name, path).GetAll(ITEM, dbus_interface=dbus.PROPERTIES_IFACE)
    tip = props.get("ToolTip", ("", [], "", ""))
    return {
        "service": service,
        "title": str(props.get("Title", "")),
        "tooltip_title": str(tip[2]),
        "tooltip_text": str(tip[3]),
        "icon_name": str(props.get("IconName", "")),
        "icon_pixmaps": [(int(w), int(h), len(data)) for w, h, data in props.get("IconPixmap", [])],
        "menu": str(props.get("Menu", "")),
        "status": str(props.get("Status", "")),
    }


INTROSPECTION = """<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect"><arg type="s" direction="out"/></method>
  </interface>
</node>
"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, out):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.bus = bus
        self.out = out
        self.items = []

    @dbus.service.method(WATCHER, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        if not service.startswith("/") and not service.startswith(":") and "." not in service:
            service = sender
        elif service.startswith("/"):
            service = sender + service
        self.items.append(service)
        self.StatusNotifierItemRegistered(service)
        from gi.repository import GLib

        # Read the item once it has answered the registration.
        GLib.timeout_add(200, self.report, service)

    def report(self, service):
        with open(self.out, "a") as f:
            f.write(json.dumps(item_properties(self.bus, service)) + "\n")
        return False

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    # Qt reads properties only where the introspection data declares them.
    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, in_signature="", out_signature="s")
    def Introspect(self):
        return INTROSPECTION

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }


def serve(out):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    host_name = dbus.service.BusName("org.kde.StatusNotifierHost-%d" % os.getpid(), bus)
    watcher_name = dbus.service.BusName(WATCHER, bus)
    Watcher(bus, out)
    GLib.MainLoop().run()
    del host_name, watcher_name


def menu_entries(bus, service):
    name, _ = split_service(service)
    path = item_properties(bus, service)["menu"]
    menu = dbus.Interface(bus.get_object(name, path), MENU)
    _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"))
    entries = []

    def walk(node):
        ident, props, children = node
        if props.get("type", "") != "separator" and "label" in props:
            entries.append((int(ident), str(props["label"]), bool(props.get("visible", True))))
        for child in children:
            walk(child)

    walk(layout)
    return menu, entries


def main():
    command = sys.argv[1]
    if command == "serve":
        serve(sys.argv[2])
        return 0
    bus = dbus.SessionBus()
    service = sys.argv[2]
    if command == "activate":
        name, path = split_service(service)
        bus.get_object(name, path).Activate(0, 0, dbus_interface=ITEM)
    elif command == "menu":
        for _, label, visible in menu_entries(bus, service)[1]:
            if visible:
                print(label)
    elif command == "click":
        menu, entries = menu_entries(bus, service)
        ids = [i for i, label, _ in entries if label == sys.argv[3]]
        if not ids:
            print("no entry %r in %r" % (sys.argv[3], entries), file=sys.stderr)
            return 1
        menu.AboutToShow(0)
        menu.Event(ids[0], "clicked", dbus.String("", variant_level=1), dbus.UInt32(int(time.time())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
