#include "engine/birth_details.h"

namespace tolvenar {

namespace {

constexpr int kMonthListCount = static_cast<int>(kMonthListEntries.size());
constexpr int kDayListCount = static_cast<int>(kDayListEntries.size());
constexpr std::size_t kFebruary = 1;

// Days of each month of a common year, January to December, in month-list order.
constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
static_assert(kDaysInMonth.size() == kMonthListEntries.size());

// Days of the month at a month-list position: February gains its 29th in a leap year.
constexpr int DaysInMonth(std::size_t month, std::int32_t year) {
    return kDaysInMonth[month] + (month == kFebruary && IsLeapYear(year) ? 1 : 0);
}

}  // namespace

std::optional<ValidationFailure> ValidateBirthDetails(const BirthDetails& details) {
    if (details.FirstName.empty()) {
        return ValidationFailure{"Please Enter Your First Name", InputFocus::FirstName};
    }
    if (details.LastName.empty()) {
        return ValidationFailure{"Please Enter Your Last Name", InputFocus::LastName};
    }
    if (details.DayIndex == -1) {
        return ValidationFailure{"Please Specify Your Birth Date", InputFocus::Day};
    }
    if (details.MonthIndex == -1) {
        return ValidationFailure{"Please Specify Your Birth Month", InputFocus::Month};
    }
    if (details.Year == 0) {
        return ValidationFailure{"Please Specify Your Birth Year", InputFocus::Year};
    }
    // A day of the list past the end of its month; February's refusal has its own wording.
    // Positions outside the lists pass here and give no sign later.
    const bool monthInList = details.MonthIndex >= 0 && details.MonthIndex < kMonthListCount;
    const bool dayInList = details.DayIndex >= 0 && details.DayIndex < kDayListCount;
    if (monthInList && dayInList) {
        const auto month = static_cast<std::size_t>(details.MonthIndex);
        if (details.DayIndex >= DaysInMonth(month, details.Year)) {
            return ValidationFailure{month == kFebruary ? "Please Enter Correct Date Or Month!"
                                                        : "Please Enter Correct Date Or Month !",
                                     InputFocus::None};
        }
    }
    return std::nullopt;
}

std::optional<std::int16_t> FilterNameKey(std::int16_t code) {
    constexpr std::int16_t kBackspace = 8;
    constexpr std::int16_t kEnter = 13;
    constexpr std::int16_t kBlank = 32;
    if (code >= 'A' && code <= 'Z') {
        return code;
    }
    if (code >= 'a' && code <= 'z') {
        return static_cast<std::int16_t>(code - 32);
    }
    if (code == kBackspace || code == kEnter || code == kBlank) {
        return code;
    }
    return std::nullopt;
}

}  // namespace tolvenar
