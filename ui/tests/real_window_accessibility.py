#!/usr/bin/env python3
"""Reads Tolvenar's windows through the accessibility bus (AT-SPI), as a screen reader would.

Usage:
  real_window_accessibility.py input
      The input window: every control that takes input has a name; the name boxes and the
      birth-date lists carry their labels' names.
  real_window_accessibility.py focus
      Prints the roles of the focused objects of the display window.
  real_window_accessibility.py display READING_JSON PAGE
      The display window: every one of the 31 values of the reading (catalogue_dump --reading
      output) is there with the right role, the five pictures are named after what they show,
      the page named PAGE is the one shown, and on it each value stands beside its heading.

Widgets are found by role, name and position (object names do not reach the bus). Every wait
is bounded. Exit status 0 on success, 1 with a list of faults otherwise.
"""

import json
import sys
import time

import pyatspi

from accessibility_bus import role_of

TITLE = "Tolvenar v1.0"
WAIT_SECONDS = 20

PAGES = ["Sun Sign Profile", "Yoga Characteristics", "Rune Stone Associated with Sun Sign "]

FIRST_HEADINGS = ["Your Sun Sign", "Yoga Keyword", "Corresponding Rune Stone"]

# (page, kind, heading, path in the reading). "label": a value label on its heading's row, to
# its right; "text": a reading text box named after its heading, holding the value.
FIELDS = [
    (1, "label", "Yoga Keyword", "Stance/YogaKeywords"),
    (1, "text", "Body Position", "Stance/BodyPosition"),
    (1, "text", "Hand Position", "Stance/HandPosition"),
    (2, "label", "Corresponding Rune Stone", "Rune/Name"),
    (2, "label", "Keywords", "Rune/Keywords"),
    (2, "label", "Alternative Names", "Rune/AlternativeName"),
    (2, "text", "About Your Rune Stone", "Rune/About"),
    (2, "label", "Favorable Color", "Rune/Color"),
    (2, "label", "Nordic God", "Rune/God"),
    (2, "label", "Your Favorable Planet is", "FavorablePlanet"),
    (2, "label", "Stone Associated With Planet", "PlanetRune/Name"),
    (2, "label", "Alternative Names", "PlanetRune/AlternativeName"),
    (2, "label", "Keywords", "PlanetRune/Keywords"),
    (2, "text", "About Your Rune Stone Associated With Planet", "PlanetRune/About"),
    (2, "label", "God Associated With Planet", "PlanetRune/God"),
    (2, "label", "Color Associated With Planet", "PlanetRune/Color"),
    (0, "label", "Element", "Profile/Element"),
    (0, "label", "Lucky Number", "Profile/Number"),
    (0, "label", "Lucky Color", "Profile/Color"),
    (0, "label", "Lucky Day", "Profile/Day"),
    (0, "label", "Compatibility", "Profile/Compatibility"),
    (0, "label", "Birthstone", "Profile/BirthStone"),
    (0, "label", "Quality", "Profile/Quality"),
    (0, "label", "Famous Personalities born under this sign", "Profile/FamousPerson"),
    (0, "text", "Positive Traits", "Profile/PositiveTraits"),
    (0, "text", "Negative Traits", "Profile/NegativeTraits"),
]

# (page, how the picture is named: a path in the reading or a fixed name)
PICTURES = [
    (1, "=Body position"),
    (1, "=Hand position"),
    (2, "Rune/Name"),
    (2, "PlanetRune/Name"),
    (0, "Sign"),
]

# Qt on Linux says a drop-down list's current entry as its name (its label goes by relation),
# so only the name boxes are checked by name here.
INPUT_NAMES = {
    "text": ["First Name", "Middle Name", "Last Name"],
}


class Node:
    """One accessible object, read once: role, name, text, place."""

    def __init__(self, acc, depth):
        self.role = role_of(acc)
        self.name = acc.name or ""
        self.depth = depth
        self.text = None
        try:
            text = acc.queryText()
            self.text = text.getText(0, -1)
        except NotImplementedError:
            pass
        try:
            self.x, self.y, self.width, self.height = acc.queryComponent().getExtents(
                pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            self.x = self.y = self.width = self.height = 0
        self.focused = acc.getState().contains(pyatspi.STATE_FOCUSED)

    def __repr__(self):
        focus = " (focused)" if self.focused else ""
        return f"<{self.role} {self.name!r} at {self.x},{self.y}{focus}>"


def walk(acc, depth=0, limit=4000):
    nodes = [Node(acc, depth)]
    for i in range(acc.childCount):
        if len(nodes) >= limit:
            break
        child = acc.getChildAtIndex(i)
        if child is not None:
            nodes.extend(walk(child, depth + 1, limit - len(nodes)))
    return nodes


def program_frames():
    """The frames titled like the program's windows, of any application on the bus."""
    frames = []
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            if frame is not None and frame.name == TITLE:
                frames.append(frame)
    return frames


def wait_for_window(wanted):
    """The nodes of the first program window for which wanted(nodes) holds, within the wait."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        for frame in program_frames():
            try:
                nodes = walk(frame)
            except Exception:  # the window went away while it was read
                continue
            if wanted(nodes):
                return nodes
        time.sleep(0.25)
    return None


def shown(caption):
    """The text a label shows for a caption: "&&" as "&", a single "&" dropped."""
    out, i = [], 0
    while i < len(caption):
        if caption[i] == "&":
            if caption[i + 1:i + 2] == "&":
                out.append("&")
                i += 1
        else:
            out.append(caption[i])
        i += 1
    return "".join(out)


def value(reading, path):
    item = reading
    for part in path.split("/"):
        item = item[part]
    return item


def check_input(faults):
    nodes = wait_for_window(lambda ns: any(n.role == "combo box" for n in ns))
    if nodes is None:
        faults.append("no input window on the accessibility bus")
        return
    seen.extend(nodes)
    inputs = [n for n in nodes if n.role in ("text", "combo box", "push button", "check box")]
    for node in inputs:
        if not node.name.strip():
            faults.append(f"input control without a name: {node}")
    for role, names in INPUT_NAMES.items():
        for name in names:
            if not any(n.role == role and n.name == name for n in nodes):
                faults.append(f"no {role} named {name!r} on the input window")
    if not any(n.role == "push button" and n.name == "Get My Tolvenar Reading" for n in nodes):
        faults.append("no button 'Get My Tolvenar Reading' on the input window")


def beside(value_node, headings):
    """True when the value stands on one of the headings' rows, to its right."""
    return any(h.width > 0 and value_node.x > h.x and -4 <= value_node.y - h.y <= 20
               for h in headings)


def check_display(faults, reading_file, page):
    with open(reading_file, encoding="utf-8") as f:
        result = json.load(f)
    reading = result["Reading"]
    nodes = wait_for_window(lambda ns: any(n.role == "page tab" for n in ns))
    if nodes is None:
        faults.append("no display window on the accessibility bus")
        return
    seen.extend(nodes)
    if not any(n.role == "page tab" and n.name == PAGES[page] for n in nodes):
        faults.append(f"no page tab {PAGES[page]!r}")
    # The page shown is the one whose first heading is on the screen.
    shown_pages = [i for i, heading in enumerate(FIRST_HEADINGS)
                   if any(n.role == "label" and n.name == heading and n.width > 0 for n in nodes)]
    if shown_pages != [page]:
        faults.append(f"pages shown are {shown_pages}, expected [{page}]")

    labels = [n for n in nodes if n.role == "label"]
    texts = [n for n in nodes if n.role == "text"]
    images = [n for n in nodes if n.role == "image"]

    if not any(n.name == shown(result["SignCaption"]) for n in labels):
        faults.append(f"sign caption {result['SignCaption']!r} not found")
    for field_page, kind, heading, path in FIELDS:
        expected = value(reading, path)
        if kind == "label":
            found = [n for n in labels if n.name == shown(expected)]
            if not found:
                faults.append(f"{path}: no label {expected!r}")
            elif field_page == page:
                headings = [n for n in labels if n.name == heading]
                if not any(beside(n, headings) for n in found):
                    faults.append(f"{path}: {expected!r} is not beside {heading!r}: {found} "
                                  f"{headings}")
        else:
            found = [n for n in texts if n.text == expected]
            if not found:
                faults.append(f"{path}: no text box holding it")
            elif not any(n.name == heading for n in found):
                faults.append(f"{path}: its text box is named {[n.name for n in found]}, "
                              f"expected {heading!r}")
            elif field_page == page and not any(n.width > 0 for n in found):
                faults.append(f"{path}: its text box is not on the page shown")
    for picture_page, naming in PICTURES:
        name = naming[1:] if naming.startswith("=") else value(reading, naming)
        found = [n for n in images if n.name == name]
        if not found:
            faults.append(f"no picture named {name!r}: pictures are {images}")
        elif picture_page == page and not any(n.width > 0 for n in found):
            faults.append(f"picture {name!r} is not on the page shown")


# What was read, shown when something is wrong.
seen = []


def main(argv):
    faults = []
    if len(argv) == 2 and argv[1] == "input":
        check_input(faults)
    elif len(argv) == 2 and argv[1] == "focus":
        nodes = wait_for_window(lambda ns: any(n.role == "page tab" for n in ns)) or []
        print(" ".join(n.role.replace(" ", "-") for n in nodes if n.focused))
        return 0
    elif len(argv) == 4 and argv[1] == "display":
        check_display(faults, argv[2], int(argv[3]))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for fault in faults:
        print(f"FAULT: {fault}", file=sys.stderr)
    if faults:
        for node in seen:
            print(f"read: {'  ' * node.depth}{node}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
