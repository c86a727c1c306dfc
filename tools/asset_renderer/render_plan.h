// Every file the renderer makes: which drawing it comes from and how it is encoded.
#pragma once

#include <QByteArray>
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

// All jobs in list order: the four image lists, then the icon and the two pointers.
std::vector<RenderJob> AllRenderJobs();

// The job's file as it is made today from its drawing under `root`; empty when the drawing
// is missing or cannot be rendered.
QByteArray RenderJobBytes(const RenderJob& job, const QString& root);

}  // namespace tolvenar::assetrender
