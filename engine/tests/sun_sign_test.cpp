// The day of each month on which one sign gives way to the next, and positions outside the lists.
#include "engine/sun_sign.h"

#include <gtest/gtest.h>

namespace tolvenar {
namespace {

struct CutCase {
    int Month;    // 1..12
    int LastDay;  // last day of the month's first sign
    SunSign First;
    SunSign Second;
};

// Every month's cut, checked on both sides and at both ends of the day list.
TEST(SunSignForPositions, EveryMonthsCutOnBothSides) {
    const CutCase cuts[] = {
        {1, 19, SunSign::Capricorn, SunSign::Aquarius},
        {2, 18, SunSign::Aquarius, SunSign::Pisces},
        {3, 20, SunSign::Pisces, SunSign::Aries},
        {4, 20, SunSign::Aries, SunSign::Taurus},
        {5, 20, SunSign::Taurus, SunSign::Gemini},
        {6, 20, SunSign::Gemini, SunSign::Cancer},
        {7, 20, SunSign::Cancer, SunSign::Leo},
        {8, 20, SunSign::Leo, SunSign::Virgo},
        {9, 20, SunSign::Virgo, SunSign::Libra},
        {10, 20, SunSign::Libra, SunSign::Scorpio},
        {11, 20, SunSign::Scorpio, SunSign::Sagittarius},
        {12, 20, SunSign::Sagittarius, SunSign::Capricorn},
    };
    for (const CutCase& c : cuts) {
        const auto month = static_cast<std::int16_t>(c.Month - 1);
        for (int day = 1; day <= 31; ++day) {
            const SunSign expected = day <= c.LastDay ? c.First : c.Second;
            EXPECT_EQ(SunSignForPositions(month, static_cast<std::int16_t>(day - 1)), expected)
                << "month " << c.Month << " day " << day;
        }
    }
}

TEST(SunSignForPositions, PositionsOutsideTheListsGiveNoSign) {
    const std::int16_t outside[] = {-1, -2, 31, 32, INT16_MIN, INT16_MAX};
    for (std::int16_t day : outside) {
        EXPECT_EQ(SunSignForPositions(0, day), std::nullopt) << day;
    }
    for (std::int16_t month : {std::int16_t{-1}, std::int16_t{12}, std::int16_t{INT16_MAX}}) {
        EXPECT_EQ(SunSignForPositions(month, 10), std::nullopt) << month;
    }
}

TEST(SunSign, DisplayNamesInOrder) {
    const char* names[] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                           "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    for (int i = 0; i < kSignCount; ++i) {
        EXPECT_EQ(DisplayName(kAllSigns[static_cast<std::size_t>(i)]), names[i]);
        EXPECT_EQ(SignOrder(kAllSigns[static_cast<std::size_t>(i)]), i);
    }
}

}  // namespace
}  // namespace tolvenar
