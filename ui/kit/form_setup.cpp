#include "ui/kit/form_setup.h"

#include "ui/kit/fonts.h"
#include "ui/kit/hand_cursor.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace tolvenar {

namespace {

std::optional<FontFace> FaceNamed(const QString& family) {
    if (family == QLatin1String("Verdana")) {
        return FontFace::Verdana;
    }
    if (family == QLatin1String("MS Sans Serif")) {
        return FontFace::MsSansSerif;
    }
    return std::nullopt;
}

// A font set on the widget itself that names a layout face takes the installed face.
void MapOwnFont(QWidget* widget) {
    if (!widget->testAttribute(Qt::WA_SetFont)) {
        return;
    }
    const QFont font = widget->font();
    const std::optional<FontFace> face = FaceNamed(font.family());
    if (!face) {
        return;
    }
    const QVariant exact = widget->property(kPointSizeProperty);
    const double points = exact.isValid() ? exact.toDouble() : font.pointSizeF();
    widget->setFont(MapFont(FontSpec{*face, points, font.bold(), font.underline()}));
}

std::optional<LinkCursor> LinkCursorOf(const QWidget* widget) {
    const QString kind = widget->property(kLinkCursorProperty).toString();
    if (kind == QLatin1String("mono")) {
        return LinkCursor::HandMonochrome;
    }
    if (kind == QLatin1String("colour")) {
        return LinkCursor::HandColour;
    }
    return std::nullopt;
}

// Menus keep the system colours, whatever colours the window itself has. Every colour is set
// explicitly, so none is inherited from the window.
void UseSystemColours(QMenuBar* bar) {
    const QPalette system = QApplication::palette(bar);
    QPalette own;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            own.setColor(group, colorRole, system.color(group, colorRole));
        }
    }
    bar->setPalette(own);
}

}  // namespace

void SetWindowRole(QWidget* window, WindowRole role) {
    const Qt::WindowFlags onTop = window->windowFlags() & Qt::WindowStaysOnTopHint;
    window->setWindowFlags(onTop | (role == WindowRole::Dialog ? Qt::Dialog : Qt::Window) |
                           Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
}

void FinishSetup(QWidget* window, WindowRole role) {
    SetWindowRole(window, role);
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    MapOwnFont(window);
    for (QWidget* widget : widgets) {
        MapOwnFont(widget);
    }
    for (QWidget* widget : widgets) {
        if (const std::optional<LinkCursor> cursor = LinkCursorOf(widget)) {
            widget->setCursor(HandCursorFor(*cursor));
        }
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && !label->text().isEmpty() && label->property(kAutoSizeProperty).toBool()) {
            label->adjustSize();
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            UseSystemColours(bar);
        }
        // A menu's entry on the bar is named as the menu.
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            menu->menuAction()->setObjectName(menu->objectName());
        }
    }
    if (window->layout()) {
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

}  // namespace tolvenar
