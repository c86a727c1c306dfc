// Fuzz target: the settings text transform on arbitrary text (the input's bytes as UTF-16 code
// units, lone surrogates included). Decoding an encoded text gives back the text less the
// dropped characters, and neither direction ever crashes on anything.
#include "settings/setting_text.h"
#include "test_support/fuzz/fuzz_input.h"

#include <QString>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using tolvenar::fuzz::Require;

#ifdef _WIN32
// A character's Windows-1252 code as Windows' own converter gives it, independent of the
// transform's own table; nothing when the code page has no such character.
std::optional<int> Windows1252Code(char32_t character) {
    const QString text = QString::fromUcs4(&character, 1);
    char out[8];
    BOOL usedDefault = FALSE;
    const int written = ::WideCharToMultiByte(
        1252, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(text.utf16()),
        static_cast<int>(text.size()), out, sizeof out, nullptr, &usedDefault);
    if (written != 1 || usedDefault) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(out[0]);
}
#else
// A character's Windows-1252 code as the C library's converter gives it, independent of the
// transform's own table; nothing when the code page has no such character.
std::optional<int> Windows1252Code(char32_t character) {
    // Windows maps its five unassigned codes to the control characters of the same number;
    // the C library's table leaves them out.
    if (character == 0x81 || character == 0x8D || character == 0x8F || character == 0x90 ||
        character == 0x9D) {
        return static_cast<int>(character);
    }
    static const iconv_t converter = iconv_open("WINDOWS-1252", "UTF-32LE");
    Require(converter != reinterpret_cast<iconv_t>(-1), "the C library converts Windows-1252");
    char in[4] = {static_cast<char>(character & 0xFF), static_cast<char>((character >> 8) & 0xFF),
                  static_cast<char>((character >> 16) & 0xFF),
                  static_cast<char>((character >> 24) & 0xFF)};
    char out[8];
    char* inPointer = in;
    char* outPointer = out;
    std::size_t inLeft = sizeof in;
    std::size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    const std::size_t done = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    if (done == static_cast<std::size_t>(-1) || outPointer - out != 1) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(out[0]);
}
#endif

// The characters of `text`: a surrogate pair is one character, a lone surrogate stands alone.
std::u32string Characters(const QString& text) {
    std::u32string characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            characters.push_back(QChar::surrogateToUcs4(unit, text.at(i + 1)));
            ++i;
        } else {
            characters.push_back(unit.unicode());
        }
    }
    return characters;
}

// What decoding the encoded `text` must give: each character the code page cannot hold reads
// as '?', and each whose code is 171 to 255 is dropped.
QString ExpectedRoundTrip(const QString& text) {
    QString expected;
    for (const char32_t character : Characters(text)) {
        const std::optional<int> code = Windows1252Code(character);
        if (!code) {
            expected.append(QLatin1Char('?'));
        } else if (*code <= 170) {
            expected.append(QString::fromUcs4(&character, 1));
        }
    }
    return expected;
}

bool AllInCodePage(const QString& text) {
    for (const char32_t character : Characters(text)) {
        if (!Windows1252Code(character)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    }

    const QString encoded = tolvenar::EncodeSettingText(text);
    Require(AllInCodePage(encoded), "an encoded text holds only code-page characters");
    Require(encoded.size() <= text.size(), "encoding never lengthens a text");
    Require(tolvenar::DecodeSettingText(encoded) == ExpectedRoundTrip(text),
            "decoding gives back the text less the dropped characters");

    const QString decoded = tolvenar::DecodeSettingText(text);
    Require(AllInCodePage(decoded), "a decoded text holds only code-page characters");
    Require(decoded.size() <= text.size(), "decoding never lengthens a text");
    return 0;
}
