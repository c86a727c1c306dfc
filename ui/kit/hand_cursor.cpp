#include "ui/kit/hand_cursor.h"

#include <QEvent>
#include <QWidget>

namespace tolvenar {

namespace {

HandCursorFactory& Factory() {
    static HandCursorFactory factory;
    return factory;
}

// Sets its widget's pointer on the widget's first Enter event, then goes. Qt applies the
// pointer of the widget under the mouse after the Enter events, so the hand shows at once.
class CursorOnFirstEnter : public QObject {
  public:
    CursorOnFirstEnter(QWidget* widget, LinkCursor kind) : QObject(widget), kind_(kind) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) {
            auto* widget = static_cast<QWidget*>(watched);
            widget->removeEventFilter(this);
            widget->setCursor(HandCursorFor(kind_));
            deleteLater();
        }
        return false;
    }

  private:
    LinkCursor kind_;
};

}  // namespace

void SetHandCursorFactory(HandCursorFactory factory) {
    Factory() = std::move(factory);
}

QCursor HandCursorFor(LinkCursor kind) {
    if (Factory()) {
        return Factory()(kind);
    }
    return QCursor(Qt::PointingHandCursor);
}

void SetHandCursorOnEnter(QWidget* widget, LinkCursor kind) {
    new CursorOnFirstEnter(widget, kind);
}

}  // namespace tolvenar
