#include "engine/sign_profiles.h"

// Placeholder until the catalogue is written.
namespace tolvenar {
const SignProfile& GetSignProfile(SunSign sign) {
    static const SignProfile kEmpty[12] = {};
    return kEmpty[SignOrder(sign)];
}
}  // namespace tolvenar
