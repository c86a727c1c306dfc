// Renders the program's picture files from their drawings under assets/src/.
//
//   asset_renderer [--root DIR]          write every file whose drawing exists, and the
//                                        contact sheet docs/assets-contact-sheet.png
//   asset_renderer [--root DIR] --check  render into memory and compare the decoded pixels
//                                        with the committed files, within the rounding of
//                                        another processor's rasteriser (pixel_compare.h);
//                                        exit 1 on any difference beyond it
#include "contact_sheet.h"
#include "pixel_table.h"
#include "render_plan.h"

#include "assets/picture_tables.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <map>
#include <vector>

namespace {

using tolvenar::assetrender::AllRenderJobs;
using tolvenar::assetrender::EncodeJobRaster;
using tolvenar::assetrender::PixelComparison;
using tolvenar::assetrender::RenderJob;
using tolvenar::assetrender::RenderJobRaster;

// The largest pixel difference the check accepted in the files of one format and tolerance.
struct Largest {
    int Levels = 0;
    QString Where;
    int ThresholdFlips = 0;
};

void Say(const QString& line) {
    std::fprintf(stdout, "%s\n", qPrintable(line));
}

QString Describe(const RenderJob& job) {
    return job.Entry == 0
               ? job.Output
               : QStringLiteral("%1 entry %2 (%3)").arg(job.List).arg(job.Entry).arg(job.Output);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Compares the committed file with today's render; a DIFFERS line when they differ.
bool MatchesCommitted(const RenderJob& job, const QImage& raster, const QByteArray& bytes,
                      const QByteArray& committed, std::map<QString, Largest>& largestByKind) {
    const tolvenar::assetrender::PixelTolerance tolerance =
        tolvenar::assetrender::JobTolerance(job);
    const PixelComparison result =
        tolvenar::assetrender::ComparePictures(committed, bytes, tolerance, [&] {
            std::vector<QByteArray> shifted;
            for (const QImage& near : tolvenar::assetrender::RoundingNeighbours(raster)) {
                shifted.push_back(EncodeJobRaster(job, near));
            }
            return shifted;
        });
    if (!result.Same) {
        Say("DIFFERS " + Describe(job) + ": " + result.Problem + "; re-render and commit it");
        return false;
    }
    Largest& largest =
        largestByKind[QStringLiteral("%1 within %2").arg(result.Kind).arg(tolerance.Levels)];
    if (result.LargestLevels > largest.Levels) {
        largest.Levels = result.LargestLevels;
        largest.Where = QStringLiteral("%1 pixel %2,%3")
                            .arg(job.Output)
                            .arg(result.LargestAt.x())
                            .arg(result.LargestAt.y());
    }
    largest.ThresholdFlips += result.ThresholdFlips;
    return true;
}

// The window icon's pixel table, made from the committed program file icon rather than from the
// drawing, so that the two never differ: written, or with `check` compared byte for byte.
bool WindowIconTable(const QString& root, bool check) {
    const QString iconFile =
        QString::fromUtf8(QByteArrayView(tolvenar::pictures::kProgramFileIconFile));
    const QString output =
        root + "/assets/" +
        QString::fromUtf8(QByteArrayView(tolvenar::pictures::kWindowIconPixelsFile));
    const QImage icon(root + "/assets/" + iconFile, "ico");
    const QByteArray header =
        icon.isNull() ? QByteArray() : tolvenar::assetrender::WindowIconPixelsHeader(icon);
    if (header.isEmpty()) {
        Say("FAILED  " + output + ": cannot make it from " + iconFile);
        return false;
    }
    if (check) {
        QFile committed(output);
        if (!committed.open(QIODevice::ReadOnly) || committed.readAll() != header) {
            Say("DIFFERS " + output + ": not made from the committed " + iconFile +
                "; re-render and commit it");
            return false;
        }
        return true;
    }
    if (!WriteFile(output, header)) {
        Say("FAILED  " + output + ": cannot write");
        return false;
    }
    return true;
}

int Run(const QString& root, bool check) {
    int failures = 0;
    std::map<QString, Largest> largestByKind;
    QStringList missing;
    for (const RenderJob& job : AllRenderJobs()) {
        const QString output = root + "/" + job.Output;
        if (!QFile::exists(root + "/" + job.Source)) {
            missing << job.Source;
            if (check && QFile::exists(output)) {
                Say("STALE   " + Describe(job) + ": committed file without its drawing " +
                    job.Source);
                ++failures;
            }
            continue;
        }
        const QImage raster = RenderJobRaster(job, root);
        const QByteArray bytes = EncodeJobRaster(job, raster);
        if (bytes.isEmpty()) {
            Say("FAILED  " + Describe(job) + ": cannot render " + job.Source);
            ++failures;
            continue;
        }
        if (check) {
            QFile committed(output);
            if (!committed.open(QIODevice::ReadOnly)) {
                Say("UNMADE  " + Describe(job) + ": drawing present, file not rendered yet");
                ++failures;
            } else if (!MatchesCommitted(job, raster, bytes, committed.readAll(), largestByKind)) {
                ++failures;
            }
        } else if (!WriteFile(output, bytes)) {
            Say("FAILED  " + Describe(job) + ": cannot write");
            ++failures;
        }
    }
    if (!WindowIconTable(root, check)) {
        ++failures;
    }
    missing.removeDuplicates();
    for (const QString& source : missing) {
        Say("MISSING " + source);
    }
    for (const auto& [kind, largest] : largestByKind) {
        Say(QStringLiteral("largest difference, %1: %2 level(s)%3; %4 pixel(s) passed as "
                           "threshold flips of a +-1-level raster")
                .arg(kind)
                .arg(largest.Levels)
                .arg(largest.Where.isEmpty() ? QString() : " (" + largest.Where + ")")
                .arg(largest.ThresholdFlips));
    }
    if (!check) {
        const QString sheet = root + "/docs/assets-contact-sheet.png";
        QDir().mkpath(root + "/docs");
        if (!tolvenar::assetrender::DrawContactSheet(root).save(sheet, "png")) {
            Say("FAILED  cannot write " + sheet);
            ++failures;
        }
    }
    Say(QStringLiteral("%1: %2 problem(s), %3 drawing(s) missing")
            .arg(check ? "check" : "render")
            .arg(failures)
            .arg(missing.size()));
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QString root = QStringLiteral(TOLVENAR_SOURCE_DIR);
    bool check = false;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--check") {
            check = true;
        } else if (args[i] == "--root" && i + 1 < args.size()) {
            root = args[++i];
        } else {
            Say("usage: asset_renderer [--root DIR] [--check]");
            return 2;
        }
    }
    return Run(QDir(root).absolutePath(), check);
}
