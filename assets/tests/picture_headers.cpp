/*
 * Reads the header fields of JPEG, GIF and icon or cursor files from bytes already in memory, so
 * tests can check a picture's format, size and colour depth. Each reader returns a default-valued
 * struct when the bytes are too short or the leading signature does not match, and otherwise reads
 * fixed offsets.
 */
#include "picture_headers.h"

#include <fstream>
#include <iterator>

namespace tolvenar::testing {

namespace {

int U16LE(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}
int U16BE(const Bytes& b, std::size_t at) {
    return (b[at] << 8) | b[at + 1];
}
int U32LE(const Bytes& b, std::size_t at) {
    return U16LE(b, at) | (U16LE(b, at + 2) << 16);
}

}  // namespace

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

JpegHeader ReadJpegHeader(const Bytes& b) {
    JpegHeader header;
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return header;
    }
    // Walk the marker segments up to the first frame header (SOF0..SOF15 except DHT, JPG, DAC).
    std::size_t at = 2;
    // Each segment is 0xFF, a marker byte and a big-endian length that counts itself but not the
    // marker; the walk stops at the first byte that is not 0xFF.
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const int marker = b[at + 1];
        const int length = U16BE(b, at + 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && at + 10 <= b.size()) {
            header.Valid = true;
            header.FrameMarker = marker;
            header.Height = U16BE(b, at + 5);
            header.Width = U16BE(b, at + 7);
            header.Components = b[at + 9];
            return header;
        }
        if (marker == 0xDA) {
            break;  // scan data before any frame header
        }
        // Skips 2 + length bytes: an APP0 segment at offset 2 with length 16 puts the next marker
        // at offset 20.
        at += 2 + static_cast<std::size_t>(length);
    }
    return header;
}

GifHeader ReadGifHeader(const Bytes& b) {
    GifHeader header;
    if (b.size() < 13) {
        return header;
    }
    header.Signature.assign(b.begin(), b.begin() + 6);
    header.Width = U16LE(b, 6);
    header.Height = U16LE(b, 8);
    header.GlobalColourTable = (b[10] & 0x80) != 0;
    // The low three bits give the table size: a field of 2 gives 1 << 3 = 8 entries, and a field
    // of 7 gives 256.
    header.ColourTableEntries = 1 << ((b[10] & 0x07) + 1);
    return header;
}

IconHeader ReadIconHeader(const Bytes& b) {
    IconHeader header;
    // 22 bytes is the 6-byte directory header plus one 16-byte entry; the 40 more bytes are the
    // smallest bitmap header.
    if (b.size() < 22 + 40 || U16LE(b, 0) != 0) {
        return header;
    }
    header.Type = U16LE(b, 2);
    header.ImageCount = U16LE(b, 4);
    header.Width = b[6] == 0 ? 256 : b[6];
    header.Height = b[7] == 0 ? 256 : b[7];
    header.ColourCount = b[8];
    header.PlanesOrHotX = U16LE(b, 10);
    header.BitCountOrHotY = U16LE(b, 12);
    const auto offset = static_cast<std::size_t>(U32LE(b, 18));
    // Bitmap fields are read only when the entry's offset points at a header whose size field is
    // 40.
    if (offset + 40 <= b.size() && U32LE(b, offset) == 40) {
        header.BitmapHeight = U32LE(b, offset + 8);
        header.BitmapBitsPerPixel = U16LE(b, offset + 14);
    }
    return header;
}

}  // namespace tolvenar::testing
