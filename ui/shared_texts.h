// Texts that more than one window shows alike.
#pragma once

#include "web/links.h"

#include <QString>

namespace tolvenar {

// Label61 on the input and the display window: the invitation to the maker's discussion board.
inline QString DiscussionBoardInvitation() {
    return QStringLiteral("Join our online discussion board at %1").arg(MainSiteHost());
}

}  // namespace tolvenar
