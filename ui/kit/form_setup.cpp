#include "ui/kit/form_setup.h"

#include "ui/kit/fonts.h"
#include "ui/kit/hand_cursor.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <vector>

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

// The dynamic properties a form set on a widget, read in one pass: property() by name looks
// through the class's own properties first, which adds up over every control of every new
// window.
struct FormProperties {
    std::optional<double> PointSize;
    std::optional<LinkCursor> Cursor;
    bool AutoSize = false;
};

FormProperties PropertiesOf(const QWidget* widget) {
    FormProperties out;
    for (const QByteArray& name : widget->dynamicPropertyNames()) {
        const QVariant value = widget->property(name.constData());
        if (name == kPointSizeProperty) {
            out.PointSize = value.toDouble();
        } else if (name == kAutoSizeProperty) {
            out.AutoSize = value.toBool();
        } else if (name == kLinkCursorProperty) {
            const QString kind = value.toString();
            if (kind == QLatin1String("mono")) {
                out.Cursor = LinkCursor::HandMonochrome;
            } else if (kind == QLatin1String("colour")) {
                out.Cursor = LinkCursor::HandColour;
            }
        }
    }
    return out;
}

// A font set on the widget itself that names a layout face takes the installed face, at the
// form's exact size where it gives one.
void MapOwnFont(QWidget* widget, std::optional<double> exactPoints) {
    if (!widget->testAttribute(Qt::WA_SetFont)) {
        return;
    }
    const QFont font = widget->font();
    const std::optional<FontFace> face = FaceNamed(font.family());
    // A font in pixels is one MapFont made (while the form was built), which names the face
    // itself where it is installed; only an exact size from the form changes it.
    if (!face || (font.pixelSize() > 0 && !exactPoints)) {
        return;
    }
    const double points = exactPoints.value_or(font.pointSizeF());
    widget->setFont(MapFont(FontSpec{*face, points, font.bold(), font.underline()}));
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

FormFontMapping::FormFontMapping() {
    QCoreApplication::instance()->installEventFilter(this);
}

FormFontMapping::~FormFontMapping() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FormFontMapping::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FontChange || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const QFont font = widget->font();
    const std::optional<FontFace> face = FaceNamed(font.family());
    // A font in pixels is one MapFont made, which names the face itself where it is installed.
    if (!widget->testAttribute(Qt::WA_SetFont) || !face || font.pixelSize() > 0) {
        return false;
    }
    // The widget takes the mapped font, and its change event, at once; this one, for the form's
    // font in points, goes no further.
    widget->setFont(MapFont(FontSpec{*face, font.pointSizeF(), font.bold(), font.underline()}));
    return true;
}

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
    std::vector<FormProperties> properties;
    properties.reserve(static_cast<std::size_t>(widgets.size()));
    for (const QWidget* widget : widgets) {
        properties.push_back(PropertiesOf(widget));
    }
    MapOwnFont(window, PropertiesOf(window).PointSize);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        MapOwnFont(widgets[i], properties[static_cast<std::size_t>(i)].PointSize);
    }
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget* widget = widgets[i];
        const FormProperties& own = properties[static_cast<std::size_t>(i)];
        if (own.Cursor) {
            SetHandCursorOnEnter(widget, *own.Cursor);
        }
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && own.AutoSize && !label->text().isEmpty()) {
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
