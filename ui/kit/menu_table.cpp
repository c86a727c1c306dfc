#include "ui/kit/menu_table.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace tolvenar {

QHash<QString, QAction*> BuildMenuBar(QMenuBar* bar, std::span<const MenuSpec> table) {
    QHash<QString, QAction*> actions;
    // Menus keep the system colours, whatever colours the window itself has.
    // Every colour is set explicitly, so none is inherited from the window.
    const QPalette system = QApplication::palette(bar);
    QPalette own;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            own.setColor(group, colorRole, system.color(group, colorRole));
        }
    }
    bar->setPalette(own);
    bar->setAutoFillBackground(true);
    QMenu* current = nullptr;
    for (const MenuSpec& spec : table) {
        const QString name = QString::fromUtf8(spec.name);
        const QString caption = QString::fromUtf8(spec.caption);
        QAction* action = nullptr;
        switch (spec.kind) {
            case MenuKind::Menu:
                current = bar->addMenu(caption);
                current->setObjectName(name);
                action = current->menuAction();
                break;
            case MenuKind::Item:
                action = current ? current->addAction(caption) : bar->addAction(caption);
                break;
            case MenuKind::Separator:
                action = current ? current->addSeparator() : bar->addSeparator();
                break;
            case MenuKind::BarCommand:
                current = nullptr;
                action = bar->addAction(caption);
                break;
        }
        action->setObjectName(name);
        action->setVisible(spec.visible);
        actions.insert(name, action);
    }
    return actions;
}

}  // namespace tolvenar
