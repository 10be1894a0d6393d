"""What the end-to-end tests share to read the real program as a screen
reader does, through the desktop's accessibility bus (AT-SPI, pyatspi): its
tree, its announcements, and keys typed to it."""
import subprocess
import threading
import time

import pyatspi
from gi.repository import GLib

failures = []
announced = []
politeness = []
# Roles whose children are a list's rows: never walked, hundreds of thousands.
LISTS = {"table", "tree table", "list", "tree"}


def check(what, ok, seen):
    print(f"{'ok  ' if ok else 'FAIL'} {what}: {seen!r}", flush=True)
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
    if node.getRoleName() in LISTS:
        return None
    for child in node:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def states(node):
    # Afresh: with a listener registered, the bus's cache waits for events
    # that no one asked the program to send.
    node.clearCache()
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def announcement_after(action, expected, seconds=5):
    """Runs action and waits for an announcement of expected."""
    del announced[:]
    action()
    for _ in range(int(seconds * 10)):
        if expected in announced:
            return expected
        time.sleep(0.1)
    return announced[-1] if announced else None


def heard(event):
    announced.append(event.any_data)
    politeness.append(event.detail1)


def window_named(pattern, timeout=20):
    """The X window whose title matches pattern, once it shows."""
    return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", pattern],
                          capture_output=True, text=True, timeout=timeout).stdout.split()[0]


def run_with_listener(command, title, drive):
    """Starts the program, waits for its window titled as title matches, and
    runs drive(app, window) while announcements are heard; the exit status."""
    program = subprocess.Popen(command)
    try:
        pyatspi.Registry.registerEventListener(heard, "object:announcement")
        app = application()
        if app is None:
            print("FAIL the program never reached the accessibility bus")
            return 1
        window = window_named(title)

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
