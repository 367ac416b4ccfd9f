#!/usr/bin/python3
"""A screen reader's view of the running program, through pyatspi (the library Orca
reads the desktop with). Each step finds Tonmira's main window on the accessibility bus,
works it through accessible actions only, waits for the events a screen reader would
hear, and prints what it read, one fact a line, for the end-to-end test to check:

  tree      every object below the main window: role, name and states
  choose-g  lifts the cover and chooses G; the three fields' texts and their events
  tick      ticks "play major scale" and chooses G again
  missing   chooses C, whose scale file is missing; the error box's text, then OK
  help      opens the help viewer; its page and links; follows the first link

A step that does not hear what it waits for within its time-out says so and ends with
status 1. The program's texts it looks for are the English ones, unless the environment
gives those of the language the program speaks (TONMIRA_NAME_G and the like, below).
"""

import os
import sys

import pyatspi
from gi.repository import GLib

TIMEOUT_MS = 20000


def named(what, english):
    return os.environ.get("TONMIRA_NAME_" + what, english)


G_MAJOR = named("G", "G major")
C_MAJOR = named("C", "C major")
COVER = named("COVER", "cover over the circle of keys: lift it to choose a key")
MAJOR_BOX = named("MAJOR_BOX", "play major scale")
OK = named("OK", "OK")
HELP_COMMAND = named("HELP_COMMAND", "Help")


def fail(message):
    print("FAIL\t" + message, flush=True)
    sys.exit(1)


def states(obj):
    return sorted(pyatspi.stateToString(s) for s in obj.getState().getStates())


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tonmira":
            return app
    fail("no application named Tonmira on the accessibility bus")


def main_window():
    for window in application():
        if window.getRoleName() == "frame" and window.name == "Tonmira":
            return window
    fail("no frame named Tonmira")


def find(root, role, name=None):
    for obj in walk(root):
        if obj.getRoleName() == role and (name is None or obj.name == name):
            return obj
    fail("no %s named %r" % (role, name))


def act(obj, action=0):
    if not obj.queryAction().doAction(action):
        fail("the action of %s %r was refused" % (obj.getRoleName(), obj.name))


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, -1)


class Waiter:
    """Listens to events from the program until `done` says enough was heard."""

    def __init__(self, kinds):
        self.events = []
        self.done = None
        self.kinds = kinds

    def _heard(self, event):
        if event.host_application is None or event.host_application.name != "Tonmira":
            return
        self.events.append(event)
        if self.done(self.events):
            pyatspi.Registry.stop()

    def run(self, start, done, what):
        self.done = done
        pyatspi.Registry.registerEventListener(self._heard, *self.kinds)
        timed_out = []

        def give_up():
            timed_out.append(True)
            pyatspi.Registry.stop()
            return False

        GLib.timeout_add(TIMEOUT_MS, give_up)
        GLib.idle_add(lambda: start() and False)
        pyatspi.Registry.start()
        pyatspi.Registry.deregisterEventListener(self._heard, *self.kinds)
        if timed_out:
            fail("no " + what + " was heard")
        return self.events


def step_tree():
    for obj in walk(main_window()):
        print("%s\t%s\t%s" % (obj.getRoleName(), obj.name, " ".join(states(obj))))


def fields(window):
    labels = [o for o in walk(window) if o.getRoleName() == "label"]
    # The value fields come first, third and fourth among the labels, in creation order.
    return [labels[0], labels[2], labels[3]]


def step_choose_g():
    window = main_window()
    g = find(window, "push button", G_MAJOR)
    cover = find(window, "panel", COVER)
    print("cover action\t" + cover.queryAction().getName(0))
    print("cover action said\t" + cover.queryAction().getLocalizedName(0))
    showing = Waiter(["object:state-changed:showing"])
    showing.run(lambda: act(cover),
                lambda evs: any(e.source == g and e.detail1 for e in evs), "G shown")
    print("G\t" + " ".join(states(g)))
    inserted = Waiter(["object:text-changed:insert"])
    events = inserted.run(lambda: act(g), lambda evs: len(evs) >= 3, "text of three fields")
    for e in events:
        print("inserted\t" + e.any_data)
    print("fields\t" + "\t".join(text_of(f) for f in fields(window)))


def step_tick():
    window = main_window()
    box = find(window, "check box", MAJOR_BOX)
    checked = Waiter(["object:state-changed:checked"])
    checked.run(lambda: act(box), lambda evs: any(e.source == box for e in evs), "tick")
    print("box\t" + " ".join(states(box)))
    act(find(window, "push button", G_MAJOR))
    print("chose G")


def step_missing():
    window = main_window()
    opened = Waiter(["window:activate"])
    events = opened.run(lambda: act(find(window, "push button", C_MAJOR)),
                        lambda evs: any(e.source.getRoleName() == "alert" for e in evs),
                        "error box")
    alert = [e.source for e in events if e.source.getRoleName() == "alert"][0]
    message = find(alert, "label")
    print("alert\t%s\t%s" % (alert.name, text_of(message)))
    closed = Waiter(["window:destroy"])
    closed.run(lambda: act(find(alert, "push button", OK)),
               lambda evs: any(e.source == alert for e in evs), "error box closing")
    print("closed")


def step_help():
    window = main_window()
    opened = Waiter(["window:activate"])
    events = opened.run(lambda: act(find(window, "menu item", HELP_COMMAND)),
                        lambda evs: any(e.source.name != "Tonmira" for e in evs),
                        "help viewer")
    viewer = [e.source for e in events if e.source.name != "Tonmira"][0]
    page = find(viewer, "document frame")
    print("viewer\t" + viewer.name)
    print("page\t%s\t%s" % (page.name, text_of(page).split("\n")[0]))
    links = [o for o in page if o.getRoleName() == "link"]
    for link in links:
        print("link\t" + link.name)
    if not links:
        fail("the page has no links")
    loaded = Waiter(["document:load-complete"])
    loaded.run(lambda: act(links[0]), lambda evs: any(e.source == page for e in evs),
               "page change")
    print("followed\t%s\t%s" % (page.name, text_of(page).split("\n")[0]))


STEPS = {
    "tree": step_tree,
    "choose-g": step_choose_g,
    "tick": step_tick,
    "missing": step_missing,
    "help": step_help,
}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in STEPS:
        fail("usage: accessibility_client.py " + "|".join(STEPS))
    STEPS[sys.argv[1]]()
    sys.stdout.flush()
