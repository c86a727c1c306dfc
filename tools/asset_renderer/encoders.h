// The stored formats of the program's pictures, written into memory.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tolvenar::assetrender {

// Baseline (SOF0) colour JPEG, three components, standard Huffman tables.
QByteArray EncodeBaselineJpeg(const QImage& image, int quality);

// JPEG qualities: the standard pictures near-lossless; the high-density copies lower, since
// their doubled pixels hide the loss and the executable must stay small.
inline constexpr int kStandardJpegQuality = 85;
inline constexpr int kHighDensityJpegQuality = 50;

// GIF87a with a two-entry global colour table: white (index 0) and black (index 1);
// a pixel darker than mid-grey becomes black.
QByteArray EncodeTwoColourGif(const QImage& image);

// PNG with alpha, for the desktop icons; empty for a null image.
QByteArray EncodePng(const QImage& image);

// Single-image icon (.ico), 8-bit palette with AND mask; a pixel less than half opaque
// becomes transparent.
QByteArray EncodePaletteIcon(const QImage& image);

// Single-image cursor (.cur) with its hot spot in the directory entry: bitsPerPixel 1
// (black and white) or 4 (the 16 standard colours).
QByteArray EncodeCursor(const QImage& image, int bitsPerPixel, int hotX, int hotY);

}  // namespace tolvenar::assetrender
