#!/usr/bin/python3
# Writes every event of the accessibility bus, one line each, as a screen reader gets it:
#   <event type> | <role of its source> | <source's name> | <its data> | <source's text> | <description>
# The text (the whole of it) and the description are a text box's only. "listening" is the first line, once
# the listener is registered.  bus_listener.py <file>
import sys

import pyatspi

out = open(sys.argv[1], "w", buffering=1)


def field(get):
    try:
        value = get()
    except Exception:
        return "?"
    return "" if value is None else str(value).replace("\n", "\\n")


def whole_text(source):
    text = source.queryText()
    return text.getText(0, -1)


def data_of(event):
    data = event.any_data
    return field(lambda: data) if isinstance(data, (str, int, float)) else "(%s)" % type(data).__name__


def heard(event):
    source = event.source
    role = field(source.getRoleName)
    texts = [field(lambda: whole_text(source)), field(lambda: source.description)] \
        if role in ("text", "password text", "entry") else ["", ""]
    out.write(" | ".join([event.type, role, field(lambda: source.name), data_of(event)] + texts) + "\n")


pyatspi.Registry.registerEventListener(heard, "object", "window", "focus")
out.write("listening\n")
pyatspi.Registry.start()
