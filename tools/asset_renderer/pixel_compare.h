// Compares a committed picture file with today's render of it by their decoded pixels, so that
// the rounding of another processor's rasteriser does not count as a changed drawing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace tolvenar::assetrender {

// How far a stored picture may drift from today's render and still show the same drawing.
struct PixelTolerance {
    int Levels = 0;             // largest channel difference, in premultiplied ARGB
    bool Thresholded = false;   // the encoder thresholds the raster (see ComparePictures)
    bool FixedPalette = false;  // colour table compared entry by entry; otherwise its size only
    int BlockMeanLevels = 0;    // largest difference of an 8x8 block's mean channel; 0: unchecked
};

// PNG stores the raster itself, and premultiplying the decoded pixels again gives the raster
// back, so a rasteriser rounding of +-1 level stays +-1 level.
inline constexpr PixelTolerance kPngTolerance{1, false, false};

// The icon stores a shown pixel (alpha >= 128) unpremultiplied at full opacity: +-1 level of one
// premultiplied channel at alpha >= 128 becomes at most 2 levels; alpha and colour moving apart
// is left to the shifted renders. Its palette is made from the colours shown, which the pixels
// already compare, so only the colour count is compared.
inline constexpr PixelTolerance kIconTolerance{2, true, false};

// The two-colour GIF and the cursors hold only the colours of their fixed palettes: a pixel
// either keeps its colour or flips at a threshold, so no level of difference is allowed.
inline constexpr PixelTolerance kTwoColourGifTolerance{0, true, true};
inline constexpr PixelTolerance kCursorTolerance{0, true, true};

// JPEG re-quantises the whole 8x8 block, so one level at one pixel can move a coefficient across
// a rounding boundary. Measured over all 62 JPEGs (every channel of every pixel moved by -1, 0
// or +1 at random, ten draws; 1 % of pixels moved; +1 and -1 everywhere): at most 27 levels at
// quality 85 and 53 at quality 50. The bounds leave about a fifth on top of that. A block's mean
// colour barely moves under the same noise (at most 3.3 levels at quality 85, 9.1 at 50), so a
// second bound on the means of the 8x8 blocks, about twice that, catches a drawing whose colour
// changed a little over an area.
inline constexpr PixelTolerance kJpegTolerance{32, false, false, 6};
inline constexpr PixelTolerance kHighDensityJpegTolerance{64, false, false, 16};

struct PixelComparison {
    bool Same = false;
    QString Kind;            // today's file signature: png, jpeg, GIF87a, ico or cur
    QString Problem;         // why they differ, when they do
    int LargestLevels = 0;   // largest channel difference among the pixels within the tolerance
    QPoint LargestAt;        // where it occurs
    int ThresholdFlips = 0;  // pixels beyond the tolerance that a +-1-level raster explains
};

// Today's file made again from today's raster moved by up to one level per channel.
using ShiftedRenders = std::function<std::vector<QByteArray>()>;

// Kind (file signature), size, decoded pixel format and header fields must match exactly, and
// so must the colour table (or its size). Then every pixel, premultiplied, must be within the
// tolerance of today's; for a thresholded encoder a pixel also passes when it is within the
// tolerance of one of the shifted renders, which happens only where the raster sits at a
// threshold. `shifted` is called only when some pixel needs it.
PixelComparison ComparePictures(const QByteArray& committed, const QByteArray& today,
                                const PixelTolerance& tolerance, const ShiftedRenders& shifted);

// The largest difference, over the 8x8 blocks and the four channels, between the mean of `a`
// and the mean of `b` (same size, premultiplied), and the block's top-left corner.
std::pair<int, QPoint> LargestBlockMeanDrift(const QImage& a, const QImage& b);

// Every raster one level away per channel (-1, 0 or +1 on each of A, R, G, B; 80 of them),
// clamped so that it stays a valid premultiplied image.
std::vector<QImage> RoundingNeighbours(const QImage& raster);

}  // namespace tolvenar::assetrender
