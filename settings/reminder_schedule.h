// Whether the start-up reminder that an update may exist is due: at most once every fifteen
// days, counted from the date kept in the settings store. A decision only; ui/ asks the user.
#pragma once

#include <QString>

namespace tolvenar {

inline const QString kDurationKey = QStringLiteral("Duration");

enum class ReminderDue {
    No,              // nothing to ask: within fifteen days, a first run, or no store
    AskAboutUpdate,  // ask the user, then RecordReminderShown()
};

// Reads "Duration". On a first run (nothing stored) stores today and answers No; a date 15 or
// more days away, before or after today, answers AskAboutUpdate. An unreadable store or date
// answers No.
ReminderDue CheckUpdateReminder();

// Stores today as the date of the last reminder; store failures are silent.
void RecordReminderShown();

}  // namespace tolvenar
