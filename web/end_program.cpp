/*
 * Closes and deletes every top-level window, then ends the process; the flag blocks reentry and
 * answers IsProgramEnding.
 */
#include "web/end_program.h"

#include "ui/kit/process_end.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tolvenar {

namespace {

bool ending = false;

}  // namespace

void EndProgram() {
    if (ending) {
        return;
    }
    ending = true;
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        windows.append(window);
    }
    // QPointer goes null once a window is destroyed, e.g. by WA_DeleteOnClose on close, so neither
    // step touches a freed widget.
    for (const QPointer<QWidget>& window : windows) {
        if (window) {
            window->close();
        }
        if (window) {
            delete window.data();
        }
    }
    EndProcess();
    ending = false;  // only reached when a test replaced the process end
}

bool IsProgramEnding() {
    return ending;
}

}  // namespace tolvenar
