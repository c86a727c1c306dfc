// The fixed sun-sign profile catalogue: one profile per sign.
#pragma once

#include "engine/picture_ref.h"
#include "engine/sun_sign.h"

#include <string_view>

namespace tolvenar {

struct SignProfile {
    std::string_view Element;
    std::string_view Number;
    std::string_view Color;
    std::string_view Day;
    std::string_view Compatibility;
    std::string_view BirthStone;
    std::string_view Quality;
    std::string_view FamousPerson;
    std::string_view PositiveTraits;
    std::string_view NegativeTraits;
    PictureRef PictureKey;  // in the sun-sign image list
};

const SignProfile& GetSignProfile(SunSign sign);

}  // namespace tolvenar
