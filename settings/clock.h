// Today's date, behind a replaceable source so tests can fix the day.
#pragma once

#include <QDate>

#include <functional>

namespace tolvenar {

// Today's date from the source in force; the default is the system clock.
QDate Today();

// Replaces the source of today's date; an empty function restores the system clock.
void SetTodaySource(std::function<QDate()> source);

}  // namespace tolvenar
