#include "ui/end_program.h"

#include "ui/process_end.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tolvenar {

namespace {

bool ending = false;

}  // namespace

void EndProgram() {
    // A window closed below may call EndProgram again from its own close handler.
    if (ending) {
        return;
    }
    ending = true;
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        windows.append(window);
    }
    for (const QPointer<QWidget>& window : windows) {
        // Each window's closing steps are contained in its own close handler.
        if (window) {
            window->close();
        }
        // Released later, not here: the caller may be running inside one of these windows'
        // handlers. A window owned by another goes with its owner.
        if (window && !window->parentWidget()) {
            window->deleteLater();
        }
    }
    EndProcess();
    ending = false;  // only reached when the process end is replaced, as in tests
}

bool IsProgramEnding() {
    return ending;
}

}  // namespace tolvenar
