/*
 * Checks the per-sign profiles that GetSignProfile returns. Short fields are compared verbatim
 * with kShortFields and then checked for their allowed forms. Long texts are checked for target
 * length and shape, trait paragraphs against word lists unique to each sign, and famous-person
 * lists against birth dates from famous_birth_dates.h through SunSignForPositions. Two
 * parameterised suites run once per sign and are named by DisplayName. CodePointCount, SplitNames,
 * HasWord and WordsFoundIn do the text scanning that the tests share.
 */
#include "engine/sign_profiles.h"

#include "engine/tests/famous_birth_dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvenar {
namespace {

// Number of Unicode code points in a UTF-8 text: every byte except continuation bytes.
std::size_t CodePointCount(std::string_view text) {
    // Continuation bytes match 10xxxxxx and are left out, so each multi-byte character counts
    // once.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// Splits only on comma plus blank. "A, B" gives "A" and "B", an empty list gives one empty name,
// and a trailing separator gives a trailing empty name, which
// FamousPeopleAreACommaSeparatedListOfNames rejects.
std::vector<std::string_view> SplitNames(std::string_view list) {
    std::vector<std::string_view> names;
    constexpr std::string_view kSeparator = ", ";
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(kSeparator, start);
        // On the last piece, end is npos and end - start wraps to a huge count, which substr
        // clamps to the rest of the text.
        names.push_back(list.substr(start, end - start));
        if (end == std::string_view::npos) {
            return names;
        }
        start = end + kSeparator.size();
    }
}

// Case-sensitive whole-word search. "young" holds "you" but is rejected because a letter follows.
// Each retry starts one character past the last hit, so a later standalone occurrence is still
// found.
bool HasWord(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const std::size_t after = at + word.size();
        const bool endsWord =
            after == text.size() || !std::isalpha(static_cast<unsigned char>(text[after]));
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

TEST(SignProfiles, EverySignHasAProfileWithNoEmptyField) {
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(DisplayName(sign));
        const SignProfile& profile = GetSignProfile(sign);
        // The picture key is listed with the text fields so it must be filled too.
        for (std::string_view field :
             {profile.Element, profile.Number, profile.Color, profile.Day, profile.Compatibility,
              profile.BirthStone, profile.Quality, profile.FamousPerson, profile.PositiveTraits,
              profile.NegativeTraits, profile.PictureKey.Key}) {
            EXPECT_FALSE(field.empty());
        }
    }
}

struct ShortFieldsCase {
    SunSign Sign;
    std::string_view Element;
    std::string_view Number;
    std::string_view Color;
    std::string_view Day;
    std::string_view Compatibility;
    std::string_view BirthStone;
    std::string_view Quality;
    std::string_view PictureKey;
};

// The catalogue's short fields as they must appear to the user, character for character.
// Notable forms: Aries's number is the single digit "9" and Leo's "8 and 9" is one text, not two
// numbers; Capricorn's "8 and 2" has the larger digit first; Scorpio's colour is joined by
// "and", Aquarius's by a comma; "Sea green" has a lower-case g; Capricorn, Aquarius and Pisces
// share one compatibility text, "Taurus and Virgo".
// clang-format off
constexpr ShortFieldsCase kShortFields[] = {
    {SunSign::Aries,       "Fire",  "9",       "Red",                "Tuesday",
     "Leo and Sagittarius",   "Diamond",    "Cardinal", "aries.jpg"},
    {SunSign::Taurus,      "Earth", "6",       "Green",              "Friday",
     "Capricorn and Virgo",   "Emerald",    "Fixed",    "taurus.jpg"},
    {SunSign::Gemini,      "Air",   "5",       "Yellow",             "Wednesday",
     "Aquarius and Libra",    "Agate",      "Mutable",  "gemini.jpg"},
    {SunSign::Cancer,      "Water", "2",       "Silver",             "Monday",
     "Pisces and Scorpio",    "Pearl",      "Cardinal", "cancer.jpg"},
    {SunSign::Leo,         "Fire",  "8 and 9", "Gold",               "Sunday",
     "Aries and Sagittarius", "Ruby",       "Fixed",    "leo.jpg"},
    {SunSign::Virgo,       "Earth", "3 and 5", "Blue",               "Wednesday",
     "Capricorn and Taurus",  "Sapphire",   "Mutable",  "virgo.jpg"},
    {SunSign::Libra,       "Air",   "6 and 9", "Blue",               "Friday",
     "Aquarius and Gemini",   "Opal",       "Cardinal", "libra.jpg"},
    {SunSign::Scorpio,     "Water", "2 and 4", "Burgundy and Black", "Tuesday",
     "Cancer and Pisces",     "Topaz",      "Fixed",    "scorpio.jpg"},
    {SunSign::Sagittarius, "Fire",  "5 and 7", "Purple",             "Thursday",
     "Aries and Leo",         "Turquoise",  "Mutable",  "sagittarius.jpg"},
    {SunSign::Capricorn,   "Earth", "8 and 2", "Brown",              "Saturday",
     "Taurus and Virgo",      "Garnet",     "Cardinal", "capricorn.jpg"},
    {SunSign::Aquarius,    "Air",   "1 and 7", "Blue, Violet",       "Wednesday",
     "Taurus and Virgo",      "Amethyst",   "Fixed",    "aquarius.jpg"},
    {SunSign::Pisces,      "Water", "2 and 6", "Sea green",          "Friday",
     "Taurus and Virgo",      "Aquamarine", "Mutable",  "pisces.jpg"},
};
// clang-format on

void PrintTo(const ShortFieldsCase& row, std::ostream* out) {
    *out << DisplayName(row.Sign);
}

// Empty fixture; TestWithParam supplies GetParam() for each row of kShortFields.
class SignProfileShortFields : public ::testing::TestWithParam<ShortFieldsCase> {};

TEST_P(SignProfileShortFields, MatchTheCatalogueVerbatim) {
    const ShortFieldsCase& expected = GetParam();
    const SignProfile& profile = GetSignProfile(expected.Sign);
    EXPECT_EQ(profile.Element, expected.Element);
    EXPECT_EQ(profile.Number, expected.Number);
    EXPECT_EQ(profile.Color, expected.Color);
    EXPECT_EQ(profile.Day, expected.Day);
    EXPECT_EQ(profile.Compatibility, expected.Compatibility);
    EXPECT_EQ(profile.BirthStone, expected.BirthStone);
    EXPECT_EQ(profile.Quality, expected.Quality);
    EXPECT_EQ(profile.PictureKey.Key, expected.PictureKey);
}

// The generator names each instance after its sign, for example
// Catalogue/SignProfileShortFields.MatchTheCatalogueVerbatim/Aries. GoogleTest requires such names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, SignProfileShortFields, ::testing::ValuesIn(kShortFields),
                         [](const ::testing::TestParamInfo<ShortFieldsCase>& info) {
                             return std::string(DisplayName(info.param.Sign));
                         });

TEST(SignProfiles, PictureOfASignIsKeyedByTheLowerCaseSignName) {
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(DisplayName(sign));
        // Lower-cases the display name byte by byte and appends the extension; "Sagittarius"
        // becomes "sagittarius.jpg".
        std::string key(DisplayName(sign));
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        key += ".jpg";
        EXPECT_EQ(GetSignProfile(sign).PictureKey.Key, key);
    }
}

TEST(SignProfiles, ShortFieldsKeepTheirForm) {
    // Linear search; true only for an exact, case-sensitive match.
    const auto isOneOf = [](std::string_view value, std::initializer_list<std::string_view> set) {
        return std::find(set.begin(), set.end(), value) != set.end();
    };
    const auto isDigit = [](std::string_view text) {
        return text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0]));
    };
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(DisplayName(sign));
        const SignProfile& profile = GetSignProfile(sign);
        EXPECT_TRUE(isOneOf(profile.Element, {"Fire", "Earth", "Air", "Water"}));
        EXPECT_TRUE(isOneOf(profile.Quality, {"Cardinal", "Fixed", "Mutable"}));
        EXPECT_TRUE(isOneOf(profile.Day, {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                          "Saturday", "Sunday"}));

        // One digit, or two digits joined by " and ".
        const std::string_view number = profile.Number;
        // Seven characters means digit, " and " and digit. For "8 and 9", substr(0, 1) is "8",
        // substr(1, 5) is " and " and substr(6) is "9". A two-digit number such as "10" fails both
        // branches.
        EXPECT_TRUE(isDigit(number) ||
                    (number.size() == 7 && isDigit(number.substr(0, 1)) &&
                     number.substr(1, 5) == " and " && isDigit(number.substr(6))))
            << number;

        // Two sign display names joined by " and ", neither of them the sign itself.
        const std::string_view compatibility = profile.Compatibility;
        // Splits at the first " and ". In "Leo and Sagittarius" the joint is at 3, so first is
        // "Leo" and 5 is added to skip the joiner. ASSERT ends the test when the joiner is
        // missing, since the offsets would be meaningless.
        const std::size_t joint = compatibility.find(" and ");
        ASSERT_NE(joint, std::string_view::npos) << compatibility;
        const std::string_view first = compatibility.substr(0, joint);
        const std::string_view second = compatibility.substr(joint + 5);
        for (std::string_view partner : {first, second}) {
            // Each partner must be an exact display name, not an abbreviation or a lower-case
            // form.
            EXPECT_TRUE(std::find(kSignDisplayNames.begin(), kSignDisplayNames.end(), partner) !=
                        kSignDisplayNames.end())
                << partner;
            EXPECT_NE(partner, DisplayName(sign));
        }
        EXPECT_NE(first, second);
    }
}

// Expected name count and target lengths in code points for the famous-person list and both trait
// paragraphs.
struct LongTextsCase {
    SunSign Sign;
    std::size_t FamousNames;
    std::size_t FamousLength;
    std::size_t PositiveLength;
    std::size_t NegativeLength;
};

// The count of names and the target length of each long text, in characters.
constexpr LongTextsCase kLongTexts[] = {
    {SunSign::Aries, 5, 87, 727, 604},        {SunSign::Taurus, 5, 73, 755, 405},
    {SunSign::Gemini, 5, 89, 745, 526},       {SunSign::Cancer, 5, 70, 866, 609},
    {SunSign::Leo, 6, 87, 965, 646},          {SunSign::Virgo, 5, 76, 513, 331},
    {SunSign::Libra, 5, 76, 717, 366},        {SunSign::Scorpio, 5, 76, 702, 536},
    {SunSign::Sagittarius, 7, 105, 874, 378}, {SunSign::Capricorn, 7, 110, 732, 550},
    {SunSign::Aquarius, 5, 85, 754, 655},     {SunSign::Pisces, 5, 91, 681, 415},
};

struct LengthRange {
    std::size_t Min;
    std::size_t Max;
};

// Each range runs from the smallest to the largest target in kLongTexts; for example, positive
// traits run from Virgo's 513 to Leo's 965.
constexpr LengthRange kFamousRange{70, 110};
constexpr LengthRange kPositiveRange{513, 965};
constexpr LengthRange kNegativeRange{331, 655};

// The text's length lies within 5 % of the target and inside the field's range.
void ExpectLength(std::string_view field, std::string_view text, std::size_t target,
                  LengthRange range) {
    const std::size_t length = CodePointCount(text);
    SCOPED_TRACE(std::string(field) + " length " + std::to_string(length) + ", target " +
                 std::to_string(target));
    // Percent bounds are scaled by 100 to stay in integers. For target 87, length * 100 must lie
    // between 8265 and 9135, so 83 to 91 code points pass.
    EXPECT_LE(length * 100, target * 105);
    EXPECT_GE(length * 100, target * 95);
    EXPECT_GE(length, range.Min);
    EXPECT_LE(length, range.Max);
}

// GoogleTest finds this overload by argument-dependent lookup and prints only the sign name when a
// parameter appears in a failure message.
void PrintTo(const LongTextsCase& row, std::ostream* out) {
    *out << DisplayName(row.Sign);
}

class SignProfileLongTexts : public ::testing::TestWithParam<LongTextsCase> {};

TEST_P(SignProfileLongTexts, HaveTheirTargetLength) {
    const LongTextsCase& expected = GetParam();
    const SignProfile& profile = GetSignProfile(expected.Sign);
    ExpectLength("FamousPerson", profile.FamousPerson, expected.FamousLength, kFamousRange);
    ExpectLength("PositiveTraits", profile.PositiveTraits, expected.PositiveLength, kPositiveRange);
    ExpectLength("NegativeTraits", profile.NegativeTraits, expected.NegativeLength, kNegativeRange);
}

TEST_P(SignProfileLongTexts, FamousPeopleAreACommaSeparatedListOfNames) {
    const LongTextsCase& expected = GetParam();
    const std::string_view famous = GetSignProfile(expected.Sign).FamousPerson;
    const std::vector<std::string_view> names = SplitNames(famous);
    EXPECT_EQ(names.size(), expected.FamousNames) << famous;
    // Names must all be separated by commas; no final "and" may join the last one, and no full
    // stop may end the list.
    EXPECT_EQ(famous.find(" and "), std::string_view::npos) << famous;
    EXPECT_NE(famous.back(), '.') << famous;
    for (std::string_view name : names) {
        EXPECT_FALSE(name.empty()) << famous;
        EXPECT_EQ(name.find(','), std::string_view::npos) << name;
        // A blank at either end of a name would mean a separator other than comma plus blank, such
        // as a bare comma or a doubled blank.
        EXPECT_FALSE(name.front() == ' ' || name.back() == ' ') << "'" << name << "'";
    }
}

TEST_P(SignProfileLongTexts, TraitsAreOneParagraphAddressingTheReader) {
    const SignProfile& profile = GetSignProfile(GetParam().Sign);
    for (std::string_view traits : {profile.PositiveTraits, profile.NegativeTraits}) {
        // Each paragraph must be a single line with single blanks, must use "You" or "you" as a
        // whole word, and must start with a capital and end with a full stop.
        EXPECT_EQ(traits.find_first_of("\r\n\t"), std::string_view::npos) << traits;
        EXPECT_EQ(traits.find("  "), std::string_view::npos) << traits;
        EXPECT_TRUE(HasWord(traits, "You") || HasWord(traits, "you")) << traits;
        EXPECT_EQ(traits.back(), '.') << traits;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(traits.front()))) << traits;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SignProfileLongTexts, ::testing::ValuesIn(kLongTexts),
                         [](const ::testing::TestParamInfo<LongTextsCase>& info) {
                             return std::string(DisplayName(info.param.Sign));
                         });

// The traits each paragraph is to describe, as words or word beginnings (lower case). The
// paragraphs paraphrase, so a few of them may be missing ("reliable" is written "rely"), but
// most must be there, and no other sign's paragraph may carry most of them.
struct TraitWordsCase {
    // Word beginnings are matched only at their start, so "organi" covers both "organised" and
    // "organized". Entries containing blanks, such as "slow to change", must appear as that exact
    // phrase.
    SunSign Sign;
    std::vector<std::string_view> Positive;
    std::vector<std::string_view> Negative;
};

// clang-format off
const TraitWordsCase kTraitWords[] = {
    {SunSign::Aries,
     {"pioneer", "independent", "courage", "energ", "compet", "inventive", "lead", "frank"},
     {"arrogan", "temper", "violent", "self-cent", "intoleran", "impuls", "reckless", "impatien",
      "stubborn", "grudge"}},
    {SunSign::Taurus,
     {"patient", "practical", "reliab", "loyal", "money", "conventional", "stable", "persistent",
      "methodical", "honest", "risk"},
     {"stubborn", "possessive", "lazy", "materialistic", "introverted", "jealous", "slow to change",
      "greedy"}},
    {SunSign::Gemini,
     {"adaptable", "versatile", "quick", "intelligent", "jack of all trades", "lively", "talker",
      "wit", "optimistic", "curious"},
     {"inconsistent", "restless", "nervous", "fickle", "mischievous", "attention", "cynical",
      "superficial", "mood", "cunning"}},
    {SunSign::Cancer,
     {"sensitive", "soft-spoken", "kind", "sympathetic", "imagin", "creative", "emotional",
      "caring", "protective", "tradition", "quiet", "shy", "brillian", "intuiti"},
     {"unstable", "unreliable", "moody", "indecisive", "selfish", "hurt", "manipulat", "self-pity",
      "insecure", "lazy", "past"}},
    {SunSign::Leo,
     {"magnetic", "leader", "assertive", "limelight", "generous", "broad-minded", "loyal",
      "extrovert", "ambitious", "risk", "sunny", "proud", "organi"},
     {"temper", "violent", "arrogant", "stubborn", "conceited", "dogmatic", "overbearing", "bossy",
      "vain", "boastful", "power"}},
    {SunSign::Virgo,
     {"modest", "perfectionist", "judgement", "clean", "organi", "humane", "practical",
      "dedicated", "health", "punctual"},
     {"fussy", "worrier", "introverted", "self-critical", "over-particular", "irritable"}},
    {SunSign::Libra,
     {"diplomatic", "charm", "romantic", "elegant", "optimistic", "artistic", "objective",
      "peacemaker", "sociable", "impartial", "cooperative"},
     {"indecisive", "gullible", "flirtatious", "self-indulgent", "fickle", "depend",
      "peace at any cost"}},
    {SunSign::Scorpio,
     {"intense", "strong-willed", "energ", "calm", "latent aggression", "watchful", "determined",
      "resourceful", "passionate", "reasoner"},
     {"short temper", "blunt", "pry", "temperamental", "over-confident", "arrogant", "jealous",
      "suspicious", "secretive", "violence"}},
    {SunSign::Sagittarius,
     {"happy-go-lucky", "positive", "adventurous", "enterprising", "optimis", "generous",
      "straightforward", "honest", "religious", "far-sighted", "organi", "idealistic"},
     {"outspoken", "restless", "impatient", "explosive", "boast", "blunt", "tactless",
      "exaggerate", "irresponsible"}},
    {SunSign::Capricorn,
     {"traditional", "stable", "hard-working", "prudent", "serious", "dry", "humor",
      "disciplined", "logical", "ambitious", "methodical", "business", "loyal", "friends"},
     {"rigid", "ambition", "stubborn", "domineering", "moody", "enemy", "miserly", "discontented",
      "obsessed", "work", "pessimistic"}},
    {SunSign::Aquarius,
     {"magnetic", "humanitarian", "both sides", "unconventional", "philanthropic", "innovative",
      "quick", "logical", "progressive"},
     {"few", "friends", "loner", "unreliable", "violent temper", "eccentric", "detached", "rude",
      "tactless", "stubborn", "unpredictable"}},
    {SunSign::Pisces,
     {"adaptable", "friendly", "good-natured", "sensitive", "kind", "popular", "peace-loving",
      "intuitive", "creative", "dreamer", "self-sacrific", "emotional"},
     {"self-pity", "dreamy", "impractical", "unreliable", "gullible", "gossip", "hypocritical",
      "melancholy", "sympathy"}},
};
// clang-format on

// The words of `words` that begin a word of `text`, compared without case.
std::vector<std::string_view> WordsFoundIn(std::string_view text,
                                           const std::vector<std::string_view>& words) {
    // Works on a lower-cased copy, so the lower-case words match regardless of case in the
    // paragraph.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string_view> found;
    for (std::string_view word : words) {
        for (std::size_t at = lower.find(word); at != std::string::npos;
             at = lower.find(word, at + 1)) {
            // Only the preceding character is checked, so any continuation after the word is
            // allowed. The break keeps each word at most once in the result, in the order of
            // `words`.
            if (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]))) {
                found.push_back(word);
                break;
            }
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string_view>& words) {
    std::string joined;
    for (std::string_view word : words) {
        // Words are joined by comma plus blank with no leading separator, for failure messages.
        joined += (joined.empty() ? "" : ", ") + std::string(word);
    }
    return joined;
}

TEST(SignProfileTraits, EachParagraphDescribesTheTraitsOfItsOwnSign) {
    using Paragraph = std::string_view SignProfile::*;
    using Words = std::vector<std::string_view> TraitWordsCase::*;
    // Pointers to members pair each paragraph with its word list, so one loop body serves both the
    // positive and the negative side.
    const std::pair<Paragraph, Words> kinds[] = {
        {&SignProfile::PositiveTraits, &TraitWordsCase::Positive},
        {&SignProfile::NegativeTraits, &TraitWordsCase::Negative},
    };
    for (const TraitWordsCase& row : kTraitWords) {
        for (const auto& [paragraph, words] : kinds) {
            const std::vector<std::string_view>& traits = row.*words;
            SCOPED_TRACE(std::string(DisplayName(row.Sign)) + " " +
                         (paragraph == &SignProfile::PositiveTraits ? "positive" : "negative") +
                         " traits: " + Joined(traits));
            // At least three in four of the traits appear in the sign's own paragraph.
            const std::vector<std::string_view> found =
                WordsFoundIn(GetSignProfile(row.Sign).*paragraph, traits);
            // Scaled to stay in integers. Virgo's six negative words need found * 4 ≥ 18, so at
            // least five of them; Aries's eight positive words need six.
            EXPECT_GE(found.size() * 4, traits.size() * 3) << "found only: " << Joined(found);
            // Fewer than half of them appear in the same paragraph of any other sign.
            for (SunSign other : kAllSigns) {
                if (other == row.Sign) {
                    continue;
                }
                const std::vector<std::string_view> shared =
                    WordsFoundIn(GetSignProfile(other).*paragraph, traits);
                // Strictly under half: Virgo's six negative words allow at most two in another
                // sign's paragraph, and Aries's ten allow at most four.
                EXPECT_LT(shared.size() * 2, traits.size())
                    << DisplayName(other) << "'s paragraph has " << Joined(shared);
            }
        }
    }
}

TEST(SignProfileFamousPeople, EveryPersonIsListedUnderTheSignOfTheirBirthDay) {
    // Each entry gives a name, the sign it must be listed under, and a one-based month and day.
    for (const test_data::FamousBirthDate& person : test_data::kFamousBirthDates) {
        SCOPED_TRACE(person.Name);
        const std::vector<std::string_view> names =
            SplitNames(GetSignProfile(person.Sign).FamousPerson);
        EXPECT_TRUE(std::find(names.begin(), names.end(), person.Name) != names.end())
            << "not listed under " << DisplayName(person.Sign);
        // SunSignForPositions takes zero-based month and day positions, hence the subtraction of
        // one from each. An empty result stops this person's check.
        const auto sign = SunSignForPositions(static_cast<std::int16_t>(person.Month - 1),
                                              static_cast<std::int16_t>(person.Day - 1));
        ASSERT_TRUE(sign.has_value());
        // Comparing display names makes a mismatch print the two sign names.
        EXPECT_EQ(DisplayName(*sign), DisplayName(person.Sign));
    }
}

TEST(SignProfileFamousPeople, EveryListedNameHasABirthDate) {
    for (SunSign sign : kAllSigns) {
        for (std::string_view name : SplitNames(GetSignProfile(sign).FamousPerson)) {
            // The name must be paired with this very sign in the birth-date table, so a person
            // listed under the wrong sign fails here too.
            const bool known = std::any_of(std::begin(test_data::kFamousBirthDates),
                                           std::end(test_data::kFamousBirthDates),
                                           [&](const test_data::FamousBirthDate& person) {
                                               return person.Sign == sign && person.Name == name;
                                           });
            EXPECT_TRUE(known) << name << " under " << DisplayName(sign);
        }
    }
}

}  // namespace
}  // namespace tolvenar
