#include "web/update_reminder.h"

#include "ui/kit/message_boxes.h"
#include "web/clock.h"
#include "web/links.h"
#include "web/settings_store.h"

#include <QLocale>

#include <optional>

namespace tolvenar {

namespace {

constexpr qint64 kQuietDays = 14;

// Dates are stored as yyyy-MM-dd, which passes the settings transform unharmed.
QString ReminderDateText(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// A stored date: yyyy-MM-dd, or the regional short date an older install wrote; invalid otherwise.
QDate ParseReminderDate(const QString& text) {
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid()) {
        return iso;
    }
    return QLocale::system().toDate(text, QLocale::ShortFormat);
}

}  // namespace

void RunUpdateReminder() {
    SettingsStore store;
    const std::optional<QString> stored = store.Read(kDurationKey);
    if (!stored) {
        return;
    }
    const QDate today = Today();
    if (stored->isEmpty()) {
        store.Write(kDurationKey, ReminderDateText(today));
        return;
    }
    const QDate last = ParseReminderDate(*stored);
    if (!last.isValid()) {
        return;
    }
    const qint64 days = today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays) {
        return;
    }
    const bool wantsUpdate = AskYesNo(kUpdateQuestion);
    store.Write(kDurationKey, ReminderDateText(today));
    if (wantsUpdate) {
        OpenDownloadPage();
    }
}

}  // namespace tolvenar
