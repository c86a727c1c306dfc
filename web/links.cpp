#include "web/links.h"

#include "web/site_hosts.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtGlobal>

namespace tolvenar {

namespace {

QString PageAddress(const char* host, const char* path) {
    // Always https: the maker's sites answer on it, and a browser then never sends the
    // referral's names and addresses unencrypted.
    return QStringLiteral("https://") + QString::fromUtf8(host) + QString::fromUtf8(path);
}

void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// While alive, Qt's messages are dropped, so its warnings about a failed launch never show the
// address. The program's own streams are left alone: the page opener gets quiet output of its
// own (page_launcher.h).
class SilencedMessages {
  public:
    SilencedMessages() : previousHandler_(qInstallMessageHandler(DropMessage)) {}
    ~SilencedMessages() { qInstallMessageHandler(previousHandler_); }
    SilencedMessages(const SilencedMessages&) = delete;
    SilencedMessages& operator=(const SilencedMessages&) = delete;

  private:
    QtMessageHandler previousHandler_;
};

}  // namespace

void OpenWebPage(const QString& address) {
    // Tolerant parsing keeps the text as given and percent-encodes it as UTF-8 where needed.
    const QUrl url(address, QUrl::TolerantMode);
    SilencedMessages silence;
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
