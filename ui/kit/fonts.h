// The two faces the layouts name, mapped once to installed fonts with close metrics.
#pragma once

#include <QFont>

namespace tolvenar {

enum class FontFace { Verdana, MsSansSerif };

struct FontSpec {
    FontFace Face = FontFace::Verdana;
    double Points = 8.25;
    bool Bold = false;
    bool Underline = false;
};

// The font for a layout's face and point size, sized in pixels as at 96 dots per inch.
QFont MapFont(const FontSpec& spec);

}  // namespace tolvenar
