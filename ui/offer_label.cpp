#include "ui/offer_label.h"

#include "ui/input_window.h"
#include "ui/random_number.h"
#include "ui_input_window.h"

#include <cmath>

namespace tolvenar {

std::int16_t lastOfferNumber = 0;

namespace {

// Round to nearest, ties to even, whatever rounding mode the thread is in.
float RoundHalfToEven(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    if (fraction > 0.5f) {
        return lower + 1.0f;
    }
    if (fraction < 0.5f) {
        return lower;
    }
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

}  // namespace

std::int16_t OfferNumberFor(float r) {
    const float scaled = r * 6.0f + 1.0f;
    return static_cast<std::int16_t>(RoundHalfToEven(scaled));
}

void DrawOfferLabel(InputWindow& window) {
    lastOfferNumber = OfferNumberFor(NextRandom());
    switch (lastOfferNumber) {
        case 1:
        case 3:
        case 5:
            window.ui().lblCobrand->raise();
            break;
        case 2:
        case 4:
        case 6:
            window.ui().lblFullBrand->raise();
            break;
        default:
            break;
    }
}

}  // namespace tolvenar
