// The fixed rune and stance catalogue: per sign its rune, its favourable planet with the
// planet's rune, and its rune posture.
#pragma once

#include "engine/picture_ref.h"
#include "engine/sun_sign.h"

#include <string_view>

namespace tolvenar {

struct RuneProfile {
    std::string_view Name;
    std::string_view Keywords;
    std::string_view AlternativeName;
    std::string_view About;
    std::string_view Color;
    std::string_view God;
    PictureRef PictureKey;  // in the stone list (sign rune) or planet-stone list (planet rune)
};

struct PlanetRune {
    std::string_view FavorablePlanet;
    RuneProfile Rune;
};

struct StanceProfile {
    std::string_view YogaKeywords;
    std::string_view BodyPosition;
    std::string_view HandPosition;
    PictureRef BodyPictureKey;  // in the posture image list
    PictureRef HandPictureKey;
};

const RuneProfile& GetSignRune(SunSign sign);
const PlanetRune& GetPlanetRune(SunSign sign);
const StanceProfile& GetStance(SunSign sign);

}  // namespace tolvenar
