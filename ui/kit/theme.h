// Colours the windows' code draws with; everything else of the windows' look is in their .ui
// files.
#pragma once

#include <QRgb>

namespace tolvenar {

// The captions of the display window's tabs, as the input window's and About window's ground.
inline constexpr QRgb kNavy = qRgb(0x15, 0x0F, 0x53);

// An etched border is a shadow line with a highlight line inside it, in these colours whatever
// the background, so it shows on dark windows as on light ones.
inline constexpr QRgb kEtchedShadow = qRgb(0x80, 0x80, 0x80);
inline constexpr QRgb kEtchedHighlight = qRgb(0xFF, 0xFF, 0xFF);

}  // namespace tolvenar
