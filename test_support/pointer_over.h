// The mouse pointer a user sees over a control. A visible control gets the mouse moved onto its
// centre (link controls get their pointer on the first visit), and the pointer is that of the
// widget under it, which a covering child takes from the control. A control the mouse cannot
// reach (on a page not in front, or under a sibling) gets the Enter event the mouse would bring
// it once uncovered.
#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QTest>
#include <QWidget>

namespace tolvenar::testing {

inline QCursor PointerOver(QWidget* control) {
    const QPoint centre = control->rect().center();
    QWidget* window = control->window();
    QWidget* top = window->childAt(control->mapTo(window, centre));
    const bool reachable =
        control->isVisible() && top && (top == control || control->isAncestorOf(top));
    if (!reachable) {
        QEnterEvent enter(centre, centre, control->mapToGlobal(centre));
        QCoreApplication::sendEvent(control, &enter);
        return control->cursor();
    }
    if (!QTest::qWaitForWindowExposed(window)) {
        qWarning("PointerOver: the window was never exposed");
        return QCursor(Qt::BlankCursor);
    }
    QTest::mouseMove(control, centre);
    QWidget* under = control->childAt(centre);
    return (under ? under : control)->cursor();
}

}  // namespace tolvenar::testing
