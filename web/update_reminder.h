// The start-up reminder that an update may exist, at most once every fifteen days.
#pragma once

#include <QDate>
#include <QString>

namespace tolvenar {

inline const QString kDurationKey = QStringLiteral("Duration");
inline const QString kUpdateQuestion = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");

// Today's date as stored under "Duration": yyyy-MM-dd.
QString ReminderDateText(const QDate& date);
// A stored "Duration" text as a date: yyyy-MM-dd or the user's regional short date; invalid
// when it is neither.
QDate ParseReminderDate(const QString& text);

// Reads "Duration"; on a first run stores today silently; when the stored date is 15 or more
// days away asks whether to check for an update, stores today and opens the download page on
// Yes. Store failures are silent.
void RunUpdateReminder();

}  // namespace tolvenar
