#include "ui/referral_submission.h"

#include "ui/kit/message_boxes.h"
#include "web/links.h"

namespace tolvenar {

void SubmitReferral(const ReferralRequest& request) {
    if (const std::optional<QString> refusal = RefuseSubmittedReferral(request)) {
        ShowError(*refusal);
        return;
    }
    OpenWebPage(ReferralAddress(request));
}

}  // namespace tolvenar
