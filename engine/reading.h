// The engine's answer to a reading request: validation, the sun sign, and the reading
// assembled from the catalogues. Readings refer to constant catalogue rows; nothing is copied.
#pragma once

#include "engine/birth_details.h"
#include "engine/runes_and_stances.h"
#include "engine/sign_profiles.h"
#include "engine/sun_sign.h"

#include <optional>
#include <string_view>
#include <variant>

namespace tolvenar {

struct Reading {
    SunSign Sign;
    const SignProfile* Profile;
    const RuneProfile* Rune;
    std::string_view FavorablePlanet;
    const RuneProfile* PlanetRune;
    const StanceProfile* Stance;
};

struct AcceptedReading {
    std::string_view SignCaption;    // the current sign's display name, or empty
    std::optional<Reading> Content;  // present when SignCaption names a sign
};

using ReadingResult = std::variant<ValidationFailure, AcceptedReading>;

// The caption shown for a current sign: its display name, or empty when there is none yet.
constexpr std::string_view SignCaptionOf(std::optional<SunSign> sign) {
    return sign ? DisplayName(*sign) : std::string_view{};
}

Reading BuildReading(SunSign sign);

// Holds the current sign of the run; one per program run.
class ReadingEngine {
  public:
    ReadingResult ProduceReading(const BirthDetails& details);

    // Sets the current sign when the positions give one; otherwise keeps it.
    std::optional<SunSign> DetermineSunSign(std::int16_t monthIndex, std::int16_t dayIndex);

    // The sign last determined from positions that give one; nothing before the first.
    std::optional<SunSign> CurrentSign() const { return currentSign_; }

  private:
    std::optional<SunSign> currentSign_;
};

}  // namespace tolvenar
