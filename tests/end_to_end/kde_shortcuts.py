#!/usr/bin/python3
# KDE's register of global shortcuts (kglobalaccel), as the KDE session test reads and fires it.
#   kde_shortcuts.py list PREFIX   one line per shortcut of the components named PREFIX...:
#                                  <component> <shortcut> <keys> <default keys>, keys as
#                                  Qt key codes joined by ',' ("-" for none)
#   kde_shortcuts.py invoke COMPONENT SHORTCUT   fires the shortcut as its key would
#   kde_shortcuts.py holder KEY    the components holding the Qt key code KEY
import sys

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
SERVICE = "org.kde.kglobalaccel"


def call(path, interface, method, args=None):
    return bus.call_sync(SERVICE, path, interface, method, args, None, Gio.DBusCallFlags.NO_AUTO_START, 10000,
                         None).unpack()


def keys(codes):
    codes = [c for c in codes if c]
    return ",".join(str(c) for c in codes) or "-"


command = sys.argv[1]
if command == "list":
    for path in call("/kglobalaccel", "org.kde.KGlobalAccel", "allComponents")[0]:
        infos = call(path, "org.kde.kglobalaccel.Component", "allShortcutInfos")[0]
        for name, _, component, _, _, _, active, default in infos:
            if component.startswith(sys.argv[2]):
                print(component, name, keys(active), keys(default))
elif command == "invoke":
    path = call("/kglobalaccel", "org.kde.KGlobalAccel", "getComponent", GLib.Variant("(s)", (sys.argv[2],)))[0]
    call(path, "org.kde.kglobalaccel.Component", "invokeShortcut", GLib.Variant("(s)", (sys.argv[3],)))
elif command == "holder":
    for info in call("/kglobalaccel", "org.kde.KGlobalAccel", "getGlobalShortcutsByKey",
                     GLib.Variant("(i)", (int(sys.argv[2]),)))[0]:
        print(info[2], info[0])
