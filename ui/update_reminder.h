// The start-up reminder that an update may exist, at most once every fifteen days.
#pragma once

#include <QString>

namespace tolvenar {

inline const QString kUpdateQuestion = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");

// When the reminder is due, asks whether to check for an update, stores today and opens the
// download page on Yes. A first run stores today silently; store failures are silent.
void RunUpdateReminder();

}  // namespace tolvenar
