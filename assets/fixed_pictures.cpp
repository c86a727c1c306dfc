#include "assets/fixed_pictures.h"

#include "assets/deferred_icon.h"
#include "assets/icon/window_icon_pixels.h"
#include "assets/picture_cache.h"
#include "assets/picture_tables.h"
#include "assets/resources.h"

#include <QImage>
#include <QList>

namespace tolvenar {

namespace {

// Every link control asks for its pointer: decode each file once and keep it.
QPixmap ReadPointerFile(std::string_view relativePath) {
    return pictures::CachedPicture(pictures::ResourcePath(relativePath), [relativePath] {
        return QPixmap::fromImage(pictures::ReadPicture(relativePath, "ico"));
    });
}

QCursor HandPointerFrom(std::string_view relativePath) {
    const QPixmap hand = ReadPointerFile(relativePath);
    if (hand.isNull()) {
        return QCursor(Qt::PointingHandCursor);
    }
    const QPoint hotSpot = HandPointerHotSpot();
    return QCursor(hand, hotSpot.x(), hotSpot.y());
}

}  // namespace

// Read when the window system first asks for it: a platform that shows no window icons
// (Wayland, offscreen) never reads it.
QIcon WindowIcon() {
    return DeferredIcon([] { return QIcon(WindowIconPicture()); });
}

// Built from the pixel table, as the platform takes it: no file is decoded.
QPixmap WindowIconPicture() {
    return pictures::CachedPicture(QStringLiteral("window icon"), [] {
        using pictures::kIconSize;
        QImage indexed(pictures::kWindowIconIndices.data(), kIconSize, kIconSize, kIconSize,
                       QImage::Format_Indexed8);
        indexed.setColorTable(
            QList<QRgb>(pictures::kWindowIconPalette.begin(), pictures::kWindowIconPalette.end()));
        return QPixmap::fromImage(indexed);
    });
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
