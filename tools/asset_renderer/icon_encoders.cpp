// Icons and cursors: one device-independent bitmap (XOR image plus AND mask) in an icon
// directory. Rows are stored bottom-up and padded to four bytes.
#include "encoders.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace tolvenar::assetrender {

namespace {

constexpr int kOpaqueAlpha = 128;

void PutU16(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(static_cast<char>((value >> shift) & 0xFF));
    }
}

int RowBytes(int width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// Palette indices of an image (one per pixel, top row first) and whether each pixel shows.
struct IndexedImage {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
    std::vector<QRgb> Palette;  // exactly 2^BitsPerPixel entries
    std::vector<std::uint8_t> Index;
    std::vector<bool> Opaque;
};

// directoryType 1 = icon, 2 = cursor; for a cursor the hot spot takes the places of the
// planes and bit-count fields of the directory entry.
QByteArray WriteIconFile(const IndexedImage& img, int directoryType, int hotX, int hotY) {
    const int xorRow = RowBytes(img.Width, img.BitsPerPixel);
    const int andRow = RowBytes(img.Width, 1);
    const int paletteBytes = static_cast<int>(img.Palette.size()) * 4;
    const int imageBytes = 40 + paletteBytes + (xorRow + andRow) * img.Height;

    QByteArray out;
    PutU16(out, 0);
    PutU16(out, directoryType);
    PutU16(out, 1);
    // Directory entry.
    out.append(static_cast<char>(img.Width >= 256 ? 0 : img.Width));
    out.append(static_cast<char>(img.Height >= 256 ? 0 : img.Height));
    out.append(static_cast<char>(img.Palette.size() >= 256 ? 0 : img.Palette.size()));
    out.append('\0');
    PutU16(out, directoryType == 2 ? hotX : 1);
    PutU16(out, directoryType == 2 ? hotY : img.BitsPerPixel);
    PutU32(out, static_cast<std::uint32_t>(imageBytes));
    PutU32(out, 6 + 16);
    // BITMAPINFOHEADER: the height counts the XOR image and the AND mask.
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(img.Width));
    PutU32(out, static_cast<std::uint32_t>(img.Height * 2));
    PutU16(out, 1);
    PutU16(out, img.BitsPerPixel);
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>((xorRow + andRow) * img.Height));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(img.Palette.size()));
    PutU32(out, 0);
    for (QRgb colour : img.Palette) {
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append('\0');
    }
    for (int y = img.Height - 1; y >= 0; --y) {
        QByteArray row(xorRow, '\0');
        for (int x = 0; x < img.Width; ++x) {
            const int index = img.Index[static_cast<std::size_t>(y * img.Width + x)];
            const int bit = x * img.BitsPerPixel;
            const int shift = 8 - img.BitsPerPixel - bit % 8;
            row[bit / 8] = static_cast<char>(row[bit / 8] | (index << shift));
        }
        out.append(row);
    }
    for (int y = img.Height - 1; y >= 0; --y) {
        QByteArray row(andRow, '\0');
        for (int x = 0; x < img.Width; ++x) {
            if (!img.Opaque[static_cast<std::size_t>(y * img.Width + x)]) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// Maps every shown pixel to the nearest palette colour; hidden pixels take index 0.
IndexedImage MapToPalette(const QImage& image, std::vector<QRgb> palette, int bitsPerPixel) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    IndexedImage out{argb.width(), argb.height(), bitsPerPixel, std::move(palette), {}, {}};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const bool shown = qAlpha(row[x]) >= kOpaqueAlpha;
            std::uint8_t best = 0;
            if (shown) {
                for (std::size_t i = 1; i < out.Palette.size(); ++i) {
                    if (Distance(row[x], out.Palette[i]) < Distance(row[x], out.Palette[best])) {
                        best = static_cast<std::uint8_t>(i);
                    }
                }
            }
            out.Index.push_back(best);
            out.Opaque.push_back(shown);
        }
    }
    return out;
}

// The shown colours themselves when there are at most 256 of them, otherwise a 6 x 7 x 6
// colour cube; padded with black to 256 entries.
std::vector<QRgb> IconPalette(const QImage& argb) {
    std::map<QRgb, int> used;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) >= kOpaqueAlpha) {
                used[qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x]))] = 0;
            }
        }
    }
    std::vector<QRgb> palette{qRgb(0, 0, 0)};
    if (used.size() < 256) {
        for (const auto& entry : used) {
            if (entry.first != palette.front()) {
                palette.push_back(entry.first);
            }
        }
    } else {
        for (int r = 0; r < 6; ++r) {
            for (int g = 0; g < 7; ++g) {
                for (int b = 0; b < 6; ++b) {
                    palette.push_back(qRgb(r * 51, g * 255 / 6, b * 51));
                }
            }
        }
    }
    palette.resize(256, qRgb(0, 0, 0));
    return palette;
}

constexpr std::array<QRgb, 16> kStandardSixteen = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

}  // namespace

QByteArray EncodePaletteIcon(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return WriteIconFile(MapToPalette(argb, IconPalette(argb), 8), 1, 0, 0);
}

QByteArray EncodeCursor(const QImage& image, int bitsPerPixel, int hotX, int hotY) {
    std::vector<QRgb> palette;
    if (bitsPerPixel == 1) {
        palette = {0xFF000000, 0xFFFFFFFF};
    } else if (bitsPerPixel == 4) {
        palette.assign(kStandardSixteen.begin(), kStandardSixteen.end());
    } else {
        return {};
    }
    return WriteIconFile(MapToPalette(image, std::move(palette), bitsPerPixel), 2, hotX, hotY);
}

}  // namespace tolvenar::assetrender
