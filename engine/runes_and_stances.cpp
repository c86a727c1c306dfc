#include "engine/runes_and_stances.h"

// Placeholder until the catalogue is written.
namespace tolvenar {
const RuneProfile& GetSignRune(SunSign sign) {
    static const RuneProfile kEmpty[12] = {};
    return kEmpty[SignOrder(sign)];
}
const PlanetRune& GetPlanetRune(SunSign sign) {
    static const PlanetRune kEmpty[12] = {};
    return kEmpty[SignOrder(sign)];
}
const StanceProfile& GetStance(SunSign sign) {
    static const StanceProfile kEmpty[12] = {};
    return kEmpty[SignOrder(sign)];
}
}  // namespace tolvenar
