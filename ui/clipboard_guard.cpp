#include "ui/clipboard_guard.h"

#include "ui/kit/run_contained.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>

namespace tolvenar {

namespace {

// Each emptying is a round trip to the window system. A reading fills six boxes in one go:
// the clipboard, emptied for the first, stays empty for the others unless something changes
// it in between. The note lasts until the clipboard changes or the event loop turns.
bool emptiedThisTurn = false;

void WatchForChanges(QClipboard* clipboard) {
    static QPointer<QClipboard> watched;
    if (watched != clipboard) {
        watched = clipboard;
        QObject::connect(clipboard, &QClipboard::changed, clipboard,
                         [] { emptiedThisTurn = false; });
    }
}

}  // namespace

void EmptyClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || emptiedThisTurn) {
        return;
    }
    WatchForChanges(clipboard);
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection()) {
        clipboard->clear(QClipboard::Selection);
    }
    emptiedThisTurn = true;
    QMetaObject::invokeMethod(
        clipboard, [] { emptiedThisTurn = false; }, Qt::QueuedConnection);
}

void ClipboardGuard::guard(QPlainTextEdit* box) {
    QWidget* textArea = box->viewport();
    textArea->setMouseTracking(true);
    textArea->installEventFilter(this);
    connect(box, &QPlainTextEdit::textChanged, this, Contained(EmptyClipboard));
}

bool ClipboardGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:  // the second press of a double click
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            RunContained(EmptyClipboard);
            break;
        default:
            break;
    }
    // The box handles every event as usual: selection and scrolling stay as they are.
    return QObject::eventFilter(watched, event);
}

}  // namespace tolvenar
