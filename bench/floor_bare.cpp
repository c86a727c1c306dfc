// The start-up floor: a bare window of the input window's client size, shown, and the program
// ended one event-loop turn after its first paint. Reports main-to-painted time.
#include "bench/bench_clock.h"
#include "bench/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    const long long start = tolvenar::bench::NowMicroseconds();
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(497, 281);
    tolvenar::bench::AfterFirstPaint(&window, [start] {
        tolvenar::bench::Report("main_to_painted_us", tolvenar::bench::NowMicroseconds() - start);
        // exit, not quit: quit first closes every window, which runs the exit flow.
        QCoreApplication::exit(0);
    });
    window.show();
    return app.exec();
}
