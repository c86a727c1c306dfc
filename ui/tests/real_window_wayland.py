#!/usr/bin/env python3
"""Drives Tolvenar's windows through the accessibility bus (AT-SPI), where no keyboard or pointer
can be faked: on a Wayland compositor the test presses buttons, picks menu items and fills the
name boxes as a screen reader would.

Usage:
  real_window_wayland.py shown KIND       waits until a window of KIND is shown
  real_window_wayland.py gone KIND        waits until no window of KIND is shown
  real_window_wayland.py names FIRST MIDDLE LAST
                                          fills the input window's name boxes
  real_window_wayland.py press KIND NAME  presses the button NAME on the window of KIND
  real_window_wayland.py menu KIND NAME   picks the menu item NAME of the window of KIND
  real_window_wayland.py list             prints every window of the program that is shown

KIND: input, display, about or nag (titled "Tolvenar v1.0", told apart by their widths), or
message (a message box, titled "Tolvenar"). Every wait is bounded; exit status 0 on success,
1 with the reason otherwise.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

from accessibility_bus import ProgramNotOnBus, program_apps, role_of

WAIT_SECONDS = 20

# Client widths in pixels of the windows that share the title "Tolvenar v1.0".
WIDTHS = {"input": 497, "display": 760, "about": 455, "nag": 741}


class Window:
    def __init__(self, acc):
        self.acc = acc
        self.title = acc.name or ""
        self.role = role_of(acc)
        _, _, self.width, self.height = acc.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        self.pid = acc.get_process_id()

    def kind(self):
        if self.title == "Tolvenar":
            return "message"
        if self.title == "Tolvenar v1.0":
            for kind, width in WIDTHS.items():
                if self.width == width:
                    return kind
        return "other"

    def __repr__(self):
        return f"{self.kind()} {self.role} {self.title!r} {self.width}x{self.height} pid {self.pid}"


def shown_windows():
    """The program's top-level windows that are shown, of every process of it on the bus; the
    program missing from the bus is a fault (ProgramNotOnBus), not a list without windows."""
    windows = []
    for app in program_apps():
        for j in range(app.childCount):
            try:
                acc = app.getChildAtIndex(j)
                if acc is not None and acc.getState().contains(pyatspi.STATE_SHOWING):
                    windows.append(Window(acc))
            except Exception:  # the window went away while it was read
                continue
    return windows


def wait(condition):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.2)
    return None


def windows_of(kind):
    """The shown windows of kind; none while the program has not yet joined the bus."""
    try:
        return [w for w in shown_windows() if w.kind() == kind]
    except ProgramNotOnBus:
        return []


def window_of(kind):
    found = wait(lambda: windows_of(kind))
    if not found:
        raise LookupError(f"no {kind} window is shown; shown: {shown_windows()}")
    return found[0]


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(window, role, name):
    for acc in descendants(window.acc):
        if role_of(acc) == role and acc.name == name:
            return acc
    raise LookupError(f"no {role} {name!r} on the {window.kind()} window")


def act(acc, names):
    """Runs the first action of acc called one of names (Qt calls a button's "Press").

    An action that opens a modal window answers only once that window closes: the call then
    runs out of time with the action done, which the caller checks by the window it opened.
    """
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            try:
                action.doAction(i)
            except GLib.GError as error:
                if "Did not receive a reply" not in str(error):
                    raise
            return
    raise LookupError(f"{acc.name!r} has no action among {names}")


def main(argv):
    command, args = (argv[1], argv[2:]) if len(argv) > 1 else ("", [])
    try:
        if command == "shown" and len(args) == 1:
            window_of(args[0])
        elif command == "gone" and len(args) == 1:
            if not wait(lambda: all(w.kind() != args[0] for w in shown_windows())):
                raise LookupError(f"the {args[0]} window is still shown")
        elif command == "names" and len(args) == 3:
            window = window_of("input")
            for label, text in zip(["First Name", "Middle Name", "Last Name"], args):
                find(window, "text", label).queryEditableText().setTextContents(text)
        elif command == "press" and len(args) == 2:
            act(find(window_of(args[0]), "push button", args[1]), ["Press", "press", "click"])
        elif command == "menu" and len(args) == 2:
            act(find(window_of(args[0]), "menu item", args[1]), ["Press", "press", "click"])
        elif command == "list":
            for window in shown_windows():
                print(window)
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except LookupError as fault:
        print(f"FAULT: {fault}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
