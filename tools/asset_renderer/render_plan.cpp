#include "render_plan.h"

#include "assets/picture_tables.h"
#include "encoders.h"
#include "svg_raster.h"

namespace tolvenar::assetrender {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
    jobs.push_back({"fixed", 0, FromView(kWindowIconFile), "assets/src/icon/tolvenar.svg",
                    "assets/" + FromView(kWindowIconFile)});
    // The installed desktop icons, drawn from the same source at each freedesktop size.
    for (int size : kDesktopIconSizes) {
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

QByteArray RenderJobBytes(const RenderJob& job, const QString& root) {
    using namespace tolvenar::pictures;
    const QString source = root + "/" + job.Source;
    if (job.List == QStringLiteral("hicolor")) {
        const int size = job.Key.section(u'.', 0, 0).toInt();
        return EncodePng(RasteriseSvg(source, size, size, Qt::transparent));
    }
    if (job.Entry == 0) {
        const QImage image = RasteriseSvg(source, kIconSize, kIconSize, Qt::transparent);
        if (image.isNull()) {
            return {};
        }
        if (job.Key == FromView(kWindowIconFile)) {
            return EncodePaletteIcon(image);
        }
        const int bits = job.Key == FromView(kHandMonoFile) ? 1 : 4;
        return EncodeCursor(image, bits, kHandHotSpotX, kHandHotSpotY);
    }
    for (const ListTable* list : kAllLists) {
        if (FromView(list->Name) != job.List) {
            continue;
        }
        const ListEntry& item = list->Entries[static_cast<std::size_t>(job.Entry - 1)];
        const QImage image =
            RasteriseSvg(source, item.Width * job.Scale, item.Height * job.Scale, Qt::white);
        if (image.isNull()) {
            return {};
        }
        return list->Format == StoredFormat::Gif
                   ? EncodeTwoColourGif(image)
                   : EncodeBaselineJpeg(
                         image, job.Scale == 1 ? kStandardJpegQuality : kHighDensityJpegQuality);
    }
    return {};
}

}  // namespace tolvenar::assetrender
