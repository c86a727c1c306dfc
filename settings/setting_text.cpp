#include "settings/setting_text.h"

#include <QList>
#include <QStringView>

#include <array>

namespace tolvenar {

namespace {

constexpr int kShift = 85;
constexpr int kUnrepresentable = '?';

// Windows-1252 codes 0x80 to 0x9F; the five undefined codes stand for the same-numbered
// control characters.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

char32_t CharacterOfCode(int code) {
    if (code >= 0x80 && code <= 0x9F) {
        return kHighControlRange[static_cast<std::size_t>(code - 0x80)];
    }
    return static_cast<char32_t>(code);
}

int CodeOfCharacter(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<int>(character);
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == character) {
            return static_cast<int>(0x80 + i);
        }
    }
    return kUnrepresentable;
}

// Applies `shift` to the code of every character (a surrogate pair is one character) and keeps
// the results that stay within 0 to 255.
QString ShiftCodes(const QString& text, int shift) {
    QString result;
    result.reserve(text.size());
    for (const char32_t character : QStringView(text).toUcs4()) {
        const int code = CodeOfCharacter(character) + shift;
        if (code >= 0 && code <= 255) {
            const char32_t shifted = CharacterOfCode(code);
            result.append(QChar(static_cast<char16_t>(shifted)));
        }
    }
    return result;
}

}  // namespace

QString EncodeSettingText(const QString& text) {
    return ShiftCodes(text, kShift);
}

QString DecodeSettingText(const QString& text) {
    return ShiftCodes(text, -kShift);
}

}  // namespace tolvenar
