#include "assets/default_pictures.h"

namespace tolvenar {

QPixmap DefaultPictureOf(std::string_view pictureBox) {
    for (const DefaultPicture& item : kDefaultPictures) {
        if (item.PictureBox == pictureBox) {
            return item.List->picture(item.List->entryOf(item.Key));
        }
    }
    return {};
}

}  // namespace tolvenar
