/*
 * Turns birth details into a result. A validation refusal is returned as it is. Otherwise the
 * positions update the engine's current sign only when they give one, and the caption and the
 * reading come from that current sign, so out-of-list positions repeat the previous sign.
 * BuildReading collects pointers into the constant catalogue rows.
 */
#include "engine/reading.h"

namespace tolvenar {

Reading BuildReading(SunSign sign) {
    const PlanetRune& planet = GetPlanetRune(sign);
    return Reading{sign,         &GetSignProfile(sign), &GetSignRune(sign), planet.FavorablePlanet,
                   &planet.Rune, &GetStance(sign)};
}

std::optional<SunSign> ReadingEngine::DetermineSunSign(std::int16_t monthIndex,
                                                       std::int16_t dayIndex) {
    const std::optional<SunSign> sign = SunSignForPositions(monthIndex, dayIndex);
    if (sign) {
        currentSign_ = sign;
    }
    return sign;
}

ReadingResult ReadingEngine::ProduceReading(const BirthDetails& details) {
    if (std::optional<ValidationFailure> failure = ValidateBirthDetails(details)) {
        return *failure;
    }
    DetermineSunSign(details.MonthIndex, details.DayIndex);

    AcceptedReading accepted{SignCaptionOf(currentSign_), std::nullopt};
    if (currentSign_) {
        accepted.Content = BuildReading(*currentSign_);
    }
    return accepted;
}

}  // namespace tolvenar
