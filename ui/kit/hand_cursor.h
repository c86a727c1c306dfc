// The hand-shaped mouse pointer shown over link controls.
#pragma once

#include <QCursor>
#include <functional>

class QWidget;

namespace tolvenar {

enum class LinkCursor { None, HandMonochrome, HandColour };

// The cursor for a link kind; the pictures are registered once by the program's assets.
using HandCursorFactory = std::function<QCursor(LinkCursor)>;
void SetHandCursorFactory(HandCursorFactory factory);
QCursor HandCursorFor(LinkCursor kind);

// Gives the widget the hand pointer of its kind when the mouse first enters it: its picture
// is read then, not while the window is made.
void SetHandCursorOnEnter(QWidget* widget, LinkCursor kind);

}  // namespace tolvenar
