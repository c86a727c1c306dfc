// Renders the program's picture files from their drawings under assets/src/.
//
//   asset_renderer [--root DIR]          write every file whose drawing exists, and the
//                                        contact sheet docs/assets-contact-sheet.png
//   asset_renderer [--root DIR] --check  render into memory and compare byte for byte with
//                                        the committed files; exit 1 on any difference
#include "contact_sheet.h"
#include "render_plan.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

using tolvenar::assetrender::AllRenderJobs;
using tolvenar::assetrender::RenderJob;
using tolvenar::assetrender::RenderJobBytes;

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

int Run(const QString& root, bool check) {
    int failures = 0;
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
        const QByteArray bytes = RenderJobBytes(job, root);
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
            } else if (committed.readAll() != bytes) {
                Say("DIFFERS " + Describe(job) + ": re-render and commit it");
                ++failures;
            }
        } else if (!WriteFile(output, bytes)) {
            Say("FAILED  " + Describe(job) + ": cannot write");
            ++failures;
        }
    }
    missing.removeDuplicates();
    for (const QString& source : missing) {
        Say("MISSING " + source);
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
