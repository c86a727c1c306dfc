// Prints the whole catalogue as JSON, or with --reading DAY MONTH YEAR the engine's answer to
// that request (day 1..31, month 1..12, names fixed to "A" and "B").
#include "engine/reading.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace tolvenar;

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += c;  // UTF-8 passes through
                }
        }
    }
    return out + "\"";
}

// A flat JSON object writer; fields are separated by commas as they come.
class Object {
  public:
    explicit Object(std::string indent) : indent_(std::move(indent)), text_("{") {}
    Object& field(std::string_view name, const std::string& json) {
        // Appended piece by piece: GCC 12 at -O3 mistakes a chain of + for overlapping copies.
        text_.append(first_ ? "\n" : ",\n").append(indent_).append("  ").append(Quoted(name));
        text_.append(": ").append(json);
        first_ = false;
        return *this;
    }
    Object& text(std::string_view name, std::string_view value) {
        return field(name, Quoted(value));
    }
    Object& picture(std::string_view name, const PictureRef& ref) {
        return field(name, Object(indent_ + "  ").text("Key", ref.Key).str());
    }
    std::string str() const { return text_ + "\n" + indent_ + "}"; }

  private:
    std::string indent_;
    std::string text_;
    bool first_ = true;
};

std::string RuneJson(const RuneProfile& rune, const std::string& indent) {
    return Object(indent)
        .text("Name", rune.Name)
        .text("Keywords", rune.Keywords)
        .text("AlternativeName", rune.AlternativeName)
        .text("About", rune.About)
        .text("Color", rune.Color)
        .text("God", rune.God)
        .picture("PictureKey", rune.PictureKey)
        .str();
}

std::string ReadingJson(const Reading& reading, const std::string& indent) {
    const SignProfile& p = *reading.Profile;
    const StanceProfile& s = *reading.Stance;
    const std::string inner = indent + "  ";
    return Object(indent)
        .text("Sign", DisplayName(reading.Sign))
        .field("Profile", Object(inner)
                              .text("Element", p.Element)
                              .text("Number", p.Number)
                              .text("Color", p.Color)
                              .text("Day", p.Day)
                              .text("Compatibility", p.Compatibility)
                              .text("BirthStone", p.BirthStone)
                              .text("Quality", p.Quality)
                              .text("FamousPerson", p.FamousPerson)
                              .text("PositiveTraits", p.PositiveTraits)
                              .text("NegativeTraits", p.NegativeTraits)
                              .picture("PictureKey", p.PictureKey)
                              .str())
        .field("Rune", RuneJson(*reading.Rune, inner))
        .text("FavorablePlanet", reading.FavorablePlanet)
        .field("PlanetRune", RuneJson(*reading.PlanetRune, inner))
        .field("Stance", Object(inner)
                             .text("YogaKeywords", s.YogaKeywords)
                             .text("BodyPosition", s.BodyPosition)
                             .text("HandPosition", s.HandPosition)
                             .picture("BodyPictureKey", s.BodyPictureKey)
                             .picture("HandPictureKey", s.HandPictureKey)
                             .str())
        .str();
}

bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int PrintReading(int day, int month, int year) {
    ReadingEngine engine;
    const BirthDetails details{
        "A", "", "B", static_cast<std::int16_t>(month - 1), static_cast<std::int16_t>(day - 1),
        year};
    const ReadingResult result = engine.ProduceReading(details);
    if (const auto* failure = std::get_if<ValidationFailure>(&result)) {
        std::printf("%s\n", Object("").text("Refused", failure->Message).str().c_str());
        return 0;
    }
    const AcceptedReading& accepted = std::get<AcceptedReading>(result);
    Object out("");
    out.text("SignCaption", accepted.SignCaption);
    if (accepted.Content) {
        out.field("Reading", ReadingJson(*accepted.Content, "  "));
    }
    std::printf("%s\n", out.str().c_str());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 5 && std::string_view(argv[1]) == "--reading") {
        int day = 0, month = 0, year = 0;
        if (ParseInt(argv[2], day) && ParseInt(argv[3], month) && ParseInt(argv[4], year)) {
            return PrintReading(day, month, year);
        }
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: catalogue_dump [--reading DAY MONTH YEAR]\n");
        return 2;
    }
    std::string out = "[";
    for (SunSign sign : kAllSigns) {
        out += sign == SunSign::Aries ? "\n  " : ",\n  ";
        out += ReadingJson(BuildReading(sign), "  ");
    }
    std::printf("%s\n]\n", out.c_str());
    return 0;
}
