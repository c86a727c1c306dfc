#include "web/links.h"

#include "web/site_hosts.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtGlobal>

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

// While alive, Qt's messages are dropped and (on Unix) stderr points at /dev/null, so neither
// Qt's warnings about a failed launch nor the launched helper's output can show the address.
class SilencedOutput {
  public:
    SilencedOutput() : previousHandler_(qInstallMessageHandler(DropMessage)) {
#ifdef Q_OS_UNIX
        savedStderr_ = ::dup(STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (savedStderr_ >= 0 && devNull >= 0) {
            ::dup2(devNull, STDERR_FILENO);
        }
        if (devNull >= 0) {
            ::close(devNull);
        }
#endif
    }
    ~SilencedOutput() {
#ifdef Q_OS_UNIX
        if (savedStderr_ >= 0) {
            ::dup2(savedStderr_, STDERR_FILENO);
            ::close(savedStderr_);
        }
#endif
        qInstallMessageHandler(previousHandler_);
    }
    SilencedOutput(const SilencedOutput&) = delete;
    SilencedOutput& operator=(const SilencedOutput&) = delete;

  private:
    QtMessageHandler previousHandler_;
#ifdef Q_OS_UNIX
    int savedStderr_ = -1;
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
