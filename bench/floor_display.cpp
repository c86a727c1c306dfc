// The reading floor: a bare first window whose button, clicked from code once the window is
// painted, creates and shows a generic window of the display window's size. Reports
// click-to-painted times; "--repeat N" goes back and clicks again N times in all.
#include "bench/click_loop.h"
#include "bench/first_paint.h"
#include "bench/floor_display_window.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int repeat = tolvenar::bench::RepeatArgument();

    QWidget input;
    input.setFixedSize(497, 281);
    auto* next = new QPushButton(QStringLiteral("Next"), &input);
    next->setGeometry(280, 102, 211, 37);
    QPointer<tolvenar::bench::FloorDisplayWindow> display;
    QObject::connect(next, &QPushButton::clicked, [&] {
        display = new tolvenar::bench::FloorDisplayWindow();
        input.hide();
        display->show();
    });

    tolvenar::bench::ClickLoopSteps steps{
        [&](const QWidget* window) { return window == &input; },
        [&](const QWidget* window) { return window == display.data(); },
        [&] { next->click(); },
        [&] {
            input.show();
            display->close();
        },
    };
    tolvenar::bench::AfterFirstPaint(&input, [&] { RunClickLoop(steps, repeat); });
    input.show();
    const int status = app.exec();
    delete display.data();
    return status;
}
