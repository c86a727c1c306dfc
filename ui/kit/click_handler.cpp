#include "ui/kit/click_handler.h"

#include <QAccessibleWidget>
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

// Takes the keyboard focus on the control's behalf, covering it, and draws a dotted rectangle
// over it while focused; mouse clicks pass through to the control. The control itself stays
// without focus: a focusable label lays out and draws its text through a rich-text document,
// several times slower than a plain label.
class LinkFocus : public QWidget {
  public:
    explicit LinkFocus(QWidget* control) : QWidget(control) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
        setGeometry(control->rect());
        control->setFocusProxy(this);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus()) {
            return;
        }
        QPainter painter(this);
        QPen pen(parentWidget()->palette().color(parentWidget()->foregroundRole()));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Screen readers meet the focused link as a link, named as the control it stands for.
class LinkFocusAccessible : public QAccessibleWidget {
  public:
    explicit LinkFocusAccessible(QWidget* stand) : QAccessibleWidget(stand, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Description) {
            if (QAccessibleInterface* link =
                    QAccessible::queryAccessibleInterface(widget()->parentWidget())) {
                return link->text(kind);
            }
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeLinkFocusAccessible(const QString&, QObject* object) {
    if (auto* stand = dynamic_cast<LinkFocus*>(object)) {
        return new LinkFocusAccessible(stand);
    }
    return nullptr;
}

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
          focus_(new LinkFocus(control)) {
        focus_->installEventFilter(this);
    }

    QWidget* focusStand() const { return focus_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_ && watched != focus_) {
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
                if (watched == focus_) {
                    focusIn(static_cast<QFocusEvent*>(event)->reason());
                }
                break;
            case QEvent::Resize:
                if (watched == control_) {
                    focus_->resize(control_->size());
                }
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
            if (QWidget* next = NextKeyboardStop(focus_, reason != Qt::BacktabFocusReason)) {
                next->setFocus(reason);
                return;
            }
        }
        reached_ = true;
    }

    QPointer<QWidget> control_;
    std::function<void()> handler_;
    LinkFocus* focus_;
    bool pressed_ = false;
    bool reached_ = false;  // the control has had the focus since its window was created
};

}  // namespace

void OnClick(QWidget* control, std::function<void()> handler) {
    if (!control) {
        return;
    }
    static const bool accessibleLinks = [] {
        QAccessible::installFactory(MakeLinkFocusAccessible);
        return true;
    }();
    Q_UNUSED(accessibleLinks);
    auto* filter = new ClickFilter(control, std::move(handler));
    control->installEventFilter(filter);
    QWidget* stand = filter->focusStand();
    // After the link placed before it, or else after the last control in the window's focus
    // chain that can take the focus.
    QWidget* window = control->window();
    QWidget* last = qobject_cast<QWidget*>(window->property(kLastLinkProperty).value<QObject*>());
    if (!last) {
        last = stand->previousInFocusChain();
        while (last != window && (last == stand || last->focusPolicy() == Qt::NoFocus)) {
            last = last->previousInFocusChain();
        }
    }
    if (last != window) {
        QWidget::setTabOrder(last, stand);
    }
    window->setProperty(kLastLinkProperty, QVariant::fromValue<QObject*>(stand));
}

}  // namespace tolvenar
