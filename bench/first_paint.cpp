#include "bench/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tolvenar::bench {

FirstPaint::FirstPaint(std::function<bool(const QWidget*)> isTarget, std::function<void()> then)
    : isTarget_(std::move(isTarget)), then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
}

FirstPaint::~FirstPaint() {
    if (!fired_) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        // A window covered by its children gets no paint event of its own: any widget of it
        // painting marks the window's first frame.
        const QWidget* window = static_cast<const QWidget*>(watched)->window();
        if (isTarget_(window)) {
            fired_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // The rest of the frame and its flush follow in this turn; act in the next.
            QTimer::singleShot(0, this, [this] {
                auto then = std::move(then_);
                deleteLater();
                then();
            });
        }
    }
    return false;
}

void AfterFirstPaint(const QWidget* window, std::function<void()> then) {
    new FirstPaint([window](const QWidget* painted) { return painted == window; }, std::move(then));
}

}  // namespace tolvenar::bench
