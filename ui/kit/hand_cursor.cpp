#include "ui/kit/hand_cursor.h"

namespace tolvenar {

namespace {

HandCursorFactory& Factory() {
    static HandCursorFactory factory;
    return factory;
}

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

}  // namespace tolvenar
