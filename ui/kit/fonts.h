// The two faces the layouts name, mapped once to installed fonts with close metrics.
#pragma once

#include <QFont>

namespace tolvenar {

enum class FontFace { Verdana, MsSansSerif };

struct FontSpec {
    FontFace face = FontFace::Verdana;
    double points = 8.25;
    bool bold = false;
    bool underline = false;
};

// The font for a layout's face and point size, sized in pixels as at 96 dots per inch.
QFont MapFont(const FontSpec& spec);

}  // namespace tolvenar
