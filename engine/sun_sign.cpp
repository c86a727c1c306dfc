#include "engine/sun_sign.h"

namespace tolvenar {

namespace {

struct MonthCut {
    std::int16_t LastDayOfFirstSign;  // list position of the last day of the first sign
    SunSign First;
    SunSign Second;
};

// One row per month position: the month's first sign up to the cut, its second sign after.
constexpr std::array<MonthCut, 12> kMonthCuts = {{
    {18, SunSign::Capricorn, SunSign::Aquarius},     // January: 1..19 | 20..31
    {17, SunSign::Aquarius, SunSign::Pisces},        // February: 1..18 | 19..31
    {19, SunSign::Pisces, SunSign::Aries},           // March: 1..20 | 21..31
    {19, SunSign::Aries, SunSign::Taurus},           // April
    {19, SunSign::Taurus, SunSign::Gemini},          // May
    {19, SunSign::Gemini, SunSign::Cancer},          // June
    {19, SunSign::Cancer, SunSign::Leo},             // July
    {19, SunSign::Leo, SunSign::Virgo},              // August
    {19, SunSign::Virgo, SunSign::Libra},            // September
    {19, SunSign::Libra, SunSign::Scorpio},          // October
    {19, SunSign::Scorpio, SunSign::Sagittarius},    // November
    {19, SunSign::Sagittarius, SunSign::Capricorn},  // December
}};

constexpr std::int16_t kLastDayPosition = 30;

}  // namespace

std::optional<SunSign> SunSignForPositions(std::int16_t monthIndex, std::int16_t dayIndex) {
    if (monthIndex < 0 || monthIndex >= static_cast<std::int16_t>(kMonthCuts.size())) {
        return std::nullopt;
    }
    const MonthCut& cut = kMonthCuts[static_cast<std::size_t>(monthIndex)];
    if (dayIndex >= 0 && dayIndex <= cut.LastDayOfFirstSign) {
        return cut.First;
    }
    if (dayIndex > cut.LastDayOfFirstSign && dayIndex <= kLastDayPosition) {
        return cut.Second;
    }
    return std::nullopt;
}

}  // namespace tolvenar
