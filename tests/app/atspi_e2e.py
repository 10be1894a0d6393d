#!/usr/bin/python3
"""The real program as a screen reader meets it, through the desktop's
accessibility bus (AT-SPI, pyatspi): the result is a focusable read-only box,
every control keeps its hint as its description, the group is named without
spaces around it, the result is announced politely as it changes and when
the origin changes, and the About box is modal. Runs under a virtual X server
with the bus up (withatspi.sh).
    atspi_e2e.py PROGRAM"""
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

ANCIEN_HINT = ("Entrez l'ancien numéro, le nouveau sera affiché directement dans la zone en dessous.\n"
               "Le programme ne tient compte que des chiffres.")
failures = []
announced = []
politeness = []


def check(what, ok, seen):
    print(f"{'ok  ' if ok else 'FAIL'} {what}: {seen!r}")
    if not ok:
        failures.append(what)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Ternavel":
                return app
        time.sleep(0.1)
    return None


def find(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for child in node:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def descriptions(node):
    found = [node.description] if node.description else []
    for child in node:
        found += descriptions(child)
    return found


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def announcement_after(action, expected):
    """Runs action and waits for an announcement of expected."""
    del announced[:]
    action()
    for _ in range(50):
        if expected in announced:
            return expected
        time.sleep(0.1)
    return announced[-1] if announced else None


def drive(app, window):
    nouveau = find(app, "text", "Nouveau numéro :")
    ancien = find(app, "text", "Ancien numéro :")
    check("Nouveau is a focusable read-only box", nouveau is not None and {"focusable", "read only"} <= states(nouveau),
          sorted(states(nouveau)) if nouveau else None)
    check("the group is named without spaces", find(app, "panel", "Origine") is not None, "Origine")
    check("no description holds a carriage return", not any("\r" in d for d in descriptions(app)), descriptions(app))

    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    seen = announcement_after(lambda: subprocess.run(["xdotool", "type", "--delay", "50", "45 67 89 01"], check=True),
                              "Nouveau numéro : 05 45 67 89 01")
    check("the result is announced", seen == "Nouveau numéro : 05 45 67 89 01", seen)
    check("Ancien keeps its hint as its description", ancien.description == ANCIEN_HINT, ancien.description)
    seen = announcement_after(lambda: keys("alt+i"), "Nouveau numéro : 01 45 67 89 01")
    check("a new origin is announced", seen == "Nouveau numéro : 01 45 67 89 01", seen)
    keys("alt+a", "ctrl+a")
    message = "Nouveau numéro : Le numéro n'est pas reconnu !"
    seen = announcement_after(lambda: subprocess.run(["xdotool", "type", "99"], check=True), message)
    check("the message is announced", seen == message, seen)
    time.sleep(0.5)  # every announcement of the typing heard
    seen = announcement_after(lambda: keys("alt+p"), message)
    check("an origin that leaves the result as it was is announced", seen == message, seen)
    check("announcements are polite", all(level == 1 for level in politeness), sorted(set(politeness)))

    keys("alt+r")
    about = None
    for _ in range(50):
        about = find(app, "dialog", "A propos")
        if about is not None and "showing" in states(about):
            break
        time.sleep(0.1)
    check("the About box is a modal dialog", about is not None and "modal" in states(about),
          sorted(states(about)) if about else None)
    keys("Escape")


def heard(event):
    announced.append(event.any_data)
    politeness.append(event.detail1)


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        pyatspi.Registry.registerEventListener(heard, "object:announcement")
        app = application()
        if app is None:
            print("FAIL the program never reached the accessibility bus")
            return 1
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ternavel$"],
                                capture_output=True, text=True, timeout=20).stdout.split()[0]

        def run():
            try:
                drive(app, window)
            except Exception as error:  # a broken tree fails the test, not the listener
                check("the tree could be read", False, error)
            GLib.idle_add(pyatspi.Registry.stop)

        threading.Thread(target=run, daemon=True).start()
        pyatspi.Registry.start()
    finally:
        program.kill()
        program.wait()
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
