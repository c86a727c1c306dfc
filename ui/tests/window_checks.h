// Checks shared by the window tests: one expected row per control, the text a control shows,
// the focus chain, clipping, and a refer-a-friend window built afresh.
#pragma once

#include "test_support/message_recorder.h"
#include "test_support/pointer_over.h"
#include "test_support/url_recorder.h"
#include "ui/process_end.h"
#include "ui/random_number.h"
#include "ui/refer_friend_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <span>

namespace tolvenar::testing {

struct ExpectedControl {
    const char* Name;
    const char* ClassName;
    const char* Parent;  // objectName of the parent widget; nullptr: the client area
    QRect Geometry;      // pixels; an empty size checks the position only (autosizing labels)
    const char* Text;    // as the widget holds it: labels as shown, buttons with their "&"
};

// The caption or text a control shows: a label's, a button's (with its "&"), a group box's
// title, a text box's text; empty for anything else.
inline QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
        return box->toPlainText();
    }
    return {};
}

// The controls of a window by objectName, for tests that name them.
class NamedControls {
  public:
    explicit NamedControls(const QWidget* window) : window_(window) {}
    QWidget* widget(const QString& name) const { return window_->findChild<QWidget*>(name); }
    template <class T>
    T* get(const QString& name) const {
        return window_->findChild<T*>(name);
    }

  private:
    const QWidget* window_;
};

// The control of `window` with this objectName.
inline QWidget* Control(const QWidget* window, const char* name) {
    return window->findChild<QWidget*>(QString::fromLatin1(name));
}

inline void CheckControls(const QWidget* window, const QWidget* client,
                          std::span<const ExpectedControl> expected) {
    for (const ExpectedControl& row : expected) {
        const QString name = QString::fromLatin1(row.Name);
        QWidget* widget = Control(window, row.Name);
        QVERIFY2(widget, row.Name);
        QCOMPARE(widget->objectName(), name);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()),
                 QString::fromLatin1(row.ClassName));
        const QWidget* parent = row.Parent ? Control(window, row.Parent) : client;
        QVERIFY2(widget->parentWidget() == parent, row.Name);
        if (row.Geometry.size().isEmpty()) {
            QCOMPARE(widget->pos(), row.Geometry.topLeft());
        } else {
            QCOMPARE(widget->geometry(), row.Geometry);
        }
        QCOMPARE(TextOf(widget), QString::fromUtf8(row.Text));
    }
}

// The next control that Tab reaches from `from`.
inline QWidget* NextTabStop(QWidget* from) {
    for (QWidget* next = from->nextInFocusChain(); next && next != from;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(next->window()) && next != next->window()) {
            return next;
        }
    }
    return nullptr;
}

// The control a focused widget stands for: a tab row for its tab widget, a link's focus child
// for the link.
inline QWidget* FocusOwner(QWidget* focused) {
    QWidget* parent = focused->parentWidget();
    const bool standsIn =
        qobject_cast<QTabBar*>(focused) || (parent && parent->focusProxy() == focused);
    return standsIn && parent ? parent : focused;
}

// The objectNames of the named controls that take Tab, in the order of `window`'s focus chain.
inline QStringList FocusChain(QWidget* window) {
    QStringList names;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        const QWidget* named = FocusOwner(w);
        if ((w->focusPolicy() & Qt::TabFocus) && !named->objectName().isEmpty()) {
            names.append(named->objectName());
        }
    }
    return names;
}

inline void CheckTabOrder(const QWidget* window, std::span<const char* const> order) {
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = NextTabStop(Control(window, order[i]));
        QVERIFY2(next, order[i]);
        QCOMPARE(next->objectName(), QString::fromLatin1(order[i + 1]));
    }
}

// Every label shows its whole text with our fonts: a wrapping label's lines fit its height,
// a one-line label's text fits its width, and the label lies inside its container.
inline void CheckLabelsUnclipped(const QWidget* client) {
    for (const QLabel* label : client->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        const QString name = label->objectName();
        if (label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(name + QString::number(label->heightForWidth(label->width()))));
        } else {
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
            QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(name));
        }
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(name));
    }
}

// A refer-a-friend window built afresh for each test, with the random draw, the process end,
// the message boxes and the browser replaced; it is released without running the exit.
class FreshReferFriendWindow {
  public:
    explicit FreshReferFriendWindow(float random = 0.0f) {
        SetRandomSource([random] { return random; });
        SetProcessEnd([this] { ++processEnds; });
        window = new ReferFriendWindow();
    }
    ~FreshReferFriendWindow() {
        delete window.data();
        SetRandomSource({});
        SetProcessEnd({});
    }
    FreshReferFriendWindow(const FreshReferFriendWindow&) = delete;
    FreshReferFriendWindow& operator=(const FreshReferFriendWindow&) = delete;

    template <class T = QWidget>
    T* control(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
    QPlainTextEdit* message() const { return control<QPlainTextEdit>("txtMessage"); }

    // Shown and active, so that focus moves between the controls as for a user.
    bool showActive() {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    QPointer<ReferFriendWindow> window;
    int processEnds = 0;
    MessageRecorder messages;
    UrlRecorder urls;
};

// Answers the modal window that a blocking call opens: once a modal window is active (looked
// for every 10 ms), `answer` gets it, and should close it. A window still open 5 s after the
// start is closed by force and `Forced` set, so a fault fails the test instead of hanging it.
class ModalAnswer {
  public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                poll_.stop();
                Answered = modal->objectName();
                answer_(modal);
            }
        });
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            poll_.stop();
            if (QWidget* modal = QApplication::activeModalWidget()) {
                Forced = true;
                modal->close();
            }
        });
        poll_.start();
        guard_.start(5000);
    }

    QString Answered;  // objectName of the modal window answered; empty when none appeared
    bool Forced = false;

  private:
    std::function<void(QWidget*)> answer_;
    QTimer poll_;
    QTimer guard_;
};

}  // namespace tolvenar::testing
