#include "ui/reading_request.h"

#include "assets/image_lists.h"
#include "engine/sun_sign.h"
#include "ui/display_window.h"
#include "ui/input_window.h"
#include "ui/kit/message_boxes.h"
#include "ui/kit/self_sizing.h"
#include "ui/program_windows.h"
#include "ui/refer_friend_window.h"
#include "ui_display_window.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <string_view>

namespace tolvenar {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text));
}

void WriteCaption(QLabel* label, std::string_view value) {
    SetCaption(label, Text(value));
}

void WriteText(QPlainTextEdit* box, std::string_view value) {
    box->setPlainText(Text(value));
}

// `name` is what a screen reader says for the picture; empty keeps the box's own name. A
// picture that cannot be read leaves the box's own.
void WritePicture(QLabel* box, const ImageList& list, const PictureRef& ref,
                  std::string_view name = {}) {
    const QPixmap picture = list.picture(list.entryOf(ref.Key));
    if (picture.isNull()) {
        return;
    }
    SetPicture(box, picture);
    if (!name.empty()) {
        box->setAccessibleName(Text(name));
    }
}

}  // namespace

void ShowReading(DisplayWindow& display, const Reading& reading) {
    const Ui::DisplayWindow& ui = display.ui();
    if (const StanceProfile* stance = reading.Stance) {
        WriteCaption(ui.lblYogaKeywords, stance->YogaKeywords);
        WriteText(ui.txtBodyPosition, stance->BodyPosition);
        WriteText(ui.txtHandPosition, stance->HandPosition);
        WritePicture(ui.picM, kYogaImages, stance->BodyPictureKey);
        WritePicture(ui.picH, kYogaImages, stance->HandPictureKey);
    }
    if (const RuneProfile* rune = reading.Rune) {
        WriteCaption(ui.lblRuneStone, rune->Name);
        WriteCaption(ui.lblKeywords, rune->Keywords);
        WriteCaption(ui.lblAlternativeName, rune->AlternativeName);
        WriteText(ui.txtAboutRuneStone, rune->About);
        WriteCaption(ui.lblFavorableColor, rune->Color);
        WriteCaption(ui.lblNordicGod, rune->God);
        WritePicture(ui.picStone, kStoneImages, rune->PictureKey, rune->Name);
    }
    WriteCaption(ui.lblAssociateFavorablePlanet, reading.FavorablePlanet);
    if (const RuneProfile* planetRune = reading.PlanetRune) {
        WriteCaption(ui.lblAssociateStone, planetRune->Name);
        WritePicture(ui.picStonewithplanet, kAssociateStoneImages, planetRune->PictureKey,
                     planetRune->Name);
        WriteCaption(ui.lblAssociateAlternativeName, planetRune->AlternativeName);
        WriteCaption(ui.lblAssociateKeywords, planetRune->Keywords);
        WriteText(ui.txtAssociateMoreAboutRuneStone, planetRune->About);
        WriteCaption(ui.lblAssociateGod, planetRune->God);
        WriteCaption(ui.lblAssociateColor, planetRune->Color);
    }
    if (const SignProfile* profile = reading.Profile) {
        WriteCaption(ui.lblSunSignElement, profile->Element);
        WriteCaption(ui.lblSunSignNumber, profile->Number);
        WriteCaption(ui.lblSunSignColor, profile->Color);
        WriteCaption(ui.lblSunSignDay, profile->Day);
        WriteCaption(ui.lblSunSignCompatibility, profile->Compatibility);
        WriteCaption(ui.lblSunSignBirthStone, profile->BirthStone);
        WriteCaption(ui.lblSunSignQuality, profile->Quality);
        WriteCaption(ui.lblSunSignFamousPerson, profile->FamousPerson);
        WriteText(ui.txtSunSignPositiveTraits, profile->PositiveTraits);
        WriteText(ui.txtSunSignNegativeTraits, profile->NegativeTraits);
        WritePicture(ui.picSunSign, kSunSignImages, profile->PictureKey, DisplayName(reading.Sign));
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
    WriteCaption(display.ui().lblSunSign, accepted.SignCaption);
    if (accepted.Content) {
        ShowReading(display, *accepted.Content);
    }
    windows.inputWindow().hide();
    if (ReferFriendWindow* referFriend = windows.loadedReferFriendWindow()) {
        referFriend->hide();
    }
    display.show();
}

void RequestReading(ProgramWindows& windows) {
    const BirthDetails details = windows.inputWindow().readBirthDetails();
    AnswerReadingRequest(windows, windows.engine().ProduceReading(details));
}

}  // namespace tolvenar
