# SPDX-License-Identifier: GPL-3.0-or-later
"""Types into a cell of the program with process id PID through AT-SPI, as an
on-screen keyboard or a screen reader's editing does: the text of the
editable cell named NAME becomes TEXT. Where no keys can be sent (a Wayland
compositor without input devices), this is how a test changes the grid.

Usage: set_cell.py PID NAME TEXT"""

import sys
import time

import pyatspi

LIMIT_SECONDS = 60


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def editable_cell(pid, name):
    deadline = time.monotonic() + LIMIT_SECONDS
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != pid:
                continue
            for node in walk(app):
                if node.name == name and node.getState().contains(pyatspi.STATE_EDITABLE):
                    return node
        time.sleep(0.1)
    sys.exit(f"no editable cell {name!r} in the program with process id {pid}")


def main():
    pid, name, text = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    cell = editable_cell(pid, name)
    if not cell.queryEditableText().setTextContents(text):
        sys.exit(f"the cell {name!r} refused the text")
    print(f"typed {text!r} into {name!r}")


main()
