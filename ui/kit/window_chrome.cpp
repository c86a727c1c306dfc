#include "ui/kit/window_chrome.h"

#include "ui/kit/control_table.h"
#include "ui/kit/twips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace tolvenar {

void ApplyWindowSpec(QWidget* window, QWidget* client, const WindowSpec& spec, WindowRole role) {
    window->setObjectName(QString::fromUtf8(spec.name));
    window->setWindowTitle(QString::fromUtf8(spec.title));
    SetWindowRole(window, role);
    window->setFont(MapFont(spec.font));

    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(spec.background));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(spec.foreground));
    window->setPalette(palette);
    client->setPalette(palette);
    client->setAutoFillBackground(true);

    const QSize clientSize(TwipsToPixels(spec.clientWidth), TwipsToPixels(spec.clientHeight));
    client->setFixedSize(clientSize);
    if (window != client && window->layout()) {
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else if (window == client) {
        window->setFixedSize(clientSize);
    }
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // A window laid out around its client area (menu bar and client) learns its size from the
    // layout; a window that is its own client already has its fixed size.
    if (window->layout()) {
        window->adjustSize();
    }
    const QRect available = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(available.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace tolvenar
