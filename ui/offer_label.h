// Which of the input window's two overlapping offer labels is in front, drawn at start-up.
#pragma once

#include <cstdint>

namespace tolvenar {

class InputWindow;

// The number drawn by the last DrawOfferLabel, 1 to 7; 0 before the first draw.
extern std::int16_t lastOfferNumber;

// r x 6 + 1 in single precision, rounded to the nearest integer, ties to even: 1 to 7 for r
// in [0, 1), with 1 and 7 half as likely as each of 2 to 6.
std::int16_t OfferNumberFor(float r);

// Draws lastOfferNumber and raises lblCobrand (1, 3, 5) or lblFullBrand (2, 4, 6);
// 7 leaves the build order.
void DrawOfferLabel(InputWindow& window);

}  // namespace tolvenar
