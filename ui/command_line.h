// The program's command line, read before the application object exists: --help and --version
// answer without a window, a display or the single-instance lock; Qt's own options pass on to
// the application object; anything else is refused with status 2.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tolvenar {

struct CommandLineAnswer {
    int ExitStatus = 0;
    QString StandardOutput;
    QString StandardError;
};

// Names the process for Qt (application name, version, desktop entry): the settings store, the
// window class and the Wayland application id follow from it.
void SetProgramIdentity(const QString& version);

// What the program answers to `arguments` (the program file first): nothing when it should
// start its windows, otherwise the text to print and the status to exit with.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments);

// AnswerCommandLine on the process's own arguments, printing the answer: the exit status when
// the program ends here.
std::optional<int> AnswerOwnCommandLine(int argc, char* argv[]);

}  // namespace tolvenar
