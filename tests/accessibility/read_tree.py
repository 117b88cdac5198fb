# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the main window of the program with process id PID through AT-SPI,
as a screen reader does, and checks what a reader would say.

Usage: read_tree.py PID tree
       read_tree.py PID pin checked|unchecked
"tree" checks that every focusable control has a name, the names of the
grid's controls, and that the result cells are read-only while the input
cells are not; "pin" waits (a minute at most) until the pin is a check
box named "Πάντα μπροστά" in the state given."""

import sys
import time

import pyatspi

ROWS = 8
LIMIT_SECONDS = 60


def application(pid):
    deadline = time.monotonic() + LIMIT_SECONDS
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"no accessible application with process id {pid}")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def controls(app):
    found = []
    for node in walk(app):
        states = node.getState()
        found.append({
            "name": node.name or "",
            "role": node.getRoleName(),
            "focusable": states.contains(pyatspi.STATE_FOCUSABLE),
            "read_only": states.contains(pyatspi.STATE_READ_ONLY),
            "checked": states.contains(pyatspi.STATE_CHECKED),
            "node": node,
        })
    return found


def check_tree(app):
    found = controls(app)
    failures = []
    focusable = [c for c in found if c["focusable"]]
    print(f"{len(focusable)} focusable controls")
    for c in focusable:
        if not c["name"].strip():
            failures.append(f"a focusable {c['role']} has no name")
    by_name = {}
    for c in found:
        by_name.setdefault(c["name"], []).append(c)

    def one(name):
        matches = by_name.get(name, [])
        if len(matches) != 1:
            failures.append(f"{len(matches)} controls named {name!r}")
            return None
        return matches[0]

    results = ["Απαιτούμενο κεφάλαιο"]
    inputs = ["Κεφάλαιο"]
    others = []
    for row in range(1, ROWS + 1):
        results += [f"Ποσόν στοιχήματος, σημείο {row}", f"Κέρδος ή ζημία %, σημείο {row}"]
        inputs += [f"Σημείο {row}", f"Απόδοση, σημείο {row}", f"Ζητούμενη επιστροφή, σημείο {row}",
                   f"Προμήθεια, σημείο {row}"]
        others += [(f"Σταθερή επιστροφή, σημείο {row}", "check box"),
                   (f"Προηγούμενο σημείο, σημείο {row}", "push button"),
                   (f"Επόμενο σημείο, σημείο {row}", "push button")]
    for caption in ["Tolvan", "Alternative", "Dutch", "About", "Help", "Clear"]:
        others.append((caption, "push button"))
    for name in results:
        c = one(name)
        if c and (not c["read_only"] or not c["focusable"]):
            failures.append(f"{name!r} is not read-only or takes no focus")
    for name in inputs:
        c = one(name)
        if c and c["read_only"]:
            failures.append(f"{name!r} is read-only")
    for name, role in others:
        c = one(name)
        if c and c["role"] != role:
            failures.append(f"{name!r} is a {c['role']}, not a {role}")
    print(f"{len(results)} read-only result cells, {len(inputs)} input cells, {len(others)} buttons and tick boxes")
    return failures


def pin_state(app, wanted):
    deadline = time.monotonic() + LIMIT_SECONDS
    while True:
        pins = [c for c in controls(app) if c["name"] == "Πάντα μπροστά"]
        if len(pins) != 1:
            return [f"{len(pins)} controls named 'Πάντα μπροστά'"]
        pin = pins[0]
        if pin["role"] not in ("check box", "toggle button"):
            return [f"the pin is a {pin['role']}"]
        state = "checked" if pin["checked"] else "unchecked"
        if state == wanted:
            print(f"the pin: {pin['role']} {pin['name']!r}, {state}")
            return []
        if time.monotonic() > deadline:
            return [f"the pin stays {state}, not {wanted}"]
        time.sleep(0.1)


def main():
    pid = int(sys.argv[1])
    app = application(pid)
    if sys.argv[2] == "tree":
        failures = check_tree(app)
    else:
        failures = pin_state(app, sys.argv[3])
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


main()
