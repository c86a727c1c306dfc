/*
 * Routes QDesktopServices openings of http and https addresses to a quiet launcher on Unix
 * desktops other than macOS. Install makes one launcher and registers its openUrl slot for both
 * schemes. The slot starts xdg-open detached with all streams on the null device, or lets Qt's own
 * services try when xdg-open is not found.
 */
#include "web/page_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <array>

namespace tolvenar {

namespace {

constexpr std::array<const char*, 2> kWebSchemes = {"http", "https"};

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
QuietPageLauncher*& installedLauncher() {
    // Made once and never deleted, so the registered slot stays valid.
    static QuietPageLauncher* launcher = nullptr;
    return launcher;
}
#endif

void Register(QuietPageLauncher* launcher) {
    for (const char* scheme : kWebSchemes) {
        if (launcher) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), launcher, "openUrl");
        } else {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
}

}  // namespace

void QuietPageLauncher::openUrl(const QUrl& url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Qt's services know other ways (desktop portals, $BROWSER); let them try, without
        // coming back here.
        Register(nullptr);
        QDesktopServices::openUrl(url);
        Register(this);
        return;
    }
    QProcess process;
    process.setProgram(opener);
    // toEncoded gives the percent-encoded form, passed as one argument with no shell between.
    process.setArguments({QString::fromUtf8(url.toEncoded())});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

void InstallQuietPageLauncher() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!installedLauncher()) {
        installedLauncher() = new QuietPageLauncher;
        Register(installedLauncher());
    }
#endif
}

}  // namespace tolvenar
