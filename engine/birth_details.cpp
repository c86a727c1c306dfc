#include "engine/birth_details.h"

namespace tolvenar {

namespace {

constexpr std::int16_t kFebruary = 1;
constexpr std::int16_t kDay29 = 28;
constexpr std::int16_t kDay30 = 29;
constexpr std::int16_t kDay31 = 30;

constexpr bool IsThirtyDayMonth(std::int16_t monthIndex) {
    return monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10;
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
    if (details.MonthIndex == kFebruary) {
        // 29 February only exists in a leap year; 30 and 31 never.
        const std::int16_t firstBadDay = IsLeapYear(details.Year) ? kDay30 : kDay29;
        if (details.DayIndex >= firstBadDay && details.DayIndex <= kDay31) {
            return ValidationFailure{"Please Enter Correct Date Or Month!", InputFocus::None};
        }
    }
    if (IsThirtyDayMonth(details.MonthIndex) && details.DayIndex == kDay31) {
        return ValidationFailure{"Please Enter Correct Date Or Month !", InputFocus::None};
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
