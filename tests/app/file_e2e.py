#!/usr/bin/python3
"""Files converted from the real window under a window manager, as a user
does it and as a screen reader hears it: a vCard opened through the file
dialog and another dropped on the window from a drag source (XDND), one
change unticked, saved, and the file and its backup checked byte for byte;
the same on a file of some 50 MB while a watchdog pings the preview box
(_NET_WM_PING); then a read-only folder and a full disk (small file
systems of their own, mounted when the test may), each refused with its
French message and the file left as it was. Runs under a virtual X server
with the accessibility bus up (withatspi.sh).
    file_e2e.py TERNAVEL XDNDDROP PINGWATCH CONVERTER OUTDIR"""
import os
import signal
import subprocess
import sys
import time
from pathlib import Path

from atspitree import announced, check, find, keys, run_with_listener, states, window_named

TERNAVEL, XDNDDROP, PINGWATCH, CONVERTER, OUT = sys.argv[1:6]
OUT = Path(OUT)

CARD = (b"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie\r\nTEL;TYPE=work:45 67 89 01\r\nTEL:(1) 45 67 89 02\r\n"
        b"TEL:36 65 65 65\r\nTEL:45 67 89 01 poste 12\r\nEND:VCARD\r\n")
# With its second change unticked.
SAVED = (b"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie\r\nTEL;TYPE=work:05 45 67 89 01\r\nTEL:(1) 45 67 89 02\r\n"
         b"TEL:08 36 65 65 65\r\nTEL:45 67 89 01 poste 12\r\nEND:VCARD\r\n")
COUNTS = "3 changements, dont 3 cochés ; 1 numéro laissé tel quel"


def folder(name):
    path = OUT / name
    subprocess.run(["rm", "-rf", str(path)], check=True)
    path.mkdir(parents=True)
    return path


def listing(path):
    return sorted(os.listdir(path))


def address_book(contacts):
    """Cards of the old plan, one to three numbers each, as a phone exports them."""
    cards = []
    for i in range(contacts):
        tels = "".join(f"TEL;TYPE={kind}:{(i * 7 + n) % 90 + 10} {i % 89 + 10} {n * 13 % 90 + 10} {i % 97 + 2:02}\r\n"
                       for n, kind in enumerate(("work", "home", "cell")[: 1 + i % 3]))
        cards.append(f"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cabinet Exemple {i}\r\nORG:Mairie\r\n"
                     f"EMAIL:contact{i}@exemple.invalid\r\n{tels}END:VCARD\r\n")
    return "".join(cards).encode()


def wait_until(test, seconds):
    for _ in range(int(seconds * 10)):
        if test():
            return True
        time.sleep(0.1)
    return False


def opened_through_the_dialog(main, path):
    subprocess.run(["xdotool", "windowactivate", "--sync", main], check=True)
    keys("alt+c")
    dialog = window_named("^Ouvrir un fichier à convertir$")
    # Typed once the dialog has the keyboard, its name field the focus.
    subprocess.run(["xdotool", "windowactivate", "--sync", dialog], check=True)
    time.sleep(0.5)
    subprocess.run(["xdotool", "type", "--delay", "10", str(path)], check=True)
    keys("Return")


def previewed(app, name, action, seconds=60):
    """Runs action, which opens the file named name, and waits for its
    preview box to have read it all."""
    action()
    window_named(f"^Conversion de {name}$", timeout=30)
    save = None

    def ready():
        nonlocal save
        save = save if save is not None else find(app, "push button", "Enregistrer")
        return save is not None and "sensitive" in states(save)

    check(f"{name} is read for its preview", wait_until(ready, seconds), name)


def save_and_hear():
    """Presses Enregistrer and returns what the box says of it."""
    del announced[:]
    keys("alt+e")
    told = ("Enregistré", "Rien n'est")
    wait_until(lambda: any(a.startswith(told) for a in announced), 60)
    return next((a for a in announced if a.startswith(told)), None)


def close_box():
    keys("Escape")
    wait_until(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Conversion de"],
                                      capture_output=True).returncode != 0, 10)


def small_files(app, main):
    for how in ("dialog", "drop"):
        here = folder(f"petit-{how}")
        card = here / "contacts.vcf"
        card.write_bytes(CARD)
        del announced[:]
        if how == "dialog":
            previewed(app, "contacts.vcf", lambda: opened_through_the_dialog(main, card))
        else:
            previewed(app, "contacts.vcf", lambda: subprocess.run([XDNDDROP, main, str(card)], check=True))
        check(f"the counts are announced ({how})", wait_until(lambda: COUNTS in announced, 10), announced[-3:])
        keys("Down", "space")
        counts = find(app, "label", "3 changements, dont 2 cochés ; 1 numéro laissé tel quel")
        check(f"a change unticked with Space ({how})", counts is not None, how)
        said = save_and_hear()
        check(f"the save is told with its backup ({how})",
              said == "Enregistré : 2 numéros changés dans « contacts.vcf » ; le fichier tel qu'il était est "
                      "gardé sous « contacts.vcf.orig ».", said)
        check(f"the file holds the ticked changes ({how})", card.read_bytes() == SAVED, card.read_bytes())
        check(f"the backup is the file as it was ({how})", (here / "contacts.vcf.orig").read_bytes() == CARD, how)
        check(f"nothing else is left ({how})", listing(here) == ["contacts.vcf", "contacts.vcf.orig"], listing(here))
        close_box()


def large_file(app, main):
    here = folder("grand")
    book = here / "carnet.vcf"
    book.write_bytes(address_book(330000))
    # Its status is 1 when a number is left as it is.
    converted = subprocess.run([CONVERTER, "--vcard", str(book)], capture_output=True).stdout
    original = book.read_bytes()
    print(f"     a file of {len(original) / 1e6:.0f} MB", flush=True)
    watch = None

    def open_and_watch():
        nonlocal watch
        opened_through_the_dialog(main, book)
        box = window_named("^Conversion de carnet.vcf$", timeout=30)
        watch = subprocess.Popen([PINGWATCH, box, "50", "2000"], stdout=subprocess.PIPE, text=True)

    previewed(app, "carnet.vcf", open_and_watch, seconds=240)
    watch.send_signal(signal.SIGTERM)
    pings = watch.communicate()[0].strip()
    check("the box answered every ping during the preview", watch.returncode == 0, pings)
    keys("space")  # the first change unticked
    said = save_and_hear()
    check("the large file is saved", said is not None and said.startswith("Enregistré"), said)
    # The first number, and only it, as it was.
    lines, old = converted.split(b"\r\n"), original.split(b"\r\n")
    first = next(i for i, (a, b) in enumerate(zip(lines, old)) if a != b)
    lines[first] = old[first]
    check("the large file holds every change but the first", book.read_bytes() == b"\r\n".join(lines),
          len(book.read_bytes()))
    check("the large file's backup is as it was", (here / "carnet.vcf.orig").read_bytes() == original, "")
    close_box()


def mounted(path, options):
    return subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", str(path)],
                          capture_output=True).returncode == 0


def refused(app, main, name, prepare, message):
    here = folder(name)
    card = here / "contacts.vcf"
    if not prepare(here, card):
        print(f"skip {name}: no file system of its own may be mounted here", flush=True)
        return
    try:
        before, names = card.read_bytes(), listing(here)
        previewed(app, "contacts.vcf", lambda: opened_through_the_dialog(main, card))
        said = save_and_hear()
        check(f"{name}: the refusal is said in French", said == message, said)
        check(f"{name}: the file is as it was", card.read_bytes() == before, "")
        check(f"{name}: nothing is left beside it", listing(here) == names, listing(here))
        close_box()
    finally:
        subprocess.run(["umount", str(here)], capture_output=True)


def read_only(here, card):
    if not mounted(here, "size=1m"):
        return False
    card.write_bytes(CARD)
    return subprocess.run(["mount", "-o", "remount,ro", str(here)], capture_output=True).returncode == 0


def full(here, card):
    # Room for the file, not for its new copy beside it.
    if not mounted(here, "size=600k"):
        return False
    card.write_bytes(address_book(2500))
    return True


def drive(app, main):
    small_files(app, main)
    large_file(app, main)
    refused(app, main, "lecture-seule", read_only,
            "Rien n'est enregistré : « contacts.vcf » : création du fichier temporaire impossible : "
            "Système de fichiers accessible en lecture seulement ; le fichier reste tel quel.")
    refused(app, main, "disque-plein", full,
            "Rien n'est enregistré : « contacts.vcf » : écriture impossible : "
            "Aucun espace disponible sur le périphérique ; le fichier reste tel quel.")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        subprocess.run(["sh", "-c", "until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; do sleep 0.1; done"],
                       timeout=20, check=True)
        return run_with_listener([TERNAVEL], "^Ternavel$", drive)
    finally:
        manager.kill()
        manager.wait()


if __name__ == "__main__":
    sys.exit(main())
