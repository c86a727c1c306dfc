// Validation rule order, focus targets and messages; the name-key filter; the choice lists.
#include "engine/birth_details.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <ostream>
#include <string>

namespace tolvenar {
namespace {

// The two messages differ only by the space before the exclamation mark. EXPECT_EQ compares
// exactly, so the calendar test further down tells the February case from the thirty-day case by
// this difference alone.
constexpr std::string_view kFebruaryMessage = "Please Enter Correct Date Or Month!";
constexpr std::string_view kThirtyDayMessage = "Please Enter Correct Date Or Month !";

// Builds details with an empty middle name. Month and day are list positions counted from 0, and
// year is the calendar year. In the table, -1 for a position and 0 for the year stand for "nothing
// chosen".
BirthDetails Details(std::string first, std::string last, int month, int day, int year) {
    return BirthDetails{std::move(first),
                        "",
                        std::move(last),
                        static_cast<std::int16_t>(month),
                        static_cast<std::int16_t>(day),
                        year};
}

// What serves as the printed description and, through CaseName, as the test name. An empty
// Expected means the details must pass every rule.
struct RuleCase {
    const char* What;
    BirthDetails Details;
    std::optional<ValidationFailure> Expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description when a
// case fails, instead of a byte dump of the struct.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.What;
}

// The case's description as a test name: letters and digits, the rest as underscores.
std::string CaseName(const ::testing::TestParamInfo<RuleCase>& info) {
    // GoogleTest names may hold only letters, digits and underscores, so "31 April" becomes
    // "31_April". Descriptions must stay distinct after this mapping, because GoogleTest rejects
    // duplicate parameterized names.
    std::string name = info.param.What;
    for (char& c : name) {
        // The cast to unsigned char is needed because passing a negative char to std::isalnum is
        // undefined behaviour.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

class ValidationRules : public ::testing::TestWithParam<RuleCase> {};

// The whole optional is compared, so a failure must match in both its message and its focus
// target.
TEST_P(ValidationRules, FirstFailingRuleDecides) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(ValidateBirthDetails(c.Details), c.Expected) << c.What;
}

// The rows follow the rule order. First name, then last name, then day before month, then year,
// then calendar checks. Only the first failing rule is reported, so all-invalid details give only
// the first-name failure. Day position 28 is the 29th. It passes in 2000 and 2024 but not in 1900,
// a century year not divisible by 400. A blank first name passes, so only emptiness is checked.
INSTANTIATE_TEST_SUITE_P(
    Table, ValidationRules,
    ::testing::Values(
        RuleCase{"both names empty: only the first name is reported", Details("", "", -1, -1, 0),
                 ValidationFailure{"Please Enter Your First Name", InputFocus::FirstName}},
        RuleCase{"last name empty", Details("ANNA", "", 0, 0, 1900),
                 ValidationFailure{"Please Enter Your Last Name", InputFocus::LastName}},
        RuleCase{"day before month", Details("ANNA", "BERG", -1, -1, 0),
                 ValidationFailure{"Please Specify Your Birth Date", InputFocus::Day}},
        RuleCase{"no month", Details("ANNA", "BERG", -1, 4, 0),
                 ValidationFailure{"Please Specify Your Birth Month", InputFocus::Month}},
        RuleCase{"no year", Details("ANNA", "BERG", 3, 4, 0),
                 ValidationFailure{"Please Specify Your Birth Year", InputFocus::Year}},
        RuleCase{"fresh window: 1 January 1900", Details("ANNA", "BERG", 0, 0, 1900), std::nullopt},
        RuleCase{"blank first name passes", Details(" ", "BERG", 0, 0, 1900), std::nullopt},
        RuleCase{"29 February 1900 never existed", Details("A", "B", 1, 28, 1900),
                 ValidationFailure{kFebruaryMessage, InputFocus::None}},
        RuleCase{"29 February 2000", Details("A", "B", 1, 28, 2000), std::nullopt},
        RuleCase{"29 February 2024", Details("A", "B", 1, 28, 2024), std::nullopt},
        RuleCase{"29 February 1901", Details("A", "B", 1, 28, 1901),
                 ValidationFailure{kFebruaryMessage, InputFocus::None}},
        RuleCase{"30 February 2000", Details("A", "B", 1, 29, 2000),
                 ValidationFailure{kFebruaryMessage, InputFocus::None}},
        RuleCase{"31 February 1901", Details("A", "B", 1, 30, 1901),
                 ValidationFailure{kFebruaryMessage, InputFocus::None}},
        RuleCase{"31 April", Details("A", "B", 3, 30, 1990),
                 ValidationFailure{kThirtyDayMessage, InputFocus::None}},
        RuleCase{"31 June", Details("A", "B", 5, 30, 1990),
                 ValidationFailure{kThirtyDayMessage, InputFocus::None}},
        RuleCase{"31 September", Details("A", "B", 8, 30, 1990),
                 ValidationFailure{kThirtyDayMessage, InputFocus::None}},
        RuleCase{"31 November", Details("A", "B", 10, 30, 1990),
                 ValidationFailure{kThirtyDayMessage, InputFocus::None}},
        RuleCase{"30 April", Details("A", "B", 3, 29, 1990), std::nullopt},
        RuleCase{"31 March", Details("A", "B", 2, 30, 1990), std::nullopt}),
    CaseName);

// Neither an empty nor an arbitrary middle name changes the outcome, so only first and last names
// take part in validation.
TEST(ValidationRules, MiddleNameIsNeverLookedAt) {
    BirthDetails details = Details("ANNA", "BERG", 5, 5, 1970);
    details.MiddleName = "";
    EXPECT_EQ(ValidateBirthDetails(details), std::nullopt);
    details.MiddleName = "ANY TEXT 123";
    EXPECT_EQ(ValidateBirthDetails(details), std::nullopt);
}

// Every day, month and year of the lists against an independent Gregorian calendar.
TEST(ValidationRules, EveryListDateAgreesWithTheCalendar) {
    using namespace std::chrono;
    for (int year = kFirstListYear; year <= kLastListYear; ++year) {
        for (int month = 0; month < 12; ++month) {
            // All 31 day positions are tried in every month, including days that do not exist,
            // such as position 30 in April.
            for (int day = 0; day < 31; ++day) {
                // std::chrono::year_month_day::ok() gives Gregorian validity independently of the
                // engine. The +1 turns list positions into calendar numbers.
                const year_month_day date{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month + 1)},
                                          std::chrono::day{static_cast<unsigned>(day + 1)}};
                const auto result = ValidateBirthDetails(Details("A", "B", month, day, year));
                if (date.ok()) {
                    EXPECT_EQ(result, std::nullopt) << year << "-" << month + 1 << "-" << day + 1;
                    continue;
                }
                // ASSERT ends the test here, so the dereference of result on the next line never
                // runs on an empty optional.
                ASSERT_TRUE(result.has_value()) << year << "-" << month + 1 << "-" << day + 1;
                // Month position 1 is February. Every other invalid date falls in a thirty-day
                // month.
                EXPECT_EQ(result->Message, month == 1 ? kFebruaryMessage : kThirtyDayMessage);
                EXPECT_EQ(result->FocusTarget, InputFocus::None);
            }
        }
    }
}

TEST(FilterNameKey, LettersBlanksAndEditingKeys) {
    // The loop variable is an int, so the loop can pass INT16_MAX and stop. With an int16_t
    // counter it would wrap and never end. All 65536 key codes are checked.
    for (int code = INT16_MIN; code <= INT16_MAX; ++code) {
        const auto key = static_cast<std::int16_t>(code);
        std::optional<std::int16_t> expected;
        // Capital letters pass unchanged, and small letters are raised, for example 97 ('a') to 65
        // ('A'). Backspace, carriage return and space pass as they are. Every other code, digits
        // and negative values included, is refused.
        if (code >= 'A' && code <= 'Z') {
            expected = key;
        } else if (code >= 'a' && code <= 'z') {
            expected = static_cast<std::int16_t>(code - 'a' + 'A');
        } else if (code == 8 || code == 13 || code == 32) {
            expected = key;
        }
        EXPECT_EQ(FilterNameKey(key), expected) << code;
    }
}

TEST(FilterNameKey, TypingAnnaGivesAnna) {
    std::string typed;
    for (char c : std::string_view("anna")) {
        // The optional is dereferenced unchecked, relying on letters always being accepted, as the
        // test above checks.
        typed += static_cast<char>(*FilterNameKey(c));
    }
    EXPECT_EQ(typed, "ANNA");
}

TEST(ChoiceLists, ContentInListOrder) {
    EXPECT_EQ(kMonthListEntries.front(), "January");
    EXPECT_EQ(kMonthListEntries.back(), "December");
    // Position i shows i + 1, so a list position is the shown value minus one, the mapping
    // Details() relies on.
    for (std::size_t i = 0; i < kDayListEntries.size(); ++i) {
        EXPECT_EQ(kDayListEntries[i], std::to_string(i + 1));
    }
    EXPECT_EQ(kYearListCount, 151);
}

}  // namespace
}  // namespace tolvenar
