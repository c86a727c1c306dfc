// Reading assembly: refusals, the current sign kept between requests, and whole readings.
#include "engine/reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace tolvenar {
namespace {

// Both names are non-empty, so any date the calendar accepts passes validation. Month and day are
// list positions counted from 0.
BirthDetails Request(int month, int day, int year = 1985) {
    return BirthDetails{
        "ANNA", "", "BERG", static_cast<std::int16_t>(month), static_cast<std::int16_t>(day), year};
}

// std::get throws std::bad_variant_access if the result is a refusal, so a wrong variant fails the
// test through an exception.
const AcceptedReading& Accepted(const ReadingResult& result) {
    return std::get<AcceptedReading>(result);
}

// What a reading of each sign shows, one field or two from each catalogue row it takes.
struct ReadingRow {
    // Each string is compared with a field of the reading's Profile, Rune, PlanetRune or Stance,
    // or with FavorablePlanet on the reading itself.
    SunSign Sign;
    std::string_view Element, BirthStone, SignPicture;
    std::string_view Rune, RunePicture;
    std::string_view Planet, PlanetRune, PlanetRuneColor;
    std::string_view YogaKeywords, BodyPicture, HandPicture;
    // The sign whose stance this reading shows word for word, its runes and profile differing.
    std::optional<SunSign> SameStanceAs = std::nullopt;
};

// clang-format off
constexpr ReadingRow kReadingRows[] = {
    {SunSign::Aries, "Fire", "Diamond", "aries.jpg", "Fehu", "fehu.jpg",
     "Mars", "Thurisaz", "Bright Red", "To Help", "fehu_m.jpg", "fehu_h.jpg"},
    {SunSign::Taurus, "Earth", "Emerald", "taurus.jpg", "Uruz", "uruz.jpg",
     "Venus", "Ansuz", "Dark Blue,Light Red", "To Heal", "uruz_m.jpg", "uruz_h.jpg"},
    {SunSign::Gemini, "Air", "Agate", "gemini.jpg", "Ehwaz", "ehwaz.jpg",
     "Mercury", "Ansuz", "Dark Blue", "Cosmic Union", "eihwaz_m.jpg", "eihwaz_h.jpg"},
    {SunSign::Cancer, "Water", "Pearl", "cancer.jpg", "Algiz", "algiz.jpg",
     "The Moon", "Isa", "Black", "Roots", "algiz_m.jpg", "algiz_h.jpg"},
    {SunSign::Leo, "Fire", "Ruby", "leo.jpg", "Wunjo", "wunjo.jpg",
     "The Sun", "Jera", "Light Blue,White,Silver", "To Ascend", "jera_m.jpg", "jera_h.jpg"},
    {SunSign::Virgo, "Earth", "Sapphire", "virgo.jpg", "Berkano", "berkano.jpg",
     "Mercury", "Ansuz", "Dark Blue", "To Descend", "berkano_m.jpg", "berkano_h.jpg"},
    {SunSign::Libra, "Air", "Opal", "libra.jpg", "Tiwaz", "tiwaz.jpg",
     "Venus", "Ansuz", "Dark Blue,Light Red", "To Sacrifice", "tiwaz_m.jpg", "tiwaz_h.jpg"},
    {SunSign::Scorpio, "Water", "Topaz", "scorpio.jpg", "Eihwaz", "eihwaz.jpg",
     "Pluto and Mars", "Thurisaz", "Bright Red", "Cosmic Union", "eihwaz_m.jpg", "eihwaz_h.jpg",
     SunSign::Gemini},
    {SunSign::Sagittarius, "Fire", "Turquoise", "sagittarius.jpg", "Raidho", "raidho.jpg",
     "Jupiter", "Mannaz", "Deep Red", "Ceremonial", "raido_m.jpg", "raido_h.jpg"},
    {SunSign::Capricorn, "Earth", "Garnet", "capricorn.jpg", "Nauthiz", "nauthiz.jpg",
     "Saturn", "Perthro", "Black", "Karma", "nauthiz_m.jpg", "nauthiz_h.jpg"},
    {SunSign::Aquarius, "Air", "Amethyst", "aquarius.jpg", "Hagalaz", "hagalaz.jpg",
     "Uranus and Saturn", "Perthro", "Black", "Universe", "hagalaz_m.jpg", "hagalaz_h.jpg"},
    {SunSign::Pisces, "Water", "Aquamarine", "pisces.jpg", "Gebo", "gebo.jpg",
     "Neptune and Jupiter", "Mannaz", "Deep Red", "Self", "gebo_m.jpg", "gebo_h.jpg"},
};
// clang-format on

void ExpectReading(const Reading& reading, const ReadingRow& row) {
    EXPECT_EQ(reading.Sign, row.Sign);
    // ASSERT in a void helper returns only from the helper. It keeps the dereferences below from
    // running on an empty handle.
    ASSERT_TRUE(reading.Profile && reading.Rune && reading.PlanetRune && reading.Stance);
    EXPECT_EQ(reading.Profile->Element, row.Element);
    EXPECT_EQ(reading.Profile->BirthStone, row.BirthStone);
    EXPECT_EQ(reading.Profile->PictureKey.Key, row.SignPicture);
    EXPECT_EQ(reading.Rune->Name, row.Rune);
    EXPECT_EQ(reading.Rune->PictureKey.Key, row.RunePicture);
    EXPECT_EQ(reading.FavorablePlanet, row.Planet);
    EXPECT_EQ(reading.PlanetRune->Name, row.PlanetRune);
    EXPECT_EQ(reading.PlanetRune->Color, row.PlanetRuneColor);
    EXPECT_EQ(reading.Stance->YogaKeywords, row.YogaKeywords);
    EXPECT_EQ(reading.Stance->BodyPictureKey.Key, row.BodyPicture);
    EXPECT_EQ(reading.Stance->HandPictureKey.Key, row.HandPicture);
    // Only the Scorpio row sets this field. It shares Gemini's body and hand positions, while the
    // differing positive traits show that the two readings still come from different profiles.
    if (row.SameStanceAs) {
        // BuildReading needs no engine, so the comparison reading does not depend on any earlier
        // request.
        const Reading same = BuildReading(*row.SameStanceAs);
        EXPECT_EQ(reading.Stance->BodyPosition, same.Stance->BodyPosition);
        EXPECT_EQ(reading.Stance->HandPosition, same.Stance->HandPosition);
        EXPECT_NE(reading.Profile->PositiveTraits, same.Profile->PositiveTraits);
    }
}

const ReadingRow& RowOf(SunSign sign) {
    // The result of find_if is dereferenced without an end check. This holds because kReadingRows
    // has one row for each of the twelve signs.
    return *std::find_if(std::begin(kReadingRows), std::end(kReadingRows),
                         [sign](const ReadingRow& row) { return row.Sign == sign; });
}

// Positions 0 and 19 mean 20 January. The January cut is 18, and 19 lies past it, so the second
// sign, Aquarius, is chosen. Its display name becomes the caption.
TEST(ProduceReading, TwentiethOfJanuaryIsAquarius) {
    ReadingEngine engine;
    const ReadingResult result = engine.ProduceReading(Request(0, 19));
    const AcceptedReading& accepted = Accepted(result);
    ASSERT_TRUE(accepted.Content);
    EXPECT_EQ(accepted.SignCaption, "Aquarius");
    ExpectReading(*accepted.Content, RowOf(SunSign::Aquarius));
}

TEST(ProduceReading, RefusalCarriesTheFailureAndKeepsTheSign) {
    ReadingEngine engine;
    // Day position 0 is at or below the August cut of 19, so this request gives Leo and makes it
    // the current sign.
    engine.ProduceReading(Request(7, 0));  // Leo
    BirthDetails noFirstName = Request(0, 0);
    noFirstName.FirstName.clear();
    const ReadingResult refused = engine.ProduceReading(noFirstName);
    ASSERT_TRUE(std::holds_alternative<ValidationFailure>(refused));
    EXPECT_EQ(std::get<ValidationFailure>(refused).FocusTarget, InputFocus::FirstName);
    // A refused request leaves the current sign as it was, so the sign set by the earlier request
    // survives.
    EXPECT_EQ(engine.CurrentSign(), SunSign::Leo);
}

// Positions outside the lists pass validation but give no sign.
TEST(ProduceReading, NoSignKeepsThePreviousReading) {
    ReadingEngine engine;
    engine.ProduceReading(Request(7, 0));  // 1 August: Leo
    // Month position 12 lies past the twelve rows of kMonthCuts. SunSignForPositions returns
    // nothing, and the engine keeps showing the earlier Leo reading under its caption.
    const ReadingResult result = engine.ProduceReading(Request(12, 5));
    const AcceptedReading& accepted = Accepted(result);
    EXPECT_EQ(accepted.SignCaption, "Leo");
    ASSERT_TRUE(accepted.Content);
    EXPECT_EQ(accepted.Content->Sign, SunSign::Leo);
}

TEST(ProduceReading, NoSignInTheFirstRequestGivesEmptyCaptionAndNoReading) {
    ReadingEngine engine;
    // Day position 31 exceeds kLastDayPosition of 30, so no sign is found. With no earlier sign
    // there is nothing to keep, giving an empty caption and no content.
    const ReadingResult result = engine.ProduceReading(Request(3, 31));
    const AcceptedReading& accepted = Accepted(result);
    EXPECT_EQ(accepted.SignCaption, "");
    EXPECT_FALSE(accepted.Content.has_value());
    EXPECT_EQ(engine.CurrentSign(), std::nullopt);
}

TEST(ProduceReading, SameDayAndMonthGiveTheSameReadingWhateverYearAndNames) {
    ReadingEngine engine;
    // Positions 4 and 25 mean 26 May, after the May cut of 19, so Gemini. The second request
    // changes the year and the names, which take no part in choosing the sign or its catalogue
    // entries.
    const Reading first = *Accepted(engine.ProduceReading(Request(4, 25, 1901))).Content;
    const BirthDetails other{"Z", "", "Q", 4, 25, 2048};
    const Reading second = *Accepted(engine.ProduceReading(other)).Content;
    EXPECT_EQ(first.Sign, second.Sign);
    EXPECT_EQ(first.Profile, second.Profile);
    EXPECT_EQ(first.Rune, second.Rune);
    EXPECT_EQ(first.PlanetRune, second.PlanetRune);
    EXPECT_EQ(first.Stance, second.Stance);
}

TEST(BuildReading, EverySignsReadingShowsThatSignsRows) {
    for (const ReadingRow& row : kReadingRows) {
        // Failures inside the loop are labelled with the sign's display name, so a mismatch names
        // the row that caused it.
        SCOPED_TRACE(DisplayName(row.Sign));
        ExpectReading(BuildReading(row.Sign), row);
    }
}

}  // namespace
}  // namespace tolvenar
