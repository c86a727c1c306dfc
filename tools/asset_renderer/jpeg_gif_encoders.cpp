// JPEG and PNG through Qt's writer, GIF87a through giflib.
#include "encoders.h"

#include <gif_lib.h>
#include <QBuffer>
#include <QImageWriter>

#include <vector>

namespace tolvenar::assetrender {

QByteArray EncodeBaselineJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(false);        // standard Huffman tables
    writer.setProgressiveScanWrite(false);  // baseline, SOF0
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(3780);  // 96 dots per inch
    rgb.setDotsPerMeterY(3780);
    if (!writer.write(rgb)) {
        return {};
    }
    return bytes;
}

QByteArray EncodePng(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(image.convertToFormat(QImage::Format_ARGB32)) ? bytes : QByteArray();
}

namespace {

int AppendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

}  // namespace

QByteArray EncodeTwoColourGif(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendToBuffer, &error);
    if (gif == nullptr) {
        return {};
    }
    EGifSetGifVersion(gif, false);  // GIF87a
    GifColorType colours[2] = {{255, 255, 255}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    bool ok = EGifPutScreenDesc(gif, rgb.width(), rgb.height(), 1, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(rgb.width()));
    for (int y = 0; ok && y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            line[static_cast<std::size_t>(x)] = qGray(row[x]) < 128 ? 1 : 0;
        }
        ok = EGifPutLine(gif, line.data(), rgb.width()) == GIF_OK;
    }
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok ? bytes : QByteArray();
}

}  // namespace tolvenar::assetrender
