#include "ui/reading_request.h"

#include "assets/image_lists.h"
#include "engine/sun_sign.h"
#include "ui/display_window.h"
#include "ui/input_window.h"
#include "ui/kit/control_table.h"
#include "ui/kit/message_boxes.h"
#include "ui/kit/run_contained.h"
#include "ui/program_windows.h"
#include "ui/refer_friend_window.h"

#include <QPlainTextEdit>

#include <string_view>

namespace tolvenar {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The fields of the display window by name; a field that is missing keeps nothing back.
class DisplayFields {
  public:
    explicit DisplayFields(const BuiltControls& controls) : controls_(controls) {}

    void caption(const char* label, std::string_view value) const {
        SetCaption(controls_.widget(QString::fromLatin1(label)), Text(value));
    }

    void text(const char* box, std::string_view value) const {
        if (auto* edit = controls_.get<QPlainTextEdit>(QString::fromLatin1(box))) {
            edit->setPlainText(Text(value));
        }
    }

    // `name` is what a screen reader says for the picture; empty keeps the box's own name.
    void picture(const char* pictureBox, const ImageList& list, const PictureRef& ref,
                 std::string_view name = {}) const {
        // A picture that cannot be read leaves the box's own.
        const QPixmap picture = list.picture(list.entryOf(ref.Key));
        QWidget* box = controls_.widget(QString::fromLatin1(pictureBox));
        if (!picture.isNull()) {
            SetPicture(box, picture);
            if (box && !name.empty()) {
                box->setAccessibleName(Text(name));
            }
        }
    }

  private:
    const BuiltControls& controls_;
};

}  // namespace

void ShowReading(DisplayWindow& display, const Reading& reading) {
    const DisplayFields field(display.controls());
    if (const StanceProfile* stance = reading.Stance) {
        field.caption("lblYogaKeywords", stance->YogaKeywords);
        field.text("txtBodyPosition", stance->BodyPosition);
        field.text("txtHandPosition", stance->HandPosition);
        field.picture("picM", IMGYoga, stance->BodyPictureKey);
        field.picture("picH", IMGYoga, stance->HandPictureKey);
    }
    if (const RuneProfile* rune = reading.Rune) {
        field.caption("lblRuneStone", rune->Name);
        field.caption("lblKeywords", rune->Keywords);
        field.caption("lblAlternativeName", rune->AlternativeName);
        field.text("txtAboutRuneStone", rune->About);
        field.caption("lblFavorableColor", rune->Color);
        field.caption("lblNordicGod", rune->God);
        field.picture("picStone", IMGStone, rune->PictureKey, rune->Name);
    }
    field.caption("lblAssociateFavorablePlanet", reading.FavorablePlanet);
    if (const RuneProfile* planetRune = reading.PlanetRune) {
        field.caption("lblAssociateStone", planetRune->Name);
        field.picture("picStonewithplanet", IMGAssociateStone, planetRune->PictureKey,
                      planetRune->Name);
        field.caption("lblAssociateAlternativeName", planetRune->AlternativeName);
        field.caption("lblAssociateKeywords", planetRune->Keywords);
        field.text("txtAssociateMoreAboutRuneStone", planetRune->About);
        field.caption("lblAssociateGod", planetRune->God);
        field.caption("lblAssociateColor", planetRune->Color);
    }
    if (const SignProfile* profile = reading.Profile) {
        field.caption("lblSunSignElement", profile->Element);
        field.caption("lblSunSignNumber", profile->Number);
        field.caption("lblSunSignColor", profile->Color);
        field.caption("lblSunSignDay", profile->Day);
        field.caption("lblSunSignCompatibility", profile->Compatibility);
        field.caption("lblSunSignBirthStone", profile->BirthStone);
        field.caption("lblSunSignQuality", profile->Quality);
        field.caption("lblSunSignFamousPerson", profile->FamousPerson);
        field.text("txtSunSignPositiveTraits", profile->PositiveTraits);
        field.text("txtSunSignNegativeTraits", profile->NegativeTraits);
        field.picture("picSunSign", IMGSunsignList, profile->PictureKey, DisplayName(reading.Sign));
    }
}

void AnswerReadingRequest(ProgramWindows& windows, const ReadingResult& result) {
    if (const auto* refusal = std::get_if<ValidationFailure>(&result)) {
        ShowInformation(Text(refusal->Message));
        windows.inputWindow().focusControl(refusal->FocusTarget);
        return;
    }
    const auto& accepted = std::get<AcceptedReading>(result);
    DisplayWindow& display = windows.displayWindow();
    SetCaption(display.controls().widget(QStringLiteral("lblSunSign")), Text(accepted.SignCaption));
    if (accepted.Content) {
        ShowReading(display, *accepted.Content);
    }
    windows.inputWindow().hide();
    windows.referFriendWindow().hide();
    display.show();
}

void RequestReading(ProgramWindows& windows) {
    RunContained([&] {
        const BirthDetails details = windows.inputWindow().readBirthDetails();
        AnswerReadingRequest(windows, windows.engine().ProduceReading(details));
    });
}

}  // namespace tolvenar
