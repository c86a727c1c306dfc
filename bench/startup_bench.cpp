// The program's start-up, main to the input window painted: StartProgram as the program runs
// it, ended one event-loop turn after the input window's first paint.
#include "bench/bench_clock.h"
#include "bench/first_paint.h"
#include "bench/program_setup.h"
#include "ui/display_window.h"
#include "ui/input_window.h"
#include "ui/program_windows.h"
#include "ui/refer_friend_window.h"
#include "ui/start_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const long long start = tolvenar::bench::NowMicroseconds();
    QApplication app(argc, argv);
    tolvenar::bench::PrepareProgram();
    tolvenar::ProgramWindows windows;
    new tolvenar::bench::FirstPaint(
        [&windows](const QWidget* window) { return window == windows.loadedInputWindow(); },
        [start] {
            tolvenar::bench::Report("main_to_painted_us",
                                    tolvenar::bench::NowMicroseconds() - start);
            // exit, not quit: quit first closes every window, which runs the exit flow.
            QCoreApplication::exit(0);
        });
    tolvenar::StartProgram(windows);
    return app.exec();
}
