#include "ui/end_program.h"

#include "ui/process_end.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tolvenar {

namespace {

bool ending = false;

// Runs `step`, ignoring whatever it throws: the program ends regardless.
template <class Step>
void IgnoringFailure(Step step) {
    try {
        step();
    } catch (...) {
    }
}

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
        IgnoringFailure([&] {
            if (window) {
                window->close();
            }
        });
        // Released later, not here: the caller may be running inside one of these windows'
        // handlers. A window owned by another goes with its owner.
        IgnoringFailure([&] {
            if (window && !window->parentWidget()) {
                window->deleteLater();
            }
        });
    }
    EndProcess();
    ending = false;  // only reached when the process end is replaced, as in tests
}

bool IsProgramEnding() {
    return ending;
}

}  // namespace tolvenar
