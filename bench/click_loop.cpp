#include "bench/click_loop.h"

#include "bench/bench_clock.h"
#include "bench/first_paint.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

// Under callgrind each click-to-painted span is written out as a part of its own (what came
// before it as another), so its instructions can be counted apart while the parts still add
// up to the whole process; outside valgrind the requests do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TOLVENAR_SPAN_BEGIN() CALLGRIND_DUMP_STATS_AT("before a click")
#define TOLVENAR_SPAN_END(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define TOLVENAR_SPAN_BEGIN() ((void)0)
#define TOLVENAR_SPAN_END(name) ((void)(name))
#endif

namespace tolvenar::bench {

namespace {

class ClickLoop : public std::enable_shared_from_this<ClickLoop> {
  public:
    ClickLoop(ClickLoopSteps steps, int repeat) : steps_(std::move(steps)), repeat_(repeat) {}

    void clickOnce() {
        auto self = shared_from_this();
        new FirstPaint(steps_.isDisplay, [self] { self->displayPainted(); });
        clickedAt_ = NowMicroseconds();
        TOLVENAR_SPAN_BEGIN();
        steps_.click();
    }

  private:
    void displayPainted() {
        TOLVENAR_SPAN_END(done_ == 0 ? "first click to painted" : "click to painted");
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
