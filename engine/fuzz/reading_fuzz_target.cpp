// Fuzz target: arbitrary birth details (any positions, years and names) through the name-key
// filter, the validation and a run of reading requests on one engine. Never a crash, and every
// answer is one of the defined ones.
#include "engine/birth_details.h"
#include "test_support/fuzz/fuzz_input.h"
#include "engine/reading.h"
#include "engine/runes_and_stances.h"
#include "engine/sign_profiles.h"
#include "engine/sun_sign.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

using namespace tolvenar;
using fuzz::Require;

// The seven refusals, each with the focus target it goes with.
constexpr std::array<ValidationFailure, 7> kRefusals = {{
    {"Please Enter Your First Name", InputFocus::FirstName},
    {"Please Enter Your Last Name", InputFocus::LastName},
    {"Please Specify Your Birth Date", InputFocus::Day},
    {"Please Specify Your Birth Month", InputFocus::Month},
    {"Please Specify Your Birth Year", InputFocus::Year},
    {"Please Enter Correct Date Or Month!", InputFocus::None},
    {"Please Enter Correct Date Or Month !", InputFocus::None},
}};

// The month-list positions of April, June, September and November, the months with 30 days.
bool IsThirtyDayMonth(std::int16_t month) {
    return month == 3 || month == 5 || month == 8 || month == 10;
}

// The refusal the rules call for, where the rules settle it without doubt; nullptr for
// acceptance. `settled` is false only for 29 February of a century year, the one date on which
// the plain four-year rule and the Gregorian rule part.
const ValidationFailure* ExpectedRefusal(const BirthDetails& d, bool& settled) {
    // Reset on every call; only the 29 February branch below clears it.
    settled = true;
    if (d.FirstName.empty())
        return &kRefusals[0];
    if (d.LastName.empty())
        return &kRefusals[1];
    if (d.DayIndex == -1)
        return &kRefusals[2];
    if (d.MonthIndex == -1)
        return &kRefusals[3];
    if (d.Year == 0)
        return &kRefusals[4];
    // Index 1 is February. Day indexes 29 and 30 are the 30th and 31st, refused in every year.
    if (d.MonthIndex == 1) {
        if (d.DayIndex == 29 || d.DayIndex == 30)
            return &kRefusals[5];
        // Day index 28 is 29 February, judged here by the four-year rule alone. For 1900 this
        // expects acceptance while the Gregorian check refuses it, so every century year is marked
        // unsettled and the comparison is skipped.
        if (d.DayIndex == 28) {
            settled = d.Year % 100 != 0;
            return d.Year % 4 == 0 ? nullptr : &kRefusals[5];
        }
    }
    // Day index 30 is the 31st; these months refuse it with the wording that has a blank before
    // "!".
    if (IsThirtyDayMonth(d.MonthIndex) && d.DayIndex == 30)
        return &kRefusals[6];
    // Positions outside the lists also reach here and are accepted, as the validation accepts
    // them.
    return nullptr;
}

// Takes any 16-bit code, negative ones included. 'a' - 'A' is 32, the same shift FilterNameKey
// applies.
void CheckNameKey(std::int16_t code) {
    const std::optional<std::int16_t> let = FilterNameKey(code);
    if (code >= 'A' && code <= 'Z') {
        Require(let == code, "an upper-case letter passes unchanged");
    } else if (code >= 'a' && code <= 'z') {
        Require(let == code - ('a' - 'A'), "a lower-case letter passes as its upper case");
    } else if (code == 8 || code == 13 || code == ' ') {
        Require(let == code, "Backspace, Enter and blank pass unchanged");
    } else {
        Require(!let.has_value(), "every other key is rejected");
    }
}

// Compares pointers, so the reading must point at the catalogue rows themselves, not at copies of
// them.
void CheckReadingOfSign(const Reading& reading, std::string_view caption) {
    const SunSign sign = reading.Sign;
    Require(DisplayName(sign) == caption, "the reading is that of the caption's sign");
    Require(reading.Profile == &GetSignProfile(sign), "the reading carries the sign's profile");
    Require(reading.Rune == &GetSignRune(sign), "the reading carries the sign's rune");
    Require(reading.PlanetRune == &GetPlanetRune(sign).Rune, "the planet rune is the sign's");
    Require(reading.FavorablePlanet == GetPlanetRune(sign).FavorablePlanet,
            "the favourable planet is the sign's");
    Require(reading.Stance == &GetStance(sign), "the stance is the sign's");
}

// Positions and year are raw fuzzed integers, so -1, out-of-list values and any year all occur.
// The order of the takes fixes how a given input decodes.
BirthDetails TakeDetails(fuzz::FuzzInput& input) {
    BirthDetails details;
    details.MonthIndex = input.take<std::int16_t>();
    details.DayIndex = input.take<std::int16_t>();
    details.Year = input.take<std::int32_t>();
    details.FirstName = input.takeShortBytes();
    details.MiddleName = input.takeShortBytes();
    details.LastName = input.takeShortBytes();
    return details;
}

}  // namespace

// One engine serves every request in the input, so the current sign carries over from one request
// to the next, and the loop checks how it moves.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    ReadingEngine engine;
    std::string_view caption;  // what the engine's current sign must be
    // The first caption seen for each (month, day) pair; neither the year nor the names may change
    // the sign.
    std::map<std::pair<std::int16_t, std::int16_t>, std::string_view> captionOfPositions;

    while (!input.empty()) {
        CheckNameKey(input.take<std::int16_t>());
        const BirthDetails details = TakeDetails(input);

        bool settled = true;
        const ValidationFailure* expected = ExpectedRefusal(details, settled);
        const std::optional<ValidationFailure> refusal = ValidateBirthDetails(details);
        // On unsettled dates only the engine's agreement with ValidateBirthDetails is checked,
        // further down.
        if (settled) {
            Require(refusal.has_value() == (expected != nullptr), "acceptance follows the rules");
            Require(!refusal || *refusal == *expected, "the first failing rule decides");
        }

        const ReadingResult result = engine.ProduceReading(details);
        if (const auto* failure = std::get_if<ValidationFailure>(&result)) {
            Require(std::find(kRefusals.begin(), kRefusals.end(), *failure) != kRefusals.end(),
                    "a refusal is one of the seven, with its focus target");
            Require(refusal == *failure, "the request is refused as the validation refuses it");
            // caption still holds the last accepted caption, so a refused request must leave it
            // unchanged.
            Require(SignCaptionOf(engine.CurrentSign()) == caption,
                    "a refusal leaves the current sign alone");
            continue;
        }
        Require(!refusal.has_value(), "the request is accepted as the validation accepts it");
        const AcceptedReading& accepted = std::get<AcceptedReading>(result);
        const bool inLists = details.MonthIndex >= 0 && details.MonthIndex <= 11 &&
                             details.DayIndex >= 0 && details.DayIndex <= 30;
        // For example, month 0 with day 19 records its caption the first time; a later request
        // with the same pair and another year must give the same caption.
        if (inLists) {
            Require(!accepted.SignCaption.empty(), "list positions always give a sign");
            const auto key = std::make_pair(details.MonthIndex, details.DayIndex);
            const auto [seen, fresh] = captionOfPositions.emplace(key, accepted.SignCaption);
            Require(fresh || seen->second == accepted.SignCaption,
                    "the same day and month give the same sign");
        } else {
            // Out-of-list positions give no sign, so the caption stays as it was: empty if no
            // in-list request has been accepted yet.
            Require(accepted.SignCaption == caption, "no sign keeps the previous caption");
        }
        caption = accepted.SignCaption;
        Require(SignCaptionOf(engine.CurrentSign()) == caption, "the caption is the current sign");

        const bool namesSign = std::find(kSignDisplayNames.begin(), kSignDisplayNames.end(),
                                         caption) != kSignDisplayNames.end();
        Require(caption.empty() || namesSign, "the caption is empty or a display name");
        // A reading comes exactly with a display-name caption; an empty caption means there is no
        // reading.
        Require(accepted.Content.has_value() == namesSign, "a reading exactly when a sign");
        if (accepted.Content) {
            CheckReadingOfSign(*accepted.Content, caption);
        }
    }
    return 0;
}
