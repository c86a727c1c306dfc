/*
 * Today answers from one process-wide date function that SetTodaySource replaces, falling back to
 * the system date while none is set.
 */
#include "settings/clock.h"

#include <utility>

namespace tolvenar {

namespace {

std::function<QDate()>& Source() {
    static std::function<QDate()> source;
    return source;
}

}  // namespace

QDate Today() {
    // An empty function tests false, so the system date is used.
    return Source() ? Source()() : QDate::currentDate();
}

void SetTodaySource(std::function<QDate()> source) {
    Source() = std::move(source);
}

}  // namespace tolvenar
