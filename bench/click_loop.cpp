#include "bench/click_loop.h"

#include "bench/bench_clock.h"
#include "bench/first_paint.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace tolvenar::bench {

namespace {

class ClickLoop : public std::enable_shared_from_this<ClickLoop> {
  public:
    ClickLoop(ClickLoopSteps steps, int repeat) : steps_(std::move(steps)), repeat_(repeat) {}

    void clickOnce() {
        auto self = shared_from_this();
        new FirstPaint(steps_.isDisplay, [self] { self->displayPainted(); });
        clickedAt_ = NowMicroseconds();
        steps_.click();
    }

  private:
    void displayPainted() {
        Report(done_ == 0 ? "first_click_to_painted_us" : "click_to_painted_us",
               NowMicroseconds() - clickedAt_);
        if (++done_ >= repeat_) {
            // exit, not quit: quit first closes every window, which runs the exit flow.
            QCoreApplication::exit(0);
            return;
        }
        auto self = shared_from_this();
        new FirstPaint(steps_.isInput, [self] { self->clickOnce(); });
        steps_.back();
    }

    ClickLoopSteps steps_;
    int repeat_;
    int done_ = 0;
    long long clickedAt_ = 0;
};

}  // namespace

void RunClickLoop(ClickLoopSteps steps, int repeat) {
    std::make_shared<ClickLoop>(std::move(steps), repeat)->clickOnce();
}

int RepeatArgument() {
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--repeat"));
    if (at < 0 || at + 1 >= arguments.size()) {
        return 1;
    }
    return qMax(1, arguments.at(at + 1).toInt());
}

}  // namespace tolvenar::bench
