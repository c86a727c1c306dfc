// The window icon's pixels as a C++ header: the program builds its window icon from them with no
// image reader, so reading it loads no image plugin and decodes no file.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tolvenar::assetrender {

// The header `assets/icon/window_icon_pixels.h` for the icon's pixels: a palette of its colours
// (0xAARRGGBB, transparent first, then in the order of their first pixel) and one palette index
// per pixel, row by row. Empty for a picture of more than 256 colours.
QByteArray WindowIconPixelsHeader(const QImage& icon);

}  // namespace tolvenar::assetrender
