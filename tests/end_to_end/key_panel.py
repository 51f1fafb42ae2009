#!/usr/bin/python3
# A small GTK 4 window that stands for another program on the desktop. It logs every key it
# is given (one key name a line), and on F5 starts a command as a panel or a dock does: through
# its display's app launch context, which asks the compositor for an activation token.
#   key_panel.py --title T [--log FILE] [--record FILE] [--launch PROGRAM --tokens startup-id|both]
# --record FILE: writes the tokens it was started with, then "focused" or "unfocused" at each
# change of its keyboard focus.
# --tokens startup-id: the token only in DESKTOP_STARTUP_ID, as GLib 2.74 (Debian 12) gives it;
# --tokens both: the same token in XDG_ACTIVATION_TOKEN as well, as later GLib does.
import argparse
import os
import sys

import gi

gi.require_version("Gdk", "4.0")
gi.require_version("Gtk", "4.0")
from gi.repository import Gdk, Gio, GLib, Gtk

options = argparse.ArgumentParser()
options.add_argument("--title", required=True)
options.add_argument("--log")
options.add_argument("--launch")
options.add_argument("--tokens", choices=("startup-id", "both"), default="startup-id")
options.add_argument("--record")
arguments = options.parse_args()


def append(path, line):
    with open(path, "a") as sink:
        sink.write(line + "\n")


def launch(window):
    context = window.get_display().get_app_launch_context()
    if arguments.tokens == "startup-id":
        program = Gio.AppInfo.create_from_commandline(
            arguments.launch, "summon", Gio.AppInfoCreateFlags.SUPPORTS_STARTUP_NOTIFICATION)
    else:
        program = Gio.AppInfo.create_from_commandline(arguments.launch, "summon", Gio.AppInfoCreateFlags.NONE)
        token = context.get_startup_notify_id(program, [])
        if token:
            context.setenv("XDG_ACTIVATION_TOKEN", token)
            context.setenv("DESKTOP_STARTUP_ID", token)
    program.launch([], context)


def on_key(controller, keyval, keycode, state, window):
    name = Gdk.keyval_name(keyval) or str(keyval)
    if arguments.log:
        append(arguments.log, name)
    if keyval == Gdk.KEY_F5 and arguments.launch:
        launch(window)
    return True


def on_active(window, _property):
    if arguments.record:
        append(arguments.record, "focused" if window.is_active() else "unfocused")


def activate(application):
    window = Gtk.ApplicationWindow(application=application, title=arguments.title)
    window.set_default_size(400, 300)
    window.set_child(Gtk.Label(label=arguments.title))
    keys = Gtk.EventControllerKey()
    keys.connect("key-pressed", on_key, window)
    window.add_controller(keys)
    window.connect("notify::is-active", on_active)
    window.present()


if arguments.record:
    for variable in ("XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"):
        append(arguments.record, variable + "=" + os.environ.get(variable, ""))
application = Gtk.Application(flags=Gio.ApplicationFlags.NON_UNIQUE)
application.connect("activate", activate)
sys.exit(application.run([sys.argv[0]]))
