// The pictures the display window's picture boxes carry before a reading is written into
// them, each the same picture as one entry of an image list.
#pragma once

#include "assets/image_lists.h"

#include <QPixmap>

#include <array>
#include <string_view>

namespace tolvenar {

struct DefaultPicture {
    std::string_view PictureBox;
    const ImageList* List;
    std::string_view Key;
};

inline constexpr std::array<DefaultPicture, 5> kDefaultPictures = {{
    {"picSunSign", &kSunSignImages, "aquarius.jpg"},
    {"picStone", &kStoneImages, "algiz.jpg"},
    {"picStonewithplanet", &kStoneImages, "algiz.jpg"},
    {"picM", &kYogaImages, "algiz_h.jpg"},
    {"picH", &kYogaImages, "gebo_h.jpg"},
}};

// The default picture of a picture box named as above; a null pixmap for any other name.
QPixmap DefaultPictureOf(std::string_view pictureBox);

}  // namespace tolvenar
