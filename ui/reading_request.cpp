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
#include <vector>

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

// One of a reading's pictures: the box it goes into, its list and key, and what a screen reader
// says for it (empty: the box's own name).
struct ReadingPicture {
    QLabel* Ui::DisplayWindow::*Box;
    const ImageList* List;
    std::string_view Key;
    std::string_view Name;
};

std::vector<ReadingPicture> PicturesOf(const Reading& reading) {
    std::vector<ReadingPicture> pictures;
    if (const StanceProfile* stance = reading.Stance) {
        pictures.push_back(
            {&Ui::DisplayWindow::picM, &kYogaImages, stance->BodyPictureKey.Key, {}});
        pictures.push_back(
            {&Ui::DisplayWindow::picH, &kYogaImages, stance->HandPictureKey.Key, {}});
    }
    if (const RuneProfile* rune = reading.Rune) {
        pictures.push_back(
            {&Ui::DisplayWindow::picStone, &kStoneImages, rune->PictureKey.Key, rune->Name});
    }
    if (const RuneProfile* planetRune = reading.PlanetRune) {
        pictures.push_back({&Ui::DisplayWindow::picStonewithplanet, &kAssociateStoneImages,
                            planetRune->PictureKey.Key, planetRune->Name});
    }
    if (const SignProfile* profile = reading.Profile) {
        pictures.push_back({&Ui::DisplayWindow::picSunSign, &kSunSignImages,
                            profile->PictureKey.Key, DisplayName(reading.Sign)});
    }
    return pictures;
}

// A picture that cannot be read leaves the box's own.
void WritePicture(const Ui::DisplayWindow& ui, const ReadingPicture& shown) {
    const QPixmap picture = shown.List->picture(shown.List->entryOf(shown.Key));
    if (picture.isNull()) {
        return;
    }
    QLabel* box = ui.*shown.Box;
    SetPicture(box, picture);
    if (!shown.Name.empty()) {
        box->setAccessibleName(Text(shown.Name));
    }
}

// The reading's pictures, decoded while its window is made.
void PrefetchPicturesOf(const Reading& reading) {
    std::vector<PictureRequest> requests;
    for (const ReadingPicture& shown : PicturesOf(reading)) {
        requests.push_back({shown.List, shown.List->entryOf(shown.Key)});
    }
    PrefetchPictures(requests);
}

}  // namespace

void ShowReading(DisplayWindow& display, const Reading& reading) {
    const Ui::DisplayWindow& ui = display.ui();
    if (const StanceProfile* stance = reading.Stance) {
        WriteCaption(ui.lblYogaKeywords, stance->YogaKeywords);
        WriteText(ui.txtBodyPosition, stance->BodyPosition);
        WriteText(ui.txtHandPosition, stance->HandPosition);
    }
    if (const RuneProfile* rune = reading.Rune) {
        WriteCaption(ui.lblRuneStone, rune->Name);
        WriteCaption(ui.lblKeywords, rune->Keywords);
        WriteCaption(ui.lblAlternativeName, rune->AlternativeName);
        WriteText(ui.txtAboutRuneStone, rune->About);
        WriteCaption(ui.lblFavorableColor, rune->Color);
        WriteCaption(ui.lblNordicGod, rune->God);
    }
    WriteCaption(ui.lblAssociateFavorablePlanet, reading.FavorablePlanet);
    if (const RuneProfile* planetRune = reading.PlanetRune) {
        WriteCaption(ui.lblAssociateStone, planetRune->Name);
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
    }
    for (const ReadingPicture& shown : PicturesOf(reading)) {
        WritePicture(ui, shown);
    }
}

void AnswerReadingRequest(ProgramWindows& windows, const ReadingResult& result) {
    if (const auto* refusal = std::get_if<ValidationFailure>(&result)) {
        ShowInformation(Text(refusal->Message));
        windows.inputWindow().focusControl(refusal->FocusTarget);
        return;
    }
    const auto& accepted = std::get<AcceptedReading>(result);
    if (accepted.Content) {
        PrefetchPicturesOf(*accepted.Content);
    }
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
