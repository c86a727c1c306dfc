// The reversible text transform that every settings key and value passes through.
#pragma once

#include <QString>

namespace tolvenar {

// Each character's Windows-1252 code plus 85 (a character outside the code page counts as '?');
// a character whose sum passes 255 is dropped.
QString EncodeSettingText(const QString& text);
// Each character's Windows-1252 code minus 85; a character whose difference is below 0 is
// dropped.
QString DecodeSettingText(const QString& text);

}  // namespace tolvenar
