// Sending a refer-a-friend request: the reason it cannot go shown as an error, or the maker's
// referral page opened in the browser.
#pragma once

#include "web/referral.h"

namespace tolvenar {

// The form's submit: the first failing check (the addresses, then the five fields) shown as an
// error, or kReferralTooLongMessage when the address would be too long to open; otherwise
// opens the referral page.
void SubmitReferral(const ReferralRequest& request);

}  // namespace tolvenar
