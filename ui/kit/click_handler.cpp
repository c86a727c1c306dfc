#include "ui/kit/click_handler.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QVariant>
#include <QWidget>

namespace tolvenar {

namespace {

constexpr const char* kLastLinkProperty = "tolvenarLastLink";

// A dotted rectangle over the control while it has the keyboard focus; mouse clicks pass
// through it.
class FocusRectangle : public QWidget {
  public:
    explicit FocusRectangle(QWidget* control) : QWidget(control) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(parentWidget()->palette().color(parentWidget()->foregroundRole()));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

bool IsActivationKey(const QKeyEvent* key) {
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                     key->key() == Qt::Key_Enter);
}

// The next control that Tab (or Shift+Tab) reaches from `from`, nullptr when there is none.
QWidget* NextKeyboardStop(QWidget* from, bool forward) {
    for (QWidget* next = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         next && next != from;
         next = forward ? next->nextInFocusChain() : next->previousInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(next->window()) && next != next->window() && !next->focusProxy()) {
            return next;
        }
    }
    return nullptr;
}

// Less than half of the control shows: opaque siblings in front of it cover the rest.
bool IsMostlyCovered(const QWidget* control) {
    qint64 shown = 0;
    for (const QRect& part : control->visibleRegion()) {
        shown += qint64{part.width()} * part.height();
    }
    return 2 * shown < qint64{control->width()} * control->height();
}

class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control),
          control_(control),
          handler_(std::move(handler)),
          focusRectangle_(new FocusRectangle(control)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
                break;
            case QEvent::MouseButtonRelease: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                                   control_->rect().contains(mouse->position().toPoint());
                pressed_ = false;
                if (click && handler_) {
                    handler_();
                    return true;
                }
                break;
            }
            case QEvent::KeyPress:
                if (IsActivationKey(static_cast<QKeyEvent*>(event)) && handler_) {
                    handler_();
                    return true;
                }
                break;
            case QEvent::FocusIn:
                focusIn(static_cast<QFocusEvent*>(event)->reason());
                break;
            case QEvent::FocusOut:
                focusRectangle_->hide();
                break;
            case QEvent::Resize:
                focusRectangle_->resize(control_->size());
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void focusIn(Qt::FocusReason reason) {
        // A control that can hardly be seen (an offer label under the other one) is no stop,
        // and a link is never the control a newly activated window starts on.
        const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        const bool windowStart = reason == Qt::ActiveWindowFocusReason && !reached_;
        if ((tabbed && IsMostlyCovered(control_)) || windowStart) {
            if (QWidget* next = NextKeyboardStop(control_, reason != Qt::BacktabFocusReason)) {
                next->setFocus(reason);
                return;
            }
        }
        reached_ = true;
        focusRectangle_->setGeometry(control_->rect());
        focusRectangle_->raise();
        focusRectangle_->show();
    }

    QPointer<QWidget> control_;
    std::function<void()> handler_;
    FocusRectangle* focusRectangle_;
    bool pressed_ = false;
    bool reached_ = false;  // the control has had the focus since its window was created
};

}  // namespace

void OnClick(QWidget* control, std::function<void()> handler) {
    if (!control) {
        return;
    }
    control->installEventFilter(new ClickFilter(control, std::move(handler)));
    if (control->focusPolicy() == Qt::NoFocus) {
        control->setFocusPolicy(Qt::TabFocus);
        // After the link placed before it, or else after the last control in the window's
        // focus chain that can take the focus.
        QWidget* window = control->window();
        QWidget* last =
            qobject_cast<QWidget*>(window->property(kLastLinkProperty).value<QObject*>());
        if (!last) {
            last = window->previousInFocusChain();
            while (last != window && (last == control || last->focusPolicy() == Qt::NoFocus)) {
                last = last->previousInFocusChain();
            }
        }
        if (last != window) {
            QWidget::setTabOrder(last, control);
        }
        window->setProperty(kLastLinkProperty, QVariant::fromValue<QObject*>(control));
    }
}

}  // namespace tolvenar
