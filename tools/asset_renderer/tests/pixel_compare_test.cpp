// The asset check's pixel comparison: rounding of the raster passes, a changed drawing, size,
// format or fixed colour table fails, and a threshold flip passes only where the raster sits
// at the threshold.
#include "pixel_compare.h"
#include "encoders.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace tolvenar::assetrender;

namespace {

enum ToleranceKind { Png, Gif, Icon, Cursor, Jpeg };

constexpr PixelTolerance kTolerances[] = {kPngTolerance, kTwoColourGifTolerance, kIconTolerance,
                                          kCursorTolerance, kJpegTolerance};

// 16 x 16 with colour ramps and alpha falling to zero in the bottom rows.
QImage Drawing() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor colour(x * 16, y * 16, 255 - x * 8, y < 12 ? 255 : 255 - (y - 11) * 60);
            image.setPixel(x, y, qPremultiply(colour.rgba()));
        }
    }
    return image;
}

// Adds `delta` to the red, green and blue channels of every pixel in `area`, kept valid.
QImage Changed(QImage image, const QRect& area, int delta) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int a = qAlpha(p);
            image.setPixel(
                x, y,
                qRgba(std::clamp(qRed(p) + delta, 0, a), std::clamp(qGreen(p) + delta, 0, a),
                      std::clamp(qBlue(p) + delta, 0, a), a));
        }
    }
    return image;
}

QImage WithPixel(QImage image, int x, int y, QRgb premultiplied) {
    image.setPixel(x, y, premultiplied);
    return image;
}

QImage Filled(QRgb colour) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A black bar on white with one grey pixel at the two-colour threshold (grey 128 is white,
// 127 black) and one far above it.
QImage GreyDrawing() {
    QImage image = Filled(qRgb(255, 255, 255));
    for (int x = 2; x < 14; ++x) {
        image.setPixel(x, 3, qRgb(0, 0, 0));
    }
    image.setPixel(5, 8, qRgb(128, 128, 128));
    image.setPixel(9, 9, qRgb(200, 200, 200));
    return image;
}

// The icon's alpha threshold: alpha 128 is shown, 127 hidden.
QImage IconDrawing() {
    QImage image = Filled(qPremultiply(qRgba(40, 90, 200, 255)));
    image.setPixel(4, 4, qPremultiply(qRgba(40, 90, 200, 128)));
    image.setPixel(10, 10, qPremultiply(qRgba(40, 90, 200, 200)));
    return image;
}

QByteArray PngAs(const QImage& image, QImage::Format format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image.convertToFormat(format));
    return bytes;
}

QByteArray Patched(QByteArray bytes, qsizetype at, const QByteArray& with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

QByteArrayList ShiftedGifs(const QImage& raster) {
    QByteArrayList out;
    for (const QImage& near : RoundingNeighbours(raster)) {
        out << EncodeTwoColourGif(near);
    }
    return out;
}

QByteArrayList ShiftedIcons(const QImage& raster) {
    QByteArrayList out;
    for (const QImage& near : RoundingNeighbours(raster)) {
        out << EncodePaletteIcon(near);
    }
    return out;
}

}  // namespace

class PixelCompareTest : public QObject {
    Q_OBJECT

  private slots:
    void Compares_data();
    void Compares();
    void NeighboursStayPremultipliedAndOneLevelAway();
};

void PixelCompareTest::Compares_data() {
    QTest::addColumn<QByteArray>("committed");
    QTest::addColumn<QByteArray>("today");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QByteArrayList>("shifted");
    QTest::addColumn<bool>("same");
    QTest::addColumn<int>("largest");     // expected largest accepted difference; -1: not checked
    QTest::addColumn<int>("flips");       // expected threshold flips accepted
    QTest::addColumn<QString>("reason");  // a part of the reported problem

    const QImage drawing = Drawing();
    const QByteArray png = EncodePng(drawing);
    const QImage grey = GreyDrawing();
    const QImage icon = IconDrawing();
    const QImage white = Filled(qRgb(255, 255, 255));

    QTest::newRow("identical png")
        << png << png << int(Png) << QByteArrayList() << true << 0 << 0 << QString();
    // Another rasteriser rounding one level up here, one level down there.
    const QImage rounded = Changed(Changed(drawing, QRect(2, 2, 3, 1), 1), QRect(7, 5, 2, 2), -1);
    QTest::newRow("png one level off")
        << EncodePng(rounded) << png << int(Png) << QByteArrayList() << true << 1 << 0 << QString();
    QTest::newRow("png 4x4 block changed by 40 levels")
        << EncodePng(Changed(drawing, QRect(6, 6, 4, 4), 40)) << png << int(Png) << QByteArrayList()
        << false << -1 << 0 << QString("16 pixel(s) beyond 1 level(s), up to 40 at 6,6");
    QTest::newRow("png one pixel changed by 2 levels")
        << EncodePng(Changed(drawing, QRect(3, 3, 1, 1), 2)) << png << int(Png) << QByteArrayList()
        << false << -1 << 0 << QString("1 pixel(s) beyond 1 level(s), up to 2 at 3,3");
    QTest::newRow("png size changed")
        << EncodePng(drawing.copy(0, 0, 16, 15)) << png << int(Png) << QByteArrayList() << false
        << -1 << 0 << QString("size 16x15, rendered 16x16");
    QTest::newRow("png stored without alpha")
        << PngAs(Filled(qRgb(30, 60, 90)), QImage::Format_RGB32)
        << EncodePng(Filled(qRgb(30, 60, 90))) << int(Png) << QByteArrayList() << false << -1 << 0
        << QString("pixel format");
    QTest::newRow("gif stored as png")
        << EncodePng(white) << EncodeTwoColourGif(white) << int(Gif) << QByteArrayList() << false
        << -1 << 0 << QString("stored as png, rendered GIF87a");

    // An all-white picture does not use its black entry (at bytes 16-18): changing that entry
    // leaves every pixel as it was, so only the colour table tells them apart.
    const QByteArray whiteGif = EncodeTwoColourGif(white);
    QTest::newRow("gif colour table changed")
        << Patched(whiteGif, 16, QByteArray("\x80\x80\x80", 3)) << whiteGif << int(Gif)
        << QByteArrayList() << false << -1 << 0 << QString("colour table");
    // The 4-bit cursor's palette starts at byte 62; an all-black picture uses entry 0 only.
    const QByteArray blackCursor = EncodeCursor(Filled(qRgb(0, 0, 0)), 4, 0, 0);
    QTest::newRow("cursor palette changed")
        << Patched(blackCursor, 62 + 4 * 5, QByteArray("\x10\x20\x30", 3)) << blackCursor
        << int(Cursor) << QByteArrayList() << false << -1 << 0 << QString("colour table");
    QTest::newRow("cursor hot spot moved")
        << EncodeCursor(Filled(qRgb(0, 0, 0)), 4, 1, 0) << blackCursor << int(Cursor)
        << QByteArrayList() << false << -1 << 0 << QString("pixel format or header fields");

    // Grey 128 made on a machine that rounds it to 127 becomes black: a one-level flip.
    QTest::newRow("gif flip where the raster sits at the threshold")
        << EncodeTwoColourGif(WithPixel(grey, 5, 8, qRgb(127, 127, 127)))
        << EncodeTwoColourGif(grey) << int(Gif) << ShiftedGifs(grey) << true << 0 << 1 << QString();
    QTest::newRow("gif flip where the raster is far from the threshold")
        << EncodeTwoColourGif(WithPixel(grey, 9, 9, qRgb(0, 0, 0))) << EncodeTwoColourGif(grey)
        << int(Gif) << ShiftedGifs(grey) << false << -1 << 0
        << QString("1 pixel(s) beyond 0 level(s), up to 255 at 9,9");
    QTest::newRow("icon hidden where alpha sits at the threshold")
        << EncodePaletteIcon(WithPixel(icon, 4, 4, qPremultiply(qRgba(40, 90, 200, 127))))
        << EncodePaletteIcon(icon) << int(Icon) << ShiftedIcons(icon) << true << -1 << 1
        << QString();
    QTest::newRow("icon hidden where alpha is far above the threshold")
        << EncodePaletteIcon(WithPixel(icon, 10, 10, 0)) << EncodePaletteIcon(icon) << int(Icon)
        << ShiftedIcons(icon) << false << -1 << 0
        << QString("1 pixel(s) beyond 2 level(s), up to 255 at 10,10");

    const QImage opaque = drawing.copy(0, 0, 16, 12);
    QTest::newRow("jpeg of a raster one level off")
        << EncodeBaselineJpeg(Changed(opaque, QRect(4, 4, 5, 3), 1), kStandardJpegQuality)
        << EncodeBaselineJpeg(opaque, kStandardJpegQuality) << int(Jpeg) << QByteArrayList() << true
        << -1 << 0 << QString();
    QTest::newRow("jpeg 4x4 block painted black")
        << EncodeBaselineJpeg(Changed(opaque, QRect(4, 4, 4, 4), -255), kStandardJpegQuality)
        << EncodeBaselineJpeg(opaque, kStandardJpegQuality) << int(Jpeg) << QByteArrayList()
        << false << -1 << 0 << QString("pixel(s) beyond 32 level(s)");
    // Within the pixel bound everywhere, but a whole block is 12 levels darker: a drawing whose
    // colour changed a little, not rounding.
    QTest::newRow("jpeg 8x8 block darkened by 12 levels")
        << EncodeBaselineJpeg(Changed(opaque, QRect(0, 0, 8, 8), -12), kStandardJpegQuality)
        << EncodeBaselineJpeg(opaque, kStandardJpegQuality) << int(Jpeg) << QByteArrayList()
        << false << -1 << 0 << QString("drifted");
}

void PixelCompareTest::Compares() {
    QFETCH(QByteArray, committed);
    QFETCH(QByteArray, today);
    QFETCH(int, tolerance);
    QFETCH(QByteArrayList, shifted);
    QFETCH(bool, same);
    QFETCH(int, largest);
    QFETCH(int, flips);
    QFETCH(QString, reason);
    QVERIFY(!committed.isEmpty());
    QVERIFY(!today.isEmpty());

    const PixelComparison result = ComparePictures(committed, today, kTolerances[tolerance], [&] {
        return std::vector<QByteArray>(shifted.begin(), shifted.end());
    });
    QVERIFY2(result.Same == same, qPrintable(result.Problem));
    QVERIFY2(same ? result.Problem.isEmpty() : result.Problem.contains(reason),
             qPrintable(result.Problem));
    QCOMPARE(result.ThresholdFlips, flips);
    if (largest >= 0) {
        QCOMPARE(result.LargestLevels, largest);
    }
}

void PixelCompareTest::NeighboursStayPremultipliedAndOneLevelAway() {
    const QImage drawing = Drawing();
    const std::vector<QImage> neighbours = RoundingNeighbours(drawing);
    QCOMPARE(neighbours.size(), std::size_t{80});
    for (const QImage& near : neighbours) {
        bool moved = false;
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                const QRgb a = drawing.pixel(x, y);
                const QRgb b = near.pixel(x, y);
                QVERIFY(qRed(b) <= qAlpha(b) && qGreen(b) <= qAlpha(b) && qBlue(b) <= qAlpha(b));
                QVERIFY(std::abs(qAlpha(a) - qAlpha(b)) <= 1 && std::abs(qRed(a) - qRed(b)) <= 1 &&
                        std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1);
                moved = moved || a != b;
            }
        }
        QVERIFY(moved);
    }
}

QTEST_MAIN(PixelCompareTest)
#include "pixel_compare_test.moc"
