#include "ui/kit/window_chrome.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace tolvenar {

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
