#include "settings/reminder_schedule.h"

#include "settings/clock.h"
#include "settings/settings_store.h"

#include <QLocale>

#include <optional>

namespace tolvenar {

namespace {

constexpr qint64 kQuietDays = 14;

// Dates are stored as yyyy-MM-dd, which passes the settings transform unharmed.
QString ReminderDateText(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// A stored date: yyyy-MM-dd, or the user's regional short date; invalid otherwise. A short
// format with a two-digit year ("2/20/24") reads as 19yy; the century meant is the one that
// puts the date nearest today.
QDate ParseReminderDate(const QString& text) {
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid()) {
        return iso;
    }
    const QLocale locale = QLocale::system();
    QDate date = locale.toDate(text, QLocale::ShortFormat);
    if (date.isValid() && !locale.dateFormat(QLocale::ShortFormat).contains(u"yyyy")) {
        const QDate today = Today();
        while (qAbs(today.daysTo(date.addYears(100))) < qAbs(today.daysTo(date))) {
            date = date.addYears(100);
        }
    }
    return date;
}

}  // namespace

ReminderDue CheckUpdateReminder() {
    SettingsStore store;
    const std::optional<QString> stored = store.read(kDurationKey);
    if (!stored) {
        return ReminderDue::No;
    }
    const QDate today = Today();
    if (stored->isEmpty()) {
        store.write(kDurationKey, ReminderDateText(today));
        return ReminderDue::No;
    }
    const QDate last = ParseReminderDate(*stored);
    if (!last.isValid()) {
        return ReminderDue::No;
    }
    const qint64 days = today.daysTo(last);
    return days >= -kQuietDays && days <= kQuietDays ? ReminderDue::No
                                                     : ReminderDue::AskAboutUpdate;
}

void RecordReminderShown() {
    SettingsStore store;
    store.write(kDurationKey, ReminderDateText(Today()));
}

}  // namespace tolvenar
