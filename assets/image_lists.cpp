#include "assets/image_lists.h"

#include "assets/resources.h"

#include <QImageReader>

#include <string>

namespace tolvenar {

constinit const ImageList IMGSunsignList{pictures::kSunsignList};
constinit const ImageList IMGStone{pictures::kStoneList};
constinit const ImageList IMGAssociateStone{pictures::kAssociateStoneList};
constinit const ImageList IMGYoga{pictures::kYogaList};

std::string_view ImageList::key(int entry) const {
    if (entry < 1 || entry > count()) {
        return {};
    }
    return table_->Entries[static_cast<std::size_t>(entry - 1)].Key;
}

QPixmap ImageList::picture(int entry) const {
    const std::string_view entryKey = key(entry);
    if (entryKey.empty()) {
        return {};
    }
    pictures::EnsureResources();
    const std::string path = std::string(table_->Folder) + "/" + std::string(entryKey);
    QImageReader reader(pictures::ResourcePath(path));
    // The posture drawings are GIF files under ".jpg" keys: name the format outright.
    reader.setFormat(table_->Format == pictures::StoredFormat::Gif ? "gif" : "jpeg");
    return QPixmap::fromImage(reader.read());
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
