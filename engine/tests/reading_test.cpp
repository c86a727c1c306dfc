// Reading assembly: refusals, the current sign kept between requests, and whole readings.
#include "engine/reading.h"

#include <gtest/gtest.h>

namespace tolvenar {
namespace {

BirthDetails Request(int month, int day, int year = 1985) {
    return BirthDetails{
        "ANNA", "", "BERG", static_cast<std::int16_t>(month), static_cast<std::int16_t>(day), year};
}

const AcceptedReading& Accepted(const ReadingResult& result) {
    return std::get<AcceptedReading>(result);
}

TEST(ProduceReading, TwentiethOfJanuaryIsAquarius) {
    ReadingEngine engine;
    const ReadingResult result = engine.ProduceReading(Request(0, 19));
    const AcceptedReading& accepted = Accepted(result);
    ASSERT_TRUE(accepted.Content);
    const Reading& reading = *accepted.Content;
    EXPECT_EQ(accepted.SignCaption, "Aquarius");
    EXPECT_EQ(reading.Sign, SunSign::Aquarius);
    EXPECT_EQ(reading.Rune->Name, "Hagalaz");
    EXPECT_EQ(reading.FavorablePlanet, "Uranus and Saturn");
    EXPECT_EQ(reading.Stance->YogaKeywords, "Universe");
    EXPECT_EQ(reading.Profile->BirthStone, "Amethyst");
    EXPECT_EQ(reading.Profile->PictureKey.Key, "aquarius.jpg");
}

TEST(ProduceReading, RefusalCarriesTheFailureAndKeepsTheSign) {
    ReadingEngine engine;
    engine.ProduceReading(Request(7, 0));  // Leo
    BirthDetails noFirstName = Request(0, 0);
    noFirstName.FirstName.clear();
    const ReadingResult refused = engine.ProduceReading(noFirstName);
    ASSERT_TRUE(std::holds_alternative<ValidationFailure>(refused));
    EXPECT_EQ(std::get<ValidationFailure>(refused).FocusTarget, InputFocus::FirstName);
    EXPECT_EQ(engine.CurrentSign(), SunSign::Leo);
}

// Positions outside the lists pass validation but give no sign.
TEST(ProduceReading, NoSignKeepsThePreviousReading) {
    ReadingEngine engine;
    engine.ProduceReading(Request(7, 0));  // 1 August: Leo
    const ReadingResult result = engine.ProduceReading(Request(12, 5));
    const AcceptedReading& accepted = Accepted(result);
    EXPECT_EQ(accepted.SignCaption, "Leo");
    ASSERT_TRUE(accepted.Content);
    EXPECT_EQ(accepted.Content->Sign, SunSign::Leo);
}

TEST(ProduceReading, NoSignInTheFirstRequestGivesEmptyCaptionAndNoReading) {
    ReadingEngine engine;
    const ReadingResult result = engine.ProduceReading(Request(3, 31));
    const AcceptedReading& accepted = Accepted(result);
    EXPECT_EQ(accepted.SignCaption, "");
    EXPECT_FALSE(accepted.Content.has_value());
    EXPECT_EQ(engine.CurrentSign(), std::nullopt);
}

TEST(ProduceReading, SameDayAndMonthGiveTheSameReadingWhateverYearAndNames) {
    ReadingEngine engine;
    const Reading first = *Accepted(engine.ProduceReading(Request(4, 25, 1901))).Content;
    const BirthDetails other{"Z", "", "Q", 4, 25, 2048};
    const Reading second = *Accepted(engine.ProduceReading(other)).Content;
    EXPECT_EQ(first.Sign, second.Sign);
    EXPECT_EQ(first.Profile, second.Profile);
    EXPECT_EQ(first.Rune, second.Rune);
    EXPECT_EQ(first.PlanetRune, second.PlanetRune);
    EXPECT_EQ(first.Stance, second.Stance);
}

TEST(BuildReading, GeminiAndScorpioShareExactlyTheStance) {
    const Reading gemini = BuildReading(SunSign::Gemini);
    const Reading scorpio = BuildReading(SunSign::Scorpio);
    EXPECT_EQ(gemini.Stance->YogaKeywords, scorpio.Stance->YogaKeywords);
    EXPECT_EQ(gemini.Stance->BodyPosition, scorpio.Stance->BodyPosition);
    EXPECT_EQ(gemini.Stance->HandPosition, scorpio.Stance->HandPosition);
    EXPECT_EQ(gemini.Stance->BodyPictureKey.Key, scorpio.Stance->BodyPictureKey.Key);
    EXPECT_EQ(gemini.Stance->HandPictureKey.Key, scorpio.Stance->HandPictureKey.Key);
    EXPECT_NE(gemini.Rune->Name, scorpio.Rune->Name);
    EXPECT_NE(gemini.PlanetRune->Name, scorpio.PlanetRune->Name);
    EXPECT_NE(gemini.FavorablePlanet, scorpio.FavorablePlanet);
    EXPECT_NE(gemini.Profile->Element, scorpio.Profile->Element);
    EXPECT_NE(gemini.Profile->PositiveTraits, scorpio.Profile->PositiveTraits);
}

TEST(BuildReading, EverySignsReadingIsItsOwnCatalogueRows) {
    for (SunSign sign : kAllSigns) {
        const Reading reading = BuildReading(sign);
        EXPECT_EQ(reading.Sign, sign);
        EXPECT_EQ(reading.Profile, &GetSignProfile(sign));
        EXPECT_EQ(reading.Rune, &GetSignRune(sign));
        EXPECT_EQ(reading.PlanetRune, &GetPlanetRune(sign).Rune);
        EXPECT_EQ(reading.FavorablePlanet, GetPlanetRune(sign).FavorablePlanet);
        EXPECT_EQ(reading.Stance, &GetStance(sign));
    }
}

}  // namespace
}  // namespace tolvenar
