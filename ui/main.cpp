#include "settings/program_identity.h"
#include "ui/application_setup.h"
#include "ui/command_line.h"
#include "ui/program_windows.h"
#include "ui/start_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    // Qt searches these before qt.conf's folder, so other software's settings could break a start
    // (or the message box that answers --help when started from Explorer).
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
#endif
    tolvenar::SetProgramIdentity(QString::fromLatin1(tolvenar::program_identity::kVersion));
    // --help, --version and refused arguments end here, before any window is opened.
    if (const std::optional<int> status = tolvenar::AnswerOwnCommandLine(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    tolvenar::SetUpApplication();
    tolvenar::ProgramWindows windows;
    tolvenar::StartProgram(windows);
    return app.exec();
}
