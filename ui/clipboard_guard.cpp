#include "ui/clipboard_guard.h"

#include "ui/kit/run_contained.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace tolvenar {

void EmptyClipboard() {
    RunContained([] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) {
            return;
        }
        clipboard->clear(QClipboard::Clipboard);
        if (clipboard->supportsSelection()) {
            clipboard->clear(QClipboard::Selection);
        }
    });
}

void ClipboardGuard::guard(QPlainTextEdit* box) {
    QWidget* textArea = box->viewport();
    textArea->setMouseTracking(true);
    textArea->installEventFilter(this);
    connect(box, &QPlainTextEdit::textChanged, this, [] { EmptyClipboard(); });
}

bool ClipboardGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:  // the second press of a double click
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            EmptyClipboard();
            break;
        default:
            break;
    }
    // The box handles every event as usual: selection and scrolling stay as they are.
    return QObject::eventFilter(watched, event);
}

}  // namespace tolvenar
