// Sending a refer-a-friend request: the reason it cannot go shown as an error, or the maker's
// referral page opened in the browser.
#pragma once

#include "web/referral.h"

namespace tolvenar {

// Shows the first failing referral check as an error, or, when the address would be too long
// to open, kReferralTooLongMessage; otherwise opens the referral page.
void SendReferral(const ReferralRequest& request);

// The form's submit: the address checks, then SendReferral.
void SubmitReferral(const ReferralRequest& request);

}  // namespace tolvenar
