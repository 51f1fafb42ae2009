#!/usr/bin/python3
# Prints the name of every object with the role given in the windows with the title given, as
# the accessibility bus tells a screen reader, one a line.  accessible_names.py <title> <role>
import sys

import pyatspi

title, role = sys.argv[1], sys.argv[2]


def walk(node, inside):
    try:
        name, node_role = node.name, node.getRoleName()
    except Exception:
        return
    inside = inside or (node_role in ("frame", "window", "dialog") and name == title)
    if inside and node_role == role:
        print(name)
    for index in range(node.childCount):
        walk(node.getChildAtIndex(index), inside)


walk(pyatspi.Registry.getDesktop(0), False)
