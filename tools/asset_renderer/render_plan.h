// Every file the renderer makes: which drawing it comes from and how it is encoded.
#pragma once

#include "pixel_compare.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace tolvenar::assetrender {

struct RenderJob {
    QString List;    // image list name, or "fixed" for the icon and the pointers
    int Entry;       // entry number from 1; 0 for the fixed pictures
    QString Key;     // key (list entries) or output file name (fixed pictures)
    QString Source;  // drawing, relative to the repository root
    QString Output;  // rendered file, relative to the repository root
    int Scale = 1;   // 2 for the high-density copy of a list picture
};

// The file name of a picture's high-density copy: "algiz.jpg" -> "algiz@2x.jpg".
QString HighDensityName(const QString& key);

// Sizes of the desktop icons installed under share/icons/hicolor.
inline constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// All jobs in list order: the four image lists, then the program file's icon, the desktop icons
// and the two pointers.
std::vector<RenderJob> AllRenderJobs();

// The job's drawing under `root` rasterised at its stored size (premultiplied ARGB); a null
// image when the drawing is missing or cannot be rendered.
QImage RenderJobRaster(const RenderJob& job, const QString& root);

// The job's file made from a raster, in the job's stored format; empty for a null raster.
QByteArray EncodeJobRaster(const RenderJob& job, const QImage& raster);

// How far the job's committed file may differ from today's render (see pixel_compare.h).
PixelTolerance JobTolerance(const RenderJob& job);

}  // namespace tolvenar::assetrender
