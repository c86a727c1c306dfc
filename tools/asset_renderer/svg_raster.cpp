/*
 * Draws one SVG file, scaled to a requested pixel size, over a filled ground.
 */
#include "svg_raster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tolvenar::assetrender {

QImage RasteriseSvg(const QString& path, int width, int height, const QColor& ground) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The ground is filled before painting, so pixels the drawing leaves uncovered keep the ground
    // colour.
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

}  // namespace tolvenar::assetrender
