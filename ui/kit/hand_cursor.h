// The hand-shaped mouse pointer shown over link controls.
#pragma once

#include <QCursor>
#include <functional>

namespace tolvenar {

enum class LinkCursor { None, HandMonochrome, HandColour };

// The cursor for a link kind; the pictures are registered once by the program's assets.
using HandCursorFactory = std::function<QCursor(LinkCursor)>;
void SetHandCursorFactory(HandCursorFactory factory);
QCursor HandCursorFor(LinkCursor kind);

}  // namespace tolvenar
