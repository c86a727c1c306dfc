// What the tests read from a picture file's bytes: format, pixel size and colour depth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvenar::testing {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFileBytes(const std::string& path);  // empty when the file cannot be read

struct JpegHeader {
    bool Valid = false;   // starts with SOI and reaches a frame header
    int FrameMarker = 0;  // 0xC0 for baseline
    int Components = 0;
    int Width = 0;
    int Height = 0;
};
JpegHeader ReadJpegHeader(const Bytes& bytes);

struct GifHeader {
    std::string Signature;  // "GIF87a" or "GIF89a"
    int Width = 0;
    int Height = 0;
    bool GlobalColourTable = false;
    int ColourTableEntries = 0;  // 2 ^ (size field + 1)
};
GifHeader ReadGifHeader(const Bytes& bytes);

// An icon or cursor directory with its single image's bitmap header.
struct IconHeader {
    int Type = 0;  // 1 icon, 2 cursor
    int ImageCount = 0;
    int Width = 0;
    int Height = 0;
    int ColourCount = 0;  // directory entry byte; 0 means 256 or more
    int PlanesOrHotX = 0;
    int BitCountOrHotY = 0;
    int BitmapBitsPerPixel = 0;  // from the bitmap header
    int BitmapHeight = 0;        // twice the image height (XOR image and AND mask)
};
IconHeader ReadIconHeader(const Bytes& bytes);  // Type 0 when too short

}  // namespace tolvenar::testing
