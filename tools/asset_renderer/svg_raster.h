// Rasterises one SVG drawing to an exact pixel size.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace tolvenar::assetrender {

// The drawing scaled to width x height over a ground of `ground` (transparent allowed);
// a null image when the file is missing or not a valid drawing.
QImage RasteriseSvg(const QString& path, int width, int height, const QColor& ground);

}  // namespace tolvenar::assetrender
