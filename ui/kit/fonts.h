// The two faces the layouts name, mapped once to installed fonts with close metrics.
#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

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

// Replaces the list of installed font families that MapFont chooses from (the default reads
// Qt's font database); the next MapFont chooses again. An empty function restores the default.
void SetInstalledFamilies(std::function<QStringList()> source);

}  // namespace tolvenar
