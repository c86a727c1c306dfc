#include "ui/referral_submission.h"

#include "ui/kit/message_boxes.h"
#include "web/links.h"

namespace tolvenar {

namespace {

void ShowOrOpen(const std::optional<QString>& refusal, const ReferralRequest& request) {
    if (refusal) {
        ShowError(*refusal);
        return;
    }
    OpenWebPage(ReferralAddress(request));
}

}  // namespace

void SendReferral(const ReferralRequest& request) {
    ShowOrOpen(RefuseReferral(request), request);
}

void SubmitReferral(const ReferralRequest& request) {
    ShowOrOpen(RefuseSubmittedReferral(request), request);
}

}  // namespace tolvenar
