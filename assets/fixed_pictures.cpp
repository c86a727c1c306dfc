#include "assets/fixed_pictures.h"

#include "assets/picture_tables.h"
#include "assets/resources.h"

#include <QImageReader>

namespace tolvenar {

namespace {

QPixmap ReadIconFile(std::string_view relativePath) {
    pictures::EnsureResources();
    QImageReader reader(pictures::ResourcePath(relativePath), "ico");
    return QPixmap::fromImage(reader.read());
}

QCursor HandPointerFrom(std::string_view relativePath) {
    const QPixmap hand = ReadIconFile(relativePath);
    if (hand.isNull()) {
        return QCursor(Qt::PointingHandCursor);
    }
    const QPoint hotSpot = HandPointerHotSpot();
    return QCursor(hand, hotSpot.x(), hotSpot.y());
}

}  // namespace

QIcon WindowIcon() {
    return QIcon(WindowIconPicture());
}

QPixmap WindowIconPicture() {
    return ReadIconFile(pictures::kWindowIconFile);
}

QPoint HandPointerHotSpot() {
    return {pictures::kHandHotSpotX, pictures::kHandHotSpotY};
}

QCursor HandPointerMono() {
    return HandPointerFrom(pictures::kHandMonoFile);
}

QCursor HandPointerColour() {
    return HandPointerFrom(pictures::kHandColourFile);
}

}  // namespace tolvenar
