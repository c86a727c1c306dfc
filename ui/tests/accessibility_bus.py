"""What the accessibility-bus tests share: the program's applications on the bus, where an
absent program is a fault and never "no window", and roles told by their constants rather than
by the names that a version of the library prints for them (at-spi 2.46 says "push button",
2.56 "button", for the same role)."""

import pyatspi

PROGRAM = "Tolvenar"

# This test's own name for each role it looks at, the same on every version of the library.
ROLE_NAMES = {
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_COMBO_BOX: "combo box",
    pyatspi.ROLE_CHECK_BOX: "check box",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_IMAGE: "image",
    pyatspi.ROLE_PAGE_TAB: "page tab",
    pyatspi.ROLE_PAGE_TAB_LIST: "page tab list",
    pyatspi.ROLE_MENU_ITEM: "menu item",
    pyatspi.ROLE_MENU: "menu",
    pyatspi.ROLE_MENU_BAR: "menu bar",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_DIALOG: "dialog",
    pyatspi.ROLE_PANEL: "panel",
    pyatspi.ROLE_FILLER: "filler",
    pyatspi.ROLE_SEPARATOR: "separator",
}


def role_of(acc):
    """The role of acc by its constant; a role not listed above by the library's own name."""
    role = acc.getRole()
    return ROLE_NAMES.get(role, acc.getRoleName())


class ProgramNotOnBus(LookupError):
    pass


def program_apps():
    """The program's applications on the bus; raises ProgramNotOnBus when there is none, so that
    a program that is gone, or a bus that lists nothing, never counts as a window gone."""
    desktop = pyatspi.Registry.getDesktop(0)
    apps = []
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == PROGRAM:
            apps.append(app)
    if not apps:
        names = []
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            names.append(app.name if app is not None else None)
        raise ProgramNotOnBus(f"{PROGRAM} is not on the accessibility bus; it lists {names}")
    return apps
