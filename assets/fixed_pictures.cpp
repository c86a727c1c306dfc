#include "assets/fixed_pictures.h"

#include "assets/picture_tables.h"
#include "assets/resources.h"

#include <QPixmapCache>

namespace tolvenar {

namespace {

// Every link control asks for its pointer: decode each file once and keep it in the cache.
QPixmap ReadIconFile(std::string_view relativePath) {
    const QString path = pictures::ResourcePath(relativePath);
    QPixmap picture;
    if (QPixmapCache::find(path, &picture)) {
        return picture;
    }
    picture = QPixmap::fromImage(pictures::ReadPicture(relativePath, "ico"));
    if (!picture.isNull()) {
        QPixmapCache::insert(path, picture);
    }
    return picture;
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
