/*
 * Asks about an update only when the schedule says it is due, records the showing whatever the
 * answer, and opens downloads on Yes.
 */
#include "ui/update_reminder.h"

#include "settings/reminder_schedule.h"
#include "ui/kit/message_boxes.h"
#include "web/links.h"

namespace tolvenar {

void RunUpdateReminder() {
    if (CheckUpdateReminder() != ReminderDue::AskAboutUpdate) {
        return;
    }
    const bool wantsUpdate = AskYesNo(kUpdateQuestion);
    RecordReminderShown();
    if (wantsUpdate) {
        OpenDownloadPage();
    }
}

}  // namespace tolvenar
