// Today's date, behind a replaceable function so tests can fix the day.
#pragma once

#include <QDate>

#include <functional>

namespace tolvenar {

inline std::function<QDate()>& todaySource() {
    static std::function<QDate()> source = [] { return QDate::currentDate(); };
    return source;
}

inline QDate Today() {
    return todaySource() ? todaySource()() : QDate::currentDate();
}

}  // namespace tolvenar
