// Menu bars from tables: menus with their items, separators, and commands on the bar itself.
#pragma once

#include <QHash>
#include <QString>

#include <span>

class QAction;
class QMenuBar;

namespace tolvenar {

enum class MenuKind {
    Menu,  // opens a drop-down menu; the rows after it are its items
    Item,
    Separator,
    BarCommand,  // a command on the bar itself, without a drop-down
};

struct MenuSpec {
    const char* name;  // objectName of the QMenu or QAction
    MenuKind kind;
    const char* caption = "";  // "&" marks the accelerator
    bool visible = true;
};

// Fills `bar`; returns every item's and bar command's action by name (menus by their
// menuAction under the menu's name).
QHash<QString, QAction*> BuildMenuBar(QMenuBar* bar, std::span<const MenuSpec> table);

}  // namespace tolvenar
