// The twelve sun signs, their display names, and the sign of each month and day list position.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvenar {

enum class SunSign : std::uint8_t {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};

inline constexpr int kSignCount = 12;

inline constexpr std::array<SunSign, kSignCount> kAllSigns = {
    SunSign::Aries,       SunSign::Taurus,    SunSign::Gemini,   SunSign::Cancer,
    SunSign::Leo,         SunSign::Virgo,     SunSign::Libra,    SunSign::Scorpio,
    SunSign::Sagittarius, SunSign::Capricorn, SunSign::Aquarius, SunSign::Pisces};

inline constexpr std::array<std::string_view, kSignCount> kSignDisplayNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

constexpr int SignOrder(SunSign sign) {
    return static_cast<int>(sign);
}  // 0 for Aries
constexpr std::string_view DisplayName(SunSign sign) {
    return kSignDisplayNames[SignOrder(sign)];
}

// The sign for list positions of the month (0..11) and the day (0..30), or nothing for
// positions outside the lists. Pure: the engine object keeps the current sign.
std::optional<SunSign> SunSignForPositions(std::int16_t monthIndex, std::int16_t dayIndex);

}  // namespace tolvenar
