// Texts that more than one window shows alike.
#pragma once

#include "web/links.h"

#include <QString>

namespace tolvenar {

// The windows' title and the program's name on the About and refer-a-friend windows:
// "Tolvenar v" and the version of the project.
QString ProgramTitle();

// Label61 on the input and the display window: the invitation to the maker's discussion board.
inline QString DiscussionBoardInvitation() {
    return QStringLiteral("Join our online discussion board at %1").arg(MainSiteHost());
}

// Captions of the two overlapping offer labels of the input and the display window.
inline constexpr char kFullBrandOffer[] =
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. Click here for more details.";
inline constexpr char kCoBrandOffer[] =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
    "your site's name &&  link here. See \"Help\" for details.    Click Here for more info on "
    "co-branding.";

}  // namespace tolvenar
