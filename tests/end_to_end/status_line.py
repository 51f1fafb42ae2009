#!/usr/bin/python3
# The text of the launcher's status line (the only status bar in the session), as the accessibility bus shows it (nothing when
# there is no such line yet).
import pyatspi

desktop = pyatspi.Registry.getDesktop(0)
for app in desktop:
    if app is None:
        continue
    found = pyatspi.findDescendant(app, lambda node: node is not None and node.getRole() == pyatspi.ROLE_STATUS_BAR)
    if found is not None:
        print(found.name)
