/*
 * Builds the list of render jobs from the picture tables and decides, for each job, how to
 * rasterise it, how to encode it and which tolerance compares it. All three decisions test the job
 * in the same order. The hicolor list comes first, matched by name, then Entry 0 for the fixed
 * pictures, then the job's image list, looked up by name. Each list entry yields two jobs, one at
 * Scale 1 and one at Scale 2, sharing one drawing and one entry number.
 */
#include "render_plan.h"

#include "assets/picture_tables.h"
#include "encoders.h"
#include "svg_raster.h"

namespace tolvenar::assetrender {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text));
}

// The list a job belongs to; null for the fixed pictures and the desktop icons.
const tolvenar::pictures::ListTable* ListOf(const RenderJob& job) {
    // Lists are matched by name, and the first list with that name wins.
    for (const tolvenar::pictures::ListTable* list : tolvenar::pictures::kAllLists) {
        if (FromView(list->Name) == job.List) {
            return list;
        }
    }
    return nullptr;
}

}  // namespace

QString HighDensityName(const QString& key) {
    const qsizetype dot = key.lastIndexOf(u'.');
    return dot < 0 ? key + "@2x" : key.left(dot) + "@2x" + key.mid(dot);
}

std::vector<RenderJob> AllRenderJobs() {
    using namespace tolvenar::pictures;
    std::vector<RenderJob> jobs;
    for (const ListTable* list : kAllLists) {
        // Counts from 1 within each list, so RenderJobRaster can find the entry again as
        // Entries[Entry - 1].
        int entry = 1;
        for (const ListEntry& item : list->Entries) {
            const QString folder = FromView(list->Folder);
            const QString source =
                "assets/src/" + folder + "/" + FromView(KeyStem(item.Key)) + ".svg";
            jobs.push_back({FromView(list->Name), entry, FromView(item.Key), source,
                            "assets/" + folder + "/" + FromView(item.Key)});
            // Twice the size from the same drawing, picked on screens of device pixel ratio 2.
            jobs.push_back({FromView(list->Name), entry, FromView(item.Key), source,
                            "assets/" + folder + "/" + HighDensityName(FromView(item.Key)), 2});
            ++entry;
        }
    }
    jobs.push_back({"fixed", 0, FromView(kProgramFileIconFile), "assets/src/icon/tolvenar.svg",
                    "assets/" + FromView(kProgramFileIconFile)});
    // The installed desktop icons, drawn from the same source at each freedesktop size.
    for (int size : kDesktopIconSizes) {
        // The key carries the pixel size, such as "48.png", which RenderJobRaster reads back from
        // the text before the first dot.
        jobs.push_back({"hicolor", 0, QString::number(size) + ".png",
                        "assets/src/icon/tolvenar.svg",
                        QStringLiteral("assets/icon/hicolor/%1.png").arg(size)});
    }
    jobs.push_back({"fixed", 0, FromView(kHandMonoFile), "assets/src/cursor/hand.svg",
                    "assets/" + FromView(kHandMonoFile)});
    jobs.push_back({"fixed", 0, FromView(kHandColourFile), "assets/src/cursor/hand.svg",
                    "assets/" + FromView(kHandColourFile)});
    return jobs;
}

QImage RenderJobRaster(const RenderJob& job, const QString& root) {
    using namespace tolvenar::pictures;
    const QString source = root + "/" + job.Source;
    // Tested before Entry == 0 because hicolor jobs also have entry 0; in the other order they
    // would all be drawn at kIconSize.
    if (job.List == QStringLiteral("hicolor")) {
        const int size = job.Key.section(u'.', 0, 0).toInt();
        return RasteriseSvg(source, size, size, Qt::transparent);
    }
    // The program file's icon and both pointers are drawn at kIconSize on a transparent ground.
    if (job.Entry == 0) {
        return RasteriseSvg(source, kIconSize, kIconSize, Qt::transparent);
    }
    const ListTable* list = ListOf(job);
    if (list == nullptr) {
        return {};
    }
    const ListEntry& item = list->Entries[static_cast<std::size_t>(job.Entry - 1)];
    // List pictures get a white ground, and Scale multiplies both sides: a 40 x 30 entry at Scale
    // 2 is drawn at 80 x 60.
    return RasteriseSvg(source, item.Width * job.Scale, item.Height * job.Scale, Qt::white);
}

QByteArray EncodeJobRaster(const RenderJob& job, const QImage& raster) {
    using namespace tolvenar::pictures;
    if (raster.isNull()) {
        return {};
    }
    if (job.List == QStringLiteral("hicolor")) {
        return EncodePng(raster);
    }
    if (job.Entry == 0) {
        if (job.Key == FromView(kProgramFileIconFile)) {
            return EncodePaletteIcon(raster);
        }
        // Only the mono hand gets 1 bit per pixel; the other pointer gets 4.
        const int bits = job.Key == FromView(kHandMonoFile) ? 1 : 4;
        return EncodeCursor(raster, bits, kHandHotSpotX, kHandHotSpotY);
    }
    const ListTable* list = ListOf(job);
    if (list == nullptr) {
        return {};
    }
    // Every list not stored as GIF is encoded as JPEG, with the quality chosen by the job's scale.
    return list->Format == StoredFormat::Gif
               ? EncodeTwoColourGif(raster)
               : EncodeBaselineJpeg(
                     raster, job.Scale == 1 ? kStandardJpegQuality : kHighDensityJpegQuality);
}

PixelTolerance JobTolerance(const RenderJob& job) {
    using namespace tolvenar::pictures;
    // The tolerances pair with the encoders above: PNG, palette icon, cursor, two-colour GIF, then
    // JPEG.
    if (job.List == QStringLiteral("hicolor")) {
        return kPngTolerance;
    }
    if (job.Entry == 0) {
        return job.Key == FromView(kProgramFileIconFile) ? kIconTolerance : kCursorTolerance;
    }
    const ListTable* list = ListOf(job);
    if (list != nullptr && list->Format == StoredFormat::Gif) {
        return kTwoColourGifTolerance;
    }
    // The Scale 2 copy is encoded at kHighDensityJpegQuality, so it is held to the wider JPEG
    // bounds.
    return job.Scale == 1 ? kJpegTolerance : kHighDensityJpegTolerance;
}

}  // namespace tolvenar::assetrender
