#!/usr/bin/python3
# Types into mutter as a keyboard would, through its remote desktop D-Bus interface (a
# session of this process, started once). Reads requests from the first fifo, one a line:
# "type TEXT", "key NAME" (an X key name such as Return or F5) or "chord NAME NAME..." (the
# keys held down together, as Control_L Alt_L space), answers "ok" or "error ..."
# on the second once every key is pressed and released.
import sys

import gi

gi.require_version("Gdk", "4.0")
from gi.repository import Gdk, Gio, GLib

requests, answers = sys.argv[1], sys.argv[2]
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, arguments=None, reply=None):
    return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, arguments,
                         GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000)


session = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession",
               reply="(o)").unpack()[0]
SESSION = "org.gnome.Mutter.RemoteDesktop.Session"
call(session, SESSION, "Start")


def press(keysym):
    call(session, SESSION, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, True)))
    call(session, SESSION, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, False)))


# The first key of a new virtual keyboard is lost (its key map is being set up): a harmless
# one goes first.
press(Gdk.KEY_Shift_L)


def keysym_named(name):
    keysym = Gdk.keyval_from_name(name)
    if keysym in (0, 0xFFFFFF):
        raise ValueError("no key named " + name)
    return keysym


def handle(line):
    verb, _, rest = line.partition(" ")
    if verb == "type":
        for character in rest:
            press(Gdk.unicode_to_keyval(ord(character)))
    elif verb == "key":
        press(keysym_named(rest))
    elif verb == "chord":
        keysyms = [keysym_named(name) for name in rest.split()]
        for keysym in keysyms:
            call(session, SESSION, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, True)))
        for keysym in reversed(keysyms):
            call(session, SESSION, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, False)))
    else:
        raise ValueError("unknown request " + verb)


while True:
    with open(requests) as source:
        lines = source.read().splitlines()
    answer = "ok"
    try:
        for line in lines:
            handle(line)
    except (GLib.Error, ValueError) as problem:
        answer = "error " + str(problem)
    with open(answers, "w") as sink:
        sink.write(answer + "\n")
