#include "pixel_compare.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tolvenar::assetrender {

namespace {

// What is compared exactly: the file signature, header fields, colour table and the format Qt
// decodes to; and the pixels themselves.
struct Decoded {
    QByteArray Kind;
    QList<int> HeaderFields;
    QList<QRgb> Palette;
    QImage::Format Format = QImage::Format_Invalid;
    QImage Pixels;  // premultiplied ARGB
};

int Byte(const QByteArray& bytes, qsizetype at) {
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
}

int U16(const QByteArray& bytes, qsizetype at) {
    return Byte(bytes, at) | (Byte(bytes, at + 1) << 8);
}

int U32(const QByteArray& bytes, qsizetype at) {
    return U16(bytes, at) | (U16(bytes, at + 2) << 16);
}

// GIF: the global colour table follows the 13-byte header when its flag is set.
void ReadGifHeader(const QByteArray& bytes, Decoded& out) {
    const int flags = Byte(bytes, 10);
    out.HeaderFields = {U16(bytes, 6), U16(bytes, 8), flags};
    if ((flags & 0x80) != 0) {
        const int count = 2 << (flags & 7);
        for (int i = 0; i < count; ++i) {
            const qsizetype at = 13 + 3 * i;
            out.Palette << qRgb(Byte(bytes, at), Byte(bytes, at + 1), Byte(bytes, at + 2));
        }
    }
}

// Icon and cursor: one directory entry, then a bitmap header and its BGRx palette. For a
// cursor the entry's planes and bit-count fields hold the hot spot.
void ReadIconHeader(const QByteArray& bytes, Decoded& out) {
    const int image = U32(bytes, 18);
    const int bits = U16(bytes, image + 14);
    int colours = U32(bytes, image + 32);
    if (colours == 0 && bits <= 8) {
        colours = 1 << bits;
    }
    out.HeaderFields = {U16(bytes, 4),
                        Byte(bytes, 6),
                        Byte(bytes, 7),
                        Byte(bytes, 8),
                        U16(bytes, 10),
                        U16(bytes, 12),
                        bits};
    const qsizetype palette = image + U32(bytes, image);
    for (int i = 0; i < colours && palette + 4 * i + 3 < bytes.size(); ++i) {
        const qsizetype at = palette + 4 * i;
        out.Palette << qRgb(Byte(bytes, at + 2), Byte(bytes, at + 1), Byte(bytes, at));
    }
}

Decoded Decode(const QByteArray& bytes) {
    Decoded out;
    if (bytes.startsWith("\x89PNG")) {
        out.Kind = "png";
    } else if (bytes.startsWith("\xFF\xD8")) {
        out.Kind = "jpeg";
    } else if (bytes.startsWith("GIF8")) {
        out.Kind = bytes.left(6);
        ReadGifHeader(bytes, out);
    } else if (bytes.startsWith(QByteArray("\0\0\1\0", 4))) {
        out.Kind = "ico";
        ReadIconHeader(bytes, out);
    } else if (bytes.startsWith(QByteArray("\0\0\2\0", 4))) {
        out.Kind = "cur";
        ReadIconHeader(bytes, out);
    }
    const QImage image = QImage::fromData(bytes);
    out.Format = image.format();
    out.Pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return out;
}

int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QRgb PixelAt(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

QString Differs(const char* what, const QString& committed, const QString& today) {
    return QStringLiteral("%1 %2, rendered %3").arg(what, committed, today);
}

QString SizeText(const QImage& image) {
    return QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
}

}  // namespace

PixelComparison ComparePictures(const QByteArray& committed, const QByteArray& today,
                                const PixelTolerance& tolerance, const ShiftedRenders& shifted) {
    PixelComparison result;
    const Decoded stored = Decode(committed);
    const Decoded fresh = Decode(today);
    result.Kind = QString::fromLatin1(fresh.Kind);
    if (fresh.Pixels.isNull()) {
        result.Problem = QStringLiteral("today's render cannot be decoded");
    } else if (stored.Pixels.isNull()) {
        result.Problem = QStringLiteral("the committed file cannot be decoded");
    } else if (stored.Kind != fresh.Kind) {
        result.Problem =
            Differs("stored as", QString::fromLatin1(stored.Kind), QString::fromLatin1(fresh.Kind));
    } else if (stored.Pixels.size() != fresh.Pixels.size()) {
        result.Problem = Differs("size", SizeText(stored.Pixels), SizeText(fresh.Pixels));
    } else if (stored.Format != fresh.Format || stored.HeaderFields != fresh.HeaderFields) {
        result.Problem = QStringLiteral("pixel format or header fields differ");
    } else if (tolerance.FixedPalette ? stored.Palette != fresh.Palette
                                      : stored.Palette.size() != fresh.Palette.size()) {
        result.Problem = QStringLiteral("colour table differs");
    }
    if (!result.Problem.isEmpty()) {
        return result;
    }

    std::vector<QImage> neighbours;
    bool neighboursMade = false;
    int beyond = 0;
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < fresh.Pixels.height(); ++y) {
        for (int x = 0; x < fresh.Pixels.width(); ++x) {
            const QRgb pixel = PixelAt(stored.Pixels, x, y);
            const int difference = ChannelDifference(pixel, PixelAt(fresh.Pixels, x, y));
            if (difference <= tolerance.Levels) {
                if (difference > result.LargestLevels) {
                    result.LargestLevels = difference;
                    result.LargestAt = QPoint(x, y);
                }
                continue;
            }
            if (tolerance.Thresholded && !neighboursMade && shifted) {
                for (const QByteArray& bytes : shifted()) {
                    const Decoded near = Decode(bytes);
                    if (near.Pixels.size() == fresh.Pixels.size()) {
                        neighbours.push_back(near.Pixels);
                    }
                }
                neighboursMade = true;
            }
            const bool flip =
                std::any_of(neighbours.begin(), neighbours.end(), [&](const QImage& n) {
                    return ChannelDifference(pixel, PixelAt(n, x, y)) <= tolerance.Levels;
                });
            if (flip) {
                ++result.ThresholdFlips;
            } else if (++beyond == 1 || difference > worst) {
                worst = difference;
                worstAt = QPoint(x, y);
            }
        }
    }
    result.Same = beyond == 0;
    if (result.Same && tolerance.BlockMeanLevels > 0) {
        const auto [drift, at] = LargestBlockMeanDrift(stored.Pixels, fresh.Pixels);
        if (drift > tolerance.BlockMeanLevels) {
            result.Same = false;
            result.Problem =
                QStringLiteral("the 8x8 block at %1,%2 drifted %3 level(s) on average, over %4")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(drift)
                    .arg(tolerance.BlockMeanLevels);
            return result;
        }
    }
    if (!result.Same) {
        result.Problem = QStringLiteral("%1 pixel(s) beyond %2 level(s), up to %3 at %4,%5")
                             .arg(beyond)
                             .arg(tolerance.Levels)
                             .arg(worst)
                             .arg(worstAt.x())
                             .arg(worstAt.y());
    }
    return result;
}

std::pair<int, QPoint> LargestBlockMeanDrift(const QImage& a, const QImage& b) {
    int largest = 0;
    QPoint at;
    for (int top = 0; top < a.height(); top += 8) {
        for (int left = 0; left < a.width(); left += 8) {
            std::array<int, 4> sum{};  // per channel, a's minus b's
            int count = 0;
            for (int y = top; y < std::min(top + 8, a.height()); ++y) {
                for (int x = left; x < std::min(left + 8, a.width()); ++x) {
                    const QRgb p = PixelAt(a, x, y);
                    const QRgb q = PixelAt(b, x, y);
                    sum[0] += qAlpha(p) - qAlpha(q);
                    sum[1] += qRed(p) - qRed(q);
                    sum[2] += qGreen(p) - qGreen(q);
                    sum[3] += qBlue(p) - qBlue(q);
                    ++count;
                }
            }
            for (int channel : sum) {
                const int drift = (std::abs(channel) + count / 2) / count;
                if (drift > largest) {
                    largest = drift;
                    at = QPoint(left, top);
                }
            }
        }
    }
    return {largest, at};
}

std::vector<QImage> RoundingNeighbours(const QImage& raster) {
    const QImage base = raster.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QImage> out;
    for (int shift = 0; shift < 81; ++shift) {
        const int da = shift % 3 - 1;
        const int dr = shift / 3 % 3 - 1;
        const int dg = shift / 9 % 3 - 1;
        const int db = shift / 27 % 3 - 1;
        if (da == 0 && dr == 0 && dg == 0 && db == 0) {
            continue;
        }
        QImage moved = base.copy();
        for (int y = 0; y < moved.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(moved.scanLine(y));
            for (int x = 0; x < moved.width(); ++x) {
                const int a = std::clamp(qAlpha(row[x]) + da, 0, 255);
                row[x] = qRgba(std::clamp(qRed(row[x]) + dr, 0, a),
                               std::clamp(qGreen(row[x]) + dg, 0, a),
                               std::clamp(qBlue(row[x]) + db, 0, a), a);
            }
        }
        out.push_back(std::move(moved));
    }
    return out;
}

}  // namespace tolvenar::assetrender
