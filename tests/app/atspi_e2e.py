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
import time

from atspitree import announcement_after, check, find, keys, politeness, run_with_listener, states

ANCIEN_HINT = ("Entrez l'ancien numéro, le nouveau sera affiché directement dans la zone en dessous.\n"
               "Le programme ne tient compte que des chiffres.")


def descriptions(node):
    found = [node.description] if node.description else []
    for child in node:
        found += descriptions(child)
    return found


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


if __name__ == "__main__":
    sys.exit(run_with_listener([sys.argv[1]], "^Ternavel$", drive))
