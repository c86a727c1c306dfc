// Opening the maker's web pages in the user's default browser.
#pragma once

#include <QString>

namespace tolvenar {

// Hands `address` to the desktop to open in the default browser. Never reports failure and
// writes nothing of the address to stderr or the log.
void OpenWebPage(const QString& address);

// The seven pages of the maker; each opens its fixed address.
void OpenHomeSite();
void OpenSoftwareCataloguePage();
void OpenDonationPage();
void OpenFullBrandingPage();
void OpenCoBrandingPage();
void OpenOnlineHelpPage();
void OpenDownloadPage();

// Host name of the maker's community site, e.g. for the referral query.
QString MainSiteHost();
// Front page of this product's site: "https://" + host + "/".
QString ProductSiteFrontPage();

}  // namespace tolvenar
