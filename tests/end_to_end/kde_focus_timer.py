#!/usr/bin/python3
# Key press to bar focused under kwin, as kglobalaccel fires a shortcut (invokeShortcut), for
# several shortcuts in turn: each round gives another X11 window the focus, fires the
# shortcut and times until the bar's window is the active one (xprop's watch of the root
# window tells each change as it happens).
#   kde_focus_timer.py ROUNDS FRONT_WINDOW BAR_WINDOW COMPONENT:SHORTCUT...
# Prints "<component>:<shortcut> median <ms> min <ms> max <ms> (<n> rounds)" for each.
import statistics
import subprocess
import sys
import time

from gi.repository import Gio, GLib

rounds, front, bar = int(sys.argv[1]), int(sys.argv[2], 0), int(sys.argv[3], 0)
shortcuts = [each.split(":", 1) for each in sys.argv[4:]]
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
spy = subprocess.Popen(["xprop", "-spy", "-root", "_NET_ACTIVE_WINDOW"], stdout=subprocess.PIPE, text=True)

current = None  # the active window as last told


def active_becomes(window):
    global current
    while current != window:
        line = spy.stdout.readline()
        if not line:
            sys.exit("the window 0x%x did not become the active one" % window)
        current = int(line.rsplit("# ", 1)[-1], 16) if "# 0x" in line else 0
    return time.monotonic()


def component_path(name):
    return bus.call_sync("org.kde.kglobalaccel", "/kglobalaccel", "org.kde.KGlobalAccel", "getComponent",
                         GLib.Variant("(s)", (name,)), None, 0, 10000, None).unpack()[0]


def invoke(path, shortcut):
    bus.call_sync("org.kde.kglobalaccel", path, "org.kde.kglobalaccel.Component", "invokeShortcut",
                  GLib.Variant("(s)", (shortcut,)), None, 0, 10000, None)


paths = {component: component_path(component) for component, _ in shortcuts}
times = {(component, shortcut): [] for component, shortcut in shortcuts}
for _ in range(rounds):
    for component, shortcut in shortcuts:
        subprocess.run(["xdotool", "windowactivate", str(front)], check=True)
        active_becomes(front)
        started = time.monotonic()
        invoke(paths[component], shortcut)
        times[(component, shortcut)].append((active_becomes(bar) - started) * 1000)
for (component, shortcut), each in times.items():
    print("%s:%s median %.1f min %.1f max %.1f (%d rounds)" % (component, shortcut, statistics.median(each),
                                                                min(each), max(each), len(each)))
spy.kill()
