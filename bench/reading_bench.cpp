// The reading request, click to display window painted: the program started as it starts, the
// names and 20 January filled in, cmdNext clicked; "--repeat N" goes Back and clicks again.
#include "bench/click_loop.h"
#include "bench/first_paint.h"
#include "bench/program_setup.h"
#include "ui/display_window.h"
#include "ui/input_window.h"
#include "ui/program_windows.h"
#include "ui/refer_friend_window.h"
#include "ui/start_program.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Searches every descendant of the window, not only direct children, for a push button with that
// object name.
QPushButton* Button(const QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Month index 0 is January and day index 19 is the day list's "20", which gives 20 January.
void FillEntries(const tolvenar::InputWindow& input) {
    input.findChild<QLineEdit*>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("ANNA"));
    input.findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText(QStringLiteral("BERG"));
    input.findChild<QComboBox*>(QStringLiteral("cboMonth"))->setCurrentIndex(0);
    input.findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentIndex(19);
    input.findChild<QComboBox*>(QStringLiteral("cboYear"))->setCurrentIndex(80);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tolvenar::bench::PrepareProgram();
    const int repeat = tolvenar::bench::RepeatArgument();
    tolvenar::ProgramWindows windows;

    // A window counts only when it is the very object ProgramWindows has loaded, compared by
    // pointer.
    tolvenar::bench::ClickLoopSteps steps{
        [&](const QWidget* window) { return window == windows.loadedInputWindow(); },
        [&](const QWidget* window) { return window == windows.loadedDisplayWindow(); },
        [&] { Button(windows.inputWindow(), "cmdNext")->click(); },
        [&] { Button(*windows.loadedDisplayWindow(), "cmdBack")->click(); },
    };
    // The entries are filled and the clicks begin only once the input window has painted for the
    // first time.
    new tolvenar::bench::FirstPaint(steps.isInput, [&] {
        FillEntries(windows.inputWindow());
        RunClickLoop(steps, repeat);
    });
    // The paint watcher is created before StartProgram, so it is already in place when the input
    // window first paints.
    tolvenar::StartProgram(windows);
    return app.exec();
}
