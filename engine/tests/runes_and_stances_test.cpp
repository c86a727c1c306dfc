/*
 * Checks the rune-and-stance catalogue that GetSignRune, GetPlanetRune and GetStance return for
 * each sun sign. TextsOf gathers all twenty texts of one sign into labelled pairs, so that the
 * blanket rules (filled, single line, no straight quotes, length in code points) run over every
 * field at once. Table-driven tests then compare the short fields with kSignRuneRows, kPlanetRows
 * with kPlanetRuneFields, and kStanceRows. Other tests check relations between signs: each sign's
 * own rune has its own About text, signs that share a planet rune share its text, and only stances
 * linked by SameAs share drawings. No test keeps state; each reads the catalogue afresh for each
 * sign in kAllSigns.
 */
#include "engine/runes_and_stances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvenar {
namespace {

// Unicode code points of a UTF-8 text: every byte that does not continue a sequence.
int CodePoints(std::string_view text) {
    // A UTF-8 continuation byte has its top two bits set to 10, so masking with 0xC0 and comparing
    // with 0x80 skips exactly those bytes. For example, "é" is the bytes C3 A9: C3 & C0 is C0,
    // which is counted, and A9 & C0 is 80, which is skipped, giving 1. ASCII bytes always count as
    // one each.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

bool EndsWith(std::string_view text, std::string_view tail) {
    // The size check comes first, so the unsigned subtraction cannot wrap when the tail is longer
    // than the text. For example, text "a" with tail "_m.jpg" returns false without calling
    // substr.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Every text the catalogue gives for a sign, labelled by its field.
std::vector<std::pair<std::string, std::string_view>> TextsOf(SunSign sign) {
    // These are references to catalogue entries. The returned string_views point into the text
    // those entries hold, so the entries must outlive the vector.
    const RuneProfile& rune = GetSignRune(sign);
    const PlanetRune& planet = GetPlanetRune(sign);
    const StanceProfile& stance = GetStance(sign);
    // Seven rune fields, the favourable planet, seven planet-rune fields and five stance fields
    // make twenty pairs. The picture keys are included so they also face the line-format rules.
    return {{"rune Name", rune.Name},
            {"rune Keywords", rune.Keywords},
            {"rune AlternativeName", rune.AlternativeName},
            {"rune About", rune.About},
            {"rune Color", rune.Color},
            {"rune God", rune.God},
            {"rune picture", rune.PictureKey.Key},
            {"FavorablePlanet", planet.FavorablePlanet},
            {"planet rune Name", planet.Rune.Name},
            {"planet rune Keywords", planet.Rune.Keywords},
            {"planet rune AlternativeName", planet.Rune.AlternativeName},
            {"planet rune About", planet.Rune.About},
            {"planet rune Color", planet.Rune.Color},
            {"planet rune God", planet.Rune.God},
            {"planet rune picture", planet.Rune.PictureKey.Key},
            {"YogaKeywords", stance.YogaKeywords},
            {"BodyPosition", stance.BodyPosition},
            {"HandPosition", stance.HandPosition},
            {"body picture", stance.BodyPictureKey.Key},
            {"hand picture", stance.HandPictureKey.Key}};
}

TEST(RuneCatalogue, EverySignHasEveryFieldFilled) {
    for (SunSign sign : kAllSigns) {
        // Every failure inside the loop is labelled with the sign, and the streamed field label
        // says which of the twenty texts failed.
        SCOPED_TRACE(DisplayName(sign));
        for (const auto& [field, text] : TextsOf(sign)) {
            EXPECT_FALSE(text.empty()) << field;
        }
        EXPECT_FALSE(GetSignRune(sign).PictureKey.Key.empty());
        EXPECT_FALSE(GetPlanetRune(sign).Rune.PictureKey.Key.empty());
        EXPECT_FALSE(GetStance(sign).BodyPictureKey.Key.empty());
        EXPECT_FALSE(GetStance(sign).HandPictureKey.Key.empty());
    }
}

TEST(RuneCatalogue, TextsAreSingleLinesWithoutStrayBlanksOrStraightQuotes) {
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(DisplayName(sign));
        for (const auto& [field, text] : TextsOf(sign)) {
            // Empty texts are skipped because front() and back() on an empty view are undefined.
            // EverySignHasEveryFieldFilled reports emptiness instead.
            if (text.empty()) {
                continue;
            }
            // Each text must be one line with single blanks between words, no straight double
            // quote, and no blank at either end.
            EXPECT_EQ(text.find_first_of("\r\n\t"), std::string_view::npos) << field;
            EXPECT_EQ(text.find("  "), std::string_view::npos) << field;
            EXPECT_EQ(text.find('"'), std::string_view::npos) << field;
            EXPECT_NE(text.front(), ' ') << field;
            EXPECT_NE(text.back(), ' ') << field;
        }
    }
}

// Expected short fields of each sign's own rune. About is left out because its length and
// uniqueness are checked separately.
struct SignRuneRow {
    SunSign Sign;
    std::string_view Name, Keywords, AlternativeName, Color, God, PictureKey;
};

// God lists are joined by bare commas ("Freya,Freyr,Aclis"), while alternative names use comma
// plus blank. The comparison is exact, so the two forms must not be swapped.
constexpr SignRuneRow kSignRuneRows[] = {
    {SunSign::Aries, "Fehu", "Wealth, Mobility, Fulfillment, Intuition", "Faihu, Foeh, Fe",
     "Light Red", "Aesir", "fehu.jpg"},
    {SunSign::Taurus, "Uruz", "Beginnings, Spirituality, Opportunity, Harmony", "Uraz, Uros, Ur",
     "Dark Green", "Vanir", "uruz.jpg"},
    {SunSign::Gemini, "Ehwaz", "Duality, Movement, Partnership, Interaction, Harmony",
     "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol", "White", "Freya,Freyr,Aclis", "ehwaz.jpg"},
    {SunSign::Cancer, "Algiz", "Spirit, Protection, Sanctuary, Refuge, Power, Divinity",
     "Algis, Elhaz, Eolh, Elgr", "Gold", "Valkyrjur", "algiz.jpg"},
    // Leo's rune is Wunjo; its planet rune and its posture drawings are Jera's.
    {SunSign::Leo, "Wunjo", "Joy, Pleasure, Hope, Fellowship", "Uuinne, Vend, Wynn, Vin", "Yellow",
     "Freyr,Elves", "wunjo.jpg"},
    {SunSign::Virgo, "Berkano",
     "Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry",
     "Berkana, Bercna, Bjarkan, Beroc", "Dark Green", "Frigg,Nerthus,Hel", "berkano.jpg"},
    {SunSign::Libra, "Tiwaz", "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty",
     "Tys, Tyr, Tir, Tiw, Ty", "Bright Red", "Tyr,Mani", "tiwaz.jpg"},
    {SunSign::Scorpio, "Eihwaz", "Communication, Death, Regeneration, Knowledge, Dreaming",
     "Ezck, Yr, Eo", "Dark Blue", "Idhunna,Ullr", "eihwaz.jpg"},
    // The rune's picture is keyed "raidho", its posture drawings "raido".
    {SunSign::Sagittarius, "Raidho", "Rhythm, Movement, Travel, Spiritual", "Raidha, Rad, Raid",
     "Bright Red", "Forseti", "raidho.jpg"},
    {SunSign::Capricorn, "Nauthiz", "Need, Help, Resistance, Love", "Noicz, Naud, Naudr, Nied",
     "Black", "Nornir,Etins", "nauthiz.jpg"},
    {SunSign::Aquarius, "Hagalaz", "Transformation, Change, Evolution, Protection",
     "Haal, Hagall, Hagl", "Light Blue", "Ymir", "hagalaz.jpg"},
    {SunSign::Pisces, "Gebo", "Gift, Exchange, Interaction, Balance",
     "Geuua, Gipt, Giof, Geofu, Gjof", "Deep Blue", "Odin,Freya", "gebo.jpg"},
};

// Each row's fields must equal the catalogue's character for character, picture key included.
TEST(SignRune, ShortFieldsAndPictureMatchTheCatalogue) {
    for (const SignRuneRow& row : kSignRuneRows) {
        SCOPED_TRACE(DisplayName(row.Sign));
        const RuneProfile& rune = GetSignRune(row.Sign);
        EXPECT_EQ(rune.Name, row.Name);
        EXPECT_EQ(rune.Keywords, row.Keywords);
        EXPECT_EQ(rune.AlternativeName, row.AlternativeName);
        EXPECT_EQ(rune.Color, row.Color);
        EXPECT_EQ(rune.God, row.God);
        EXPECT_EQ(rune.PictureKey.Key, row.PictureKey);
    }
}

// Every sign's rune has a paragraph of its own, Gemini's Ehwaz and Scorpio's Eihwaz included.
TEST(SignRune, EveryRuneHasItsOwnAboutText) {
    // Maps each About text to the first sign that used it. When emplace finds the text already
    // present, inserted is false and first points to the earlier sign, so the message names both
    // signs.
    std::map<std::string_view, SunSign> signByAbout;
    for (SunSign sign : kAllSigns) {
        const auto [first, inserted] = signByAbout.emplace(GetSignRune(sign).About, sign);
        EXPECT_TRUE(inserted) << DisplayName(sign) << " has the text of "
                              << DisplayName(first->second);
    }
}

TEST(RuneCatalogue, EveryAboutParagraphBeginsWithItsRuneName) {
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(DisplayName(sign));
        // Checks the sign's own rune and its planet rune alike. Taking Name.size() + 1 characters
        // compares the name plus one blank; for "Isa" the first four characters must be "Isa ". A
        // shorter About is clipped by substr and fails the comparison instead of throwing.
        for (const RuneProfile* rune : {&GetSignRune(sign), &GetPlanetRune(sign).Rune}) {
            EXPECT_EQ(rune->About.substr(0, rune->Name.size() + 1), std::string(rune->Name) + " ");
        }
    }
}

// Expected planet, planet-rune name and colour per sign. Colour sits here rather than with the
// rune because Ansuz's colour differs by planet.
struct PlanetRow {
    SunSign Sign;
    std::string_view Planet, RuneName, Color;
};

// Ansuz's colour follows the planet: "Dark Blue,Light Red" with Venus (Taurus, Libra), "Dark
// Blue" with Mercury (Gemini, Virgo).
constexpr PlanetRow kPlanetRows[] = {
    {SunSign::Aries, "Mars", "Thurisaz", "Bright Red"},
    {SunSign::Taurus, "Venus", "Ansuz", "Dark Blue,Light Red"},
    {SunSign::Gemini, "Mercury", "Ansuz", "Dark Blue"},
    {SunSign::Cancer, "The Moon", "Isa", "Black"},
    {SunSign::Leo, "The Sun", "Jera", "Light Blue,White,Silver"},
    {SunSign::Virgo, "Mercury", "Ansuz", "Dark Blue"},
    {SunSign::Libra, "Venus", "Ansuz", "Dark Blue,Light Red"},
    {SunSign::Scorpio, "Pluto and Mars", "Thurisaz", "Bright Red"},
    {SunSign::Sagittarius, "Jupiter", "Mannaz", "Deep Red"},
    {SunSign::Capricorn, "Saturn", "Perthro", "Black"},
    {SunSign::Aquarius, "Uranus and Saturn", "Perthro", "Black"},
    {SunSign::Pisces, "Neptune and Jupiter", "Mannaz", "Deep Red"},
};

// Fields that depend only on the planet rune. They are looked up by the rune name the catalogue
// returns.
struct PlanetRuneFields {
    std::string_view AlternativeName, Keywords, God, PictureKey;
};

// Six planet runes shared by the twelve signs; PlanetAndRuneOfEverySignMatchTheCatalogue rejects
// any other name.
const std::map<std::string_view, PlanetRuneFields> kPlanetRuneFields = {
    {"Thurisaz",
     {"Thuith, Thorn, Thurs", "Protection, Action, Destruction, Willpower", "Thor",
      "thurisaz.jpg"}},
    {"Ansuz",
     {"Os, Ass, Ansur", "Rebirth, Knowledge, Communication, Justice", "Odin,Freya,Dwarves",
      "ansuz.jpg"}},
    {"Isa",
     {"Icz, Iss, Is", "Constraint, Massive Force, Gradual Integration, Delay", "Rime Thurses",
      "isa.jpg"}},
    {"Jera",
     {"Gaar, Ar, Ger, Jara", "Cycles, Right Action, Completion, Fertility, Natural Law",
      "Freyr,Sol", "jera.jpg"}},
    {"Mannaz",
     {"Manna, Madr, Mann, Madur", "Godhood, Humanity, Ancestors", "Heimdall,Odin", "mannaz.jpg"}},
    {"Perthro",
     {"Pertra, Peordh", "Birth, Wisdom, Kinship, Manifestation, Chance, Luck", "Nornir",
      "perthro.jpg"}},
};

TEST(PlanetRune, PlanetAndRuneOfEverySignMatchTheCatalogue) {
    for (const PlanetRow& row : kPlanetRows) {
        SCOPED_TRACE(DisplayName(row.Sign));
        const PlanetRune& planet = GetPlanetRune(row.Sign);
        EXPECT_EQ(planet.FavorablePlanet, row.Planet);
        EXPECT_EQ(planet.Rune.Name, row.RuneName);
        EXPECT_EQ(planet.Rune.Color, row.Color);
        const auto fields = kPlanetRuneFields.find(planet.Rune.Name);
        // An unknown rune name stops the test here, because dereferencing end() below would be
        // undefined; later rows are then not checked.
        ASSERT_NE(fields, kPlanetRuneFields.end()) << planet.Rune.Name;
        EXPECT_EQ(planet.Rune.AlternativeName, fields->second.AlternativeName);
        EXPECT_EQ(planet.Rune.Keywords, fields->second.Keywords);
        EXPECT_EQ(planet.Rune.God, fields->second.God);
        EXPECT_EQ(planet.Rune.PictureKey.Key, fields->second.PictureKey);
    }
}

TEST(PlanetRune, SignsSharingARuneShowTheSameAboutText) {
    // The first About text seen for each planet-rune name; every later sign with the same rune
    // must show exactly that text.
    std::map<std::string_view, std::string_view> aboutByRune;
    for (SunSign sign : kAllSigns) {
        const RuneProfile& rune = GetPlanetRune(sign).Rune;
        const auto [first, inserted] = aboutByRune.emplace(rune.Name, rune.About);
        if (!inserted) {
            EXPECT_EQ(rune.About, first->second) << DisplayName(sign) << " " << rune.Name;
        }
    }
    // The map holds one entry per distinct rune name. Since the previous test requires every name
    // to be in kPlanetRuneFields, equal sizes mean all six runes are in use.
    EXPECT_EQ(aboutByRune.size(), kPlanetRuneFields.size());
}

TEST(PlanetRune, BlankStoneIsNeverSelected) {
    for (SunSign sign : kAllSigns) {
        const PictureRef& picture = GetPlanetRune(sign).Rune.PictureKey;
        // The picture key is compared as text against "blank.jpg" for every sign.
        EXPECT_NE(picture.Key, "blank.jpg") << DisplayName(sign);
    }
}

// Instructions that are not given word for word have an empty text here. SameAs names the sign
// whose stance this one is, text for text and drawing for drawing.
struct StanceRow {
    SunSign Sign;
    std::string_view YogaKeywords, BodyPosition, HandPosition, BodyKey;
    std::string_view HandKey;
    // Defaults to nullopt so most rows can omit it; in kStanceRows only Scorpio sets it, to
    // Gemini.
    std::optional<SunSign> SameAs = std::nullopt;
};

// One hand text shared by the Gemini and Scorpio rows, so the two rows cannot drift apart.
constexpr std::string_view kEihwazHand =
    "Let the finger of your left hand point upward and the thumb be at right angles to the palm.";

// Body drawings end in "_m.jpg" and hand drawings in "_h.jpg";
// BodyPictureIsAWholeFigureAndHandPictureTheSameRunesHands relies on that pairing.
constexpr StanceRow kStanceRows[] = {
    {SunSign::Aries, "To Help", "", "", "fehu_m.jpg", "fehu_h.jpg"},
    {SunSign::Taurus, "To Heal",
     "Bent over with arms and tips of the fingers pointing to the ground.", "", "uruz_m.jpg",
     "uruz_h.jpg"},
    {SunSign::Gemini, "Cosmic Union", "", kEihwazHand, "eihwaz_m.jpg", "eihwaz_h.jpg"},
    {SunSign::Cancer, "Roots", "Stretch both your arms to the side and downward.",
     "Form the rune Yr with the thumb, index finger and middle finger of your left hand",
     "algiz_m.jpg", "algiz_h.jpg"},
    // Jera's drawings, not Wunjo's (IMGYoga has none of Wunjo).
    {SunSign::Leo, "To Ascend",
     "Stand upright with your hands to your side and the right leg a little apart.",
     "Point the fingers of the right hand upward with the thumb at right angles to the fingers.",
     "jera_m.jpg", "jera_h.jpg"},
    {SunSign::Virgo, "To Descend", "Stand upright with the left leg and left arm at an angle.", "",
     "berkano_m.jpg", "berkano_h.jpg"},
    {SunSign::Libra, "To Sacrifice",
     "Keep your arms on the sides away from the body with the palms facing down.",
     "Point the thumb, index finger and middle finger of the right hand in the form of Tyr.",
     "tiwaz_m.jpg", "tiwaz_h.jpg"},
    {SunSign::Scorpio, "Cosmic Union", "", kEihwazHand, "eihwaz_m.jpg", "eihwaz_h.jpg",
     SunSign::Gemini},
    // Drawings keyed "raido", the rune's picture "raidho".
    {SunSign::Sagittarius, "Ceremonial",
     "Stand upright, keep your left hand at an angle with your left leg lifted a little above the "
     "ground.",
     "", "raido_m.jpg", "raido_h.jpg"},
    {SunSign::Capricorn, "Karma",
     "Keep the right arm slanted at angle upward and keep the left arm slanted downwards.",
     "Keep both hand above your head and make the shape of the rune Nod with your fingers.",
     "nauthiz_m.jpg", "nauthiz_h.jpg"},
    {SunSign::Aquarius, "Universe", "Stand upright with your arms crossed in front of your chest",
     "Both hands form the letter H with the palms parallel and the thumbs touching.",
     "hagalaz_m.jpg", "hagalaz_h.jpg"},
    {SunSign::Pisces, "Self", "Shape your body to form the shape of this rune.",
     "Hold your arms above your head with the fingers crossing each other.", "gebo_m.jpg",
     "gebo_h.jpg"},
};

TEST(Stance, KeywordsVerbatimInstructionsAndPicturesMatchTheCatalogue) {
    for (const StanceRow& row : kStanceRows) {
        SCOPED_TRACE(DisplayName(row.Sign));
        const StanceProfile& stance = GetStance(row.Sign);
        EXPECT_EQ(stance.YogaKeywords, row.YogaKeywords);
        // An empty expected text means only the catalogue-wide rules apply. Those instructions are
        // checked by length in WrittenTextsAreWithinFivePercentOfTheirLength instead.
        if (!row.BodyPosition.empty()) {
            EXPECT_EQ(stance.BodyPosition, row.BodyPosition);
        }
        if (!row.HandPosition.empty()) {
            EXPECT_EQ(stance.HandPosition, row.HandPosition);
        }
        EXPECT_EQ(stance.BodyPictureKey.Key, row.BodyKey);
        EXPECT_EQ(stance.HandPictureKey.Key, row.HandKey);
        // With SameAs set, all five stance fields must equal the named sign's, so Scorpio's stance
        // is Gemini's in full.
        if (row.SameAs) {
            const StanceProfile& same = GetStance(*row.SameAs);
            EXPECT_EQ(stance.YogaKeywords, same.YogaKeywords);
            EXPECT_EQ(stance.BodyPosition, same.BodyPosition);
            EXPECT_EQ(stance.HandPosition, same.HandPosition);
            EXPECT_EQ(stance.BodyPictureKey.Key, same.BodyPictureKey.Key);
            EXPECT_EQ(stance.HandPictureKey.Key, same.HandPictureKey.Key);
        }
    }
}

// Only signs given the same stance share a posture drawing (Gemini and Scorpio, although their
// runes differ).
TEST(Stance, OnlySignsOfTheSameStanceShareAPostureDrawing) {
    // Visits every ordered pair, so each pair of signs is seen twice. The keys come from the
    // catalogue, not from the table rows.
    for (const StanceRow& row : kStanceRows) {
        for (const StanceRow& other : kStanceRows) {
            if (other.Sign == row.Sign || GetStance(row.Sign).BodyPictureKey.Key !=
                                              GetStance(other.Sign).BodyPictureKey.Key) {
                continue;
            }
            // A shared body drawing is allowed only if either row names the other through SameAs;
            // Gemini and Scorpio pass through Scorpio's SameAs.
            EXPECT_TRUE(row.SameAs == other.Sign || other.SameAs == row.Sign)
                << DisplayName(row.Sign) << " and " << DisplayName(other.Sign) << " share "
                << GetStance(row.Sign).BodyPictureKey.Key;
        }
    }
}

TEST(Stance, InstructionsEndWithAFullStopExceptTheTwoGivenWithout) {
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(DisplayName(sign));
        const StanceProfile& stance = GetStance(sign);
        // Expects the result to equal the comparison: Aquarius's body text must lack the final
        // full stop and every other sign's must have it. Cancer's hand text follows the same rule.
        EXPECT_EQ(EndsWith(stance.BodyPosition, "."), sign != SunSign::Aquarius);
        EXPECT_EQ(EndsWith(stance.HandPosition, "."), sign != SunSign::Cancer);
    }
}

TEST(Stance, BodyPictureIsAWholeFigureAndHandPictureTheSameRunesHands) {
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(DisplayName(sign));
        const std::string_view body = GetStance(sign).BodyPictureKey.Key;
        const std::string_view hand = GetStance(sign).HandPictureKey.Key;
        // ASSERT stops the sign here, so the substr calls below never get a key shorter than six
        // characters.
        ASSERT_TRUE(EndsWith(body, "_m.jpg")) << body;
        ASSERT_TRUE(EndsWith(hand, "_h.jpg")) << hand;
        // Removing the six-character suffix leaves the rune stem; "jera_m.jpg" and "jera_h.jpg"
        // both give "jera".
        EXPECT_EQ(body.substr(0, body.size() - 6), hand.substr(0, hand.size() - 6));
    }
}

// Bounds in code points, inclusive at both ends.
struct LengthRange {
    std::string_view Field;
    int Min, Max;
};

TEST(RuneCatalogue, LongTextsFitTheirDisplayFields) {
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(DisplayName(sign));
        // The About range 233 to 662 spans the smallest and largest targets in the next test
        // (Ehwaz and Thurisaz). The body range tops out at Aries's 172 and the hand range at
        // Virgo's 316.
        const std::pair<std::string_view, LengthRange> texts[] = {
            {GetSignRune(sign).About, {"rune About", 233, 662}},
            {GetPlanetRune(sign).Rune.About, {"planet rune About", 233, 662}},
            {GetStance(sign).BodyPosition, {"BodyPosition", 47, 172}},
            {GetStance(sign).HandPosition, {"HandPosition", 68, 316}},
        };
        for (const auto& [text, range] : texts) {
            const int length = CodePoints(text);
            EXPECT_GE(length, range.Min) << range.Field;
            EXPECT_LE(length, range.Max) << range.Field;
        }
    }
}

TEST(RuneCatalogue, WrittenTextsAreWithinFivePercentOfTheirLength) {
    struct Case {
        std::string_view Label, Text;
        int Length;
    };
    // Each planet rune is listed once, under the first sign that has it;
    // SignsSharingARuneShowTheSameAboutText covers the other signs.
    const Case cases[] = {
        {"Fehu", GetSignRune(SunSign::Aries).About, 602},
        {"Uruz", GetSignRune(SunSign::Taurus).About, 490},
        {"Ehwaz", GetSignRune(SunSign::Gemini).About, 233},
        {"Algiz", GetSignRune(SunSign::Cancer).About, 299},
        {"Wunjo", GetSignRune(SunSign::Leo).About, 318},
        {"Berkano", GetSignRune(SunSign::Virgo).About, 276},
        {"Tiwaz", GetSignRune(SunSign::Libra).About, 325},
        {"Eihwaz", GetSignRune(SunSign::Scorpio).About, 343},
        {"Raidho", GetSignRune(SunSign::Sagittarius).About, 438},
        {"Nauthiz", GetSignRune(SunSign::Capricorn).About, 279},
        {"Hagalaz", GetSignRune(SunSign::Aquarius).About, 452},
        {"Gebo", GetSignRune(SunSign::Pisces).About, 424},
        {"Thurisaz", GetPlanetRune(SunSign::Aries).Rune.About, 662},
        {"Ansuz", GetPlanetRune(SunSign::Taurus).Rune.About, 399},
        {"Isa", GetPlanetRune(SunSign::Cancer).Rune.About, 441},
        {"Jera", GetPlanetRune(SunSign::Leo).Rune.About, 315},
        {"Mannaz", GetPlanetRune(SunSign::Sagittarius).Rune.About, 306},
        {"Perthro", GetPlanetRune(SunSign::Capricorn).Rune.About, 368},
        {"Aries body", GetStance(SunSign::Aries).BodyPosition, 172},
        {"Aries hand", GetStance(SunSign::Aries).HandPosition, 117},
        {"Taurus hand", GetStance(SunSign::Taurus).HandPosition, 269},
        {"Gemini body", GetStance(SunSign::Gemini).BodyPosition, 106},
        {"Virgo hand", GetStance(SunSign::Virgo).HandPosition, 316},
        {"Sagittarius hand", GetStance(SunSign::Sagittarius).HandPosition, 139},
    };
    for (const Case& c : cases) {
        const int length = CodePoints(c.Text);
        // Multiplying by 20 keeps the five-percent check in integers. For target 602, a deviation
        // of 30 passes (600 ≤ 602) but 31 fails (620), so lengths 572 to 632 pass.
        EXPECT_LE(std::abs(length - c.Length) * 20, c.Length)
            << c.Label << ": " << length << " code points, expected about " << c.Length;
    }
}

TEST(Stance, TwoLetterHandInstructionsUseTypographicQuotes) {
    const std::pair<SunSign, std::string_view> cases[] = {
        {SunSign::Aries, "\u201CFE\u201D"},
        {SunSign::Taurus, "\u201CUR\u201D"},
    };
    for (const auto& [sign, letters] : cases) {
        SCOPED_TRACE(DisplayName(sign));
        EXPECT_NE(GetStance(sign).HandPosition.find(letters), std::string_view::npos);
    }
    // The other instructions carry no typographic quotes.
    for (SunSign sign : kAllSigns) {
        // Aries and Taurus are the two signs expected to carry the quotes; every other sign's hand
        // and body text must not contain an opening curly quote.
        if (sign == SunSign::Aries || sign == SunSign::Taurus) {
            continue;
        }
        EXPECT_EQ(GetStance(sign).HandPosition.find("\u201C"), std::string_view::npos)
            << DisplayName(sign);
        EXPECT_EQ(GetStance(sign).BodyPosition.find("\u201C"), std::string_view::npos)
            << DisplayName(sign);
    }
}

}  // namespace
}  // namespace tolvenar
