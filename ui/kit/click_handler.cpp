#include "ui/kit/click_handler.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tolvenar {

namespace {

class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_) {
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                               control_->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (click && handler_) {
                handler_();
                return true;
            }
        }
        return false;
    }

  private:
    QPointer<QWidget> control_;
    std::function<void()> handler_;
    bool pressed_ = false;
};

}  // namespace

void OnClick(QWidget* control, std::function<void()> handler) {
    if (!control) {
        return;
    }
    control->installEventFilter(new ClickFilter(control, std::move(handler)));
}

}  // namespace tolvenar
