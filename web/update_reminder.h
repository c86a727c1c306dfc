// The start-up reminder that an update may exist, at most once every fifteen days.
#pragma once

#include <QString>

namespace tolvenar {

inline const QString kDurationKey = QStringLiteral("Duration");
inline const QString kUpdateQuestion = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");

// Reads "Duration"; on a first run stores today silently; when the stored date is 15 or more
// days away asks whether to check for an update, stores today and opens the download page on
// Yes. Store failures are silent.
void RunUpdateReminder();

}  // namespace tolvenar
