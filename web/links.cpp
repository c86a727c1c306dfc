#include "web/links.h"

#include "web/site_hosts.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtGlobal>

#include <array>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tolvenar {

namespace {

QString PageAddress(const char* host, const char* path) {
    return QStringLiteral("https://") + QString::fromUtf8(host) + QString::fromUtf8(path);
}

void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// While alive, Qt's messages are dropped and (on Unix) stdout and stderr point at /dev/null, so
// neither Qt's warnings about a failed launch nor the launched helper's output show the address.
class SilencedOutput {
  public:
    SilencedOutput() : previousHandler_(qInstallMessageHandler(DropMessage)) {
#ifdef Q_OS_UNIX
        // Flush first, so output written before the call is not lost to /dev/null.
        std::fflush(stdout);
        std::fflush(stderr);
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        for (std::size_t i = 0; i < kStreams.size(); ++i) {
            saved_[i] = devNull >= 0 ? ::fcntl(kStreams[i], F_DUPFD_CLOEXEC, 0) : -1;
            if (saved_[i] >= 0) {
                ::dup2(devNull, kStreams[i]);
            }
        }
        if (devNull >= 0) {
            ::close(devNull);
        }
#endif
    }
    ~SilencedOutput() {
#ifdef Q_OS_UNIX
        std::fflush(stdout);
        std::fflush(stderr);
        for (std::size_t i = 0; i < kStreams.size(); ++i) {
            if (saved_[i] >= 0) {
                ::dup2(saved_[i], kStreams[i]);
                ::close(saved_[i]);
            }
        }
#endif
        qInstallMessageHandler(previousHandler_);
    }
    SilencedOutput(const SilencedOutput&) = delete;
    SilencedOutput& operator=(const SilencedOutput&) = delete;

  private:
    QtMessageHandler previousHandler_;
#ifdef Q_OS_UNIX
    static constexpr std::array<int, 2> kStreams = {STDOUT_FILENO, STDERR_FILENO};
    std::array<int, 2> saved_ = {-1, -1};
#endif
};

}  // namespace

void OpenWebPage(const QString& address) {
    // Tolerant parsing keeps the text as given and percent-encodes it as UTF-8 where needed.
    const QUrl url(address, QUrl::TolerantMode);
    SilencedOutput silence;
    QDesktopServices::openUrl(url);
}

void OpenHomeSite() {
    OpenWebPage(PageAddress(site_hosts::kMainSite, ""));
}
void OpenSoftwareCataloguePage() {
    OpenWebPage(PageAddress(site_hosts::kMainSite, "/Orlentasoftwares"));
}
void OpenDonationPage() {
    OpenWebPage(PageAddress(site_hosts::kHelpSite, "/donate.html"));
}
void OpenFullBrandingPage() {
    OpenWebPage(PageAddress(site_hosts::kHelpSite, "/fully-branded.html"));
}
void OpenCoBrandingPage() {
    OpenWebPage(PageAddress(site_hosts::kHelpSite, "/co-brand.html"));
}
void OpenOnlineHelpPage() {
    OpenWebPage(PageAddress(site_hosts::kProductSite, "/Tolvenar-help.html"));
}
void OpenDownloadPage() {
    OpenWebPage(PageAddress(site_hosts::kProductSite, "/download-Tolvenar.html"));
}

QString MainSiteHost() {
    return QString::fromUtf8(site_hosts::kMainSite);
}
QString ProductSiteFrontPage() {
    return PageAddress(site_hosts::kProductSite, "/");
}

}  // namespace tolvenar
