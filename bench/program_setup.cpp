/*
 * Points the settings store and the single-instance lock at the folder after "--state", turns
 * every message box into Fail, then runs the usual application set-up. Fail exits with status 2,
 * which the launcher counts as a failed run. QCoreApplication::arguments needs the QApplication to
 * exist first.
 */
#include "bench/program_setup.h"

#include "settings/settings_store.h"
#include "ui/application_setup.h"
#include "ui/instance_guard.h"
#include "ui/kit/message_boxes.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace tolvenar::bench {

namespace {

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "benchmark stopped: %s\n", qPrintable(why));
    std::exit(2);
}

}  // namespace

void PrepareProgram() {
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--state"));
    // at + 1 >= size catches "--state" given last with no folder after it.
    if (at < 0 || at + 1 >= arguments.size()) {
        Fail(QStringLiteral("--state DIR is required"));
    }
    const QString state = arguments.at(at + 1);
    SetSettingsFolder(state);
    SetInstanceLockDirectory(state);
    SetMessageBoxes({[](MessageIcon, const QString& text) { Fail(text); },
                     [](const QString& text) -> bool { Fail(text); }});

    // The same set-up as the program's main().
    SetUpApplication();
}

}  // namespace tolvenar::bench
