/*
 * Turns a picture into the text of a C++ header: a palette of its unpremultiplied ARGB colours and
 * one palette index per pixel, row by row. One pass over the pixels writes the index text and
 * grows the palette as new colours appear. The palette is then checked against the one-byte index
 * range and laid out six entries to a line. Both are then spliced into the fixed header text.
 */
#include "pixel_table.h"

#include <QList>

namespace tolvenar::assetrender {

QByteArray WindowIconPixelsHeader(const QImage& icon) {
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    // Entry 0 is reserved for full transparency before any pixel is read, so transparent is always
    // index 0.
    QList<QRgb> palette{0x00000000};
    QByteArray indices;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QByteArray line = "    ";
        for (int x = 0; x < argb.width(); ++x) {
            // Every fully transparent pixel is the one transparent entry.
            const QRgb colour = qAlpha(row[x]) == 0 ? 0x00000000 : row[x];
            // A linear search, so a colour keeps the index of the pixel where it first appeared.
            qsizetype at = palette.indexOf(colour);
            if (at < 0) {
                palette.append(colour);
                at = palette.size() - 1;
            }
            // The last index in a row gets a bare comma, so no line ends in a space.
            line += QByteArray::number(at) + (x + 1 < argb.width() ? ", " : ",");
        }
        indices += line + "\n";
    }
    // Checked only after every row is indexed: the indices are written as std::uint8_t, so a 257th
    // colour would not fit.
    if (palette.size() > 256) {
        return {};
    }
    QByteArray colours;
    for (qsizetype i = 0; i < palette.size(); ++i) {
        // Six entries per line; a line break follows every sixth entry and the last one.
        colours += (i % 6 == 0 ? "    " : " ") + QByteArray("0x") +
                   QByteArray::number(palette[i], 16).rightJustified(8, '0') + "," +
                   (i % 6 == 5 || i + 1 == palette.size() ? "\n" : "");
    }
    const QByteArray size =
        QByteArray::number(argb.width()) + " x " + QByteArray::number(argb.height());
    return "// The window icon: the pixels of icon/tolvenar.ico, " + size +
           ", as indices into a palette of\n"
           "// 0xAARRGGBB colours, row by row. Written by tools/asset_renderer from that file; "
           "not edited.\n"
           "#pragma once\n"
           "\n"
           "#include <array>\n"
           "#include <cstdint>\n"
           "\n"
           "namespace tolvenar::pictures {\n"
           "\n"
           "// clang-format off\n"
           "inline constexpr std::array<std::uint32_t, " +
           QByteArray::number(palette.size()) + "> kWindowIconPalette = {\n" + colours +
           "};\n"
           "\n"
           "inline constexpr std::array<std::uint8_t, " +
           QByteArray::number(argb.width() * argb.height()) + "> kWindowIconIndices = {\n" +
           indices +
           "};\n"
           "// clang-format on\n"
           "\n"
           "}  // namespace tolvenar::pictures\n";
}

}  // namespace tolvenar::assetrender
