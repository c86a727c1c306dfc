// The user's entries for a reading, the choice lists they are picked from, the name-key filter
// and the validation every reading request passes first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvenar {

struct BirthDetails {
    std::string FirstName;
    std::string MiddleName;
    std::string LastName;
    std::int16_t MonthIndex = -1;  // 0..11 for January..December, -1 none chosen
    std::int16_t DayIndex = -1;    // 0..30 for day 1..31, -1 none chosen
    std::int32_t Year = 0;         // 1900..2050, 0 none chosen
};

// The control that takes the keyboard focus after a refusal; None leaves the focus where it is.
enum class InputFocus { None, FirstName, LastName, Day, Month, Year };

struct ValidationFailure {
    std::string_view Message;
    InputFocus FocusTarget = InputFocus::None;

    friend bool operator==(const ValidationFailure&, const ValidationFailure&) = default;
};

// The first failing rule, or nothing when the details are accepted. No side effects.
std::optional<ValidationFailure> ValidateBirthDetails(const BirthDetails& details);

// The code to let into a name box for one typed character code, or nothing to reject it.
std::optional<std::int16_t> FilterNameKey(std::int16_t code);

inline constexpr std::string_view kOnlyAlphabetMessage = "Please Enter Only Alphabet";

// Content of the three choice lists, in list order. Each list starts with its first entry chosen.
inline constexpr std::array<std::string_view, 12> kMonthListEntries = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

inline constexpr std::array<std::string_view, 31> kDayListEntries = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};

inline constexpr std::int32_t kFirstListYear = 1900;
inline constexpr std::int32_t kLastListYear = 2050;
inline constexpr int kYearListCount = kLastListYear - kFirstListYear + 1;

// Gregorian leap year.
constexpr bool IsLeapYear(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace tolvenar
