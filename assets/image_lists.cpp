#include "assets/image_lists.h"

#include "assets/picture_cache.h"
#include "assets/resources.h"

#include <QGuiApplication>

#include <string>

namespace tolvenar {

constinit const ImageList kSunSignImages{pictures::kSunsignList};
constinit const ImageList kStoneImages{pictures::kStoneList};
constinit const ImageList kAssociateStoneImages{pictures::kAssociateStoneList};
constinit const ImageList kYogaImages{pictures::kYogaList};

std::string HighDensityKey(std::string_view key) {
    const std::size_t dot = key.rfind('.');
    const std::string stem(key.substr(0, dot));
    return dot == std::string_view::npos ? stem + "@2x"
                                         : stem + "@2x" + std::string(key.substr(dot));
}

std::string_view ImageList::key(int entry) const {
    if (entry < 1 || entry > count()) {
        return {};
    }
    return table_->Entries[static_cast<std::size_t>(entry - 1)].Key;
}

QSize ImageList::pictureSize(int entry) const {
    if (entry < 1 || entry > count()) {
        return {};
    }
    const pictures::ListEntry& listed = table_->Entries[static_cast<std::size_t>(entry - 1)];
    return {listed.Width, listed.Height};
}

QPixmap ImageList::picture(int entry) const {
    const std::string_view entryKey = key(entry);
    if (entryKey.empty()) {
        return {};
    }
    // Each reading and each new display window asks again for the same few pictures: keep the
    // decoded ones rather than decoding them every time.
    const bool highDensity = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    const QString cacheKey = QStringLiteral("tolvenar/%1/%2/%3")
                                 .arg(QString::fromUtf8(QByteArrayView(table_->Folder)))
                                 .arg(entry)
                                 .arg(highDensity ? 2 : 1);
    return pictures::CachedPicture(cacheKey, [&] { return decode(entryKey, highDensity); });
}

QPixmap ImageList::decode(std::string_view entryKey, bool highDensity) const {
    const std::string folder = std::string(table_->Folder) + "/";
    // The posture drawings are GIF files under ".jpg" keys: name the format outright.
    const char* format = table_->Format == pictures::StoredFormat::Gif ? "gif" : "jpeg";
    // On a high-density screen the copy drawn at twice the size keeps the picture sharp; it
    // still takes the standard picture's place and size.
    if (highDensity) {
        QPixmap sharp =
            QPixmap::fromImage(pictures::ReadPicture(folder + HighDensityKey(entryKey), format));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap::fromImage(pictures::ReadPicture(folder + std::string(entryKey), format));
}

int ImageList::entryOf(std::string_view wanted) const {
    for (int entry = 1; entry <= count(); ++entry) {
        if (key(entry) == wanted) {
            return entry;
        }
    }
    return 0;
}

}  // namespace tolvenar
