#include "ui/display_window.h"

#include "assets/fixed_pictures.h"
#include "assets/image_lists.h"
#include "ui/display_layout.h"
#include "ui/input_window.h"
#include "ui/kit/click_handler.h"
#include "ui/kit/form_setup.h"
#include "ui/kit/run_contained.h"
#include "ui/kit/window_chrome.h"
#include "ui/program_windows.h"
#include "ui/refer_friend_window.h"
#include "ui/shared_commands.h"
#include "ui/shared_texts.h"
#include "ui_display_window.h"
#include "web/links.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <string_view>

namespace tolvenar {

namespace {

// The picture a picture box carries before a reading is written into it: an entry of a list.
struct DefaultPicture {
    QLabel* Ui::DisplayWindow::*Box;
    const ImageList* List;
    std::string_view Key;
};

constexpr std::array<DefaultPicture, 5> kDefaultPictures = {{
    {&Ui::DisplayWindow::picSunSign, &kSunSignImages, "aquarius.jpg"},
    {&Ui::DisplayWindow::picStone, &kStoneImages, "algiz.jpg"},
    {&Ui::DisplayWindow::picStonewithplanet, &kStoneImages, "algiz.jpg"},
    {&Ui::DisplayWindow::picM, &kYogaImages, "algiz_h.jpg"},
    {&Ui::DisplayWindow::picH, &kYogaImages, "gebo_h.jpg"},
}};

}  // namespace

DisplayWindow::DisplayWindow(ProgramWindows& windows, QWidget* parent)
    : QMainWindow(parent), windows_(windows), ui_(std::make_unique<Ui::DisplayWindow>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpForm(*ui_, this);
    FinishSetup(this, WindowRole::TopLevel);
    setWindowTitle(ProgramTitle());
    setWindowIcon(WindowIcon());

    AnchorPageFrame(ui_->SSTab1, ui_->SSTab1Page0, ui_->Frame4);
    AnchorPageFrame(ui_->SSTab1, ui_->SSTab1Page1, ui_->Frame3);
    AnchorPageFrame(ui_->SSTab1, ui_->SSTab1Page2, ui_->Frame1);
    showDefaultPictures();
    // The container takes its focus place between cmdBack and the first reading box. Said
    // here, not in the .ui's tab stops: its pages hold the reading boxes, and Qt orders a
    // container with its descendants, which would move the boxes behind it.
    QWidget::setTabOrder(ui_->cmdBack, ui_->SSTab1);

    for (QPlainTextEdit* box :
         {ui_->txtSunSignPositiveTraits, ui_->txtSunSignNegativeTraits, ui_->txtAboutRuneStone,
          ui_->txtAssociateMoreAboutRuneStone, ui_->txtBodyPosition, ui_->txtHandPosition}) {
        clipboardGuard_.guard(box);
    }
    connectCommands();
    CentreOnScreen(this);
}

DisplayWindow::~DisplayWindow() = default;

QTabWidget* DisplayWindow::tabs() const {
    return ui_->SSTab1;
}

void DisplayWindow::showDefaultPictures() {
    for (const DefaultPicture& picture : kDefaultPictures) {
        // A reading written at once replaces these before the window shows: read only then.
        const ImageList* list = picture.List;
        const int entry = list->entryOf(picture.Key);
        SetPictureWhenShown((*ui_).*picture.Box, list->pictureSize(entry),
                            [list, entry] { return list->picture(entry); });
    }
}

// Every connection and click handler of the window, each contained; the clipboard guard
// contains its own.
void DisplayWindow::connectCommands() {
    const auto back = Contained([this] { goBack(); });
    connect(ui_->cmdBack, &QPushButton::clicked, this, back);
    connect(ui_->mnuBack, &QAction::triggered, this, back);
    ConnectSharedCommands(this, SharedCommandsOf(*ui_));
    // The rune stone page's "Keywords" caption (Label19) and "About Your Rune Stone" caption
    // (Label14) open the co-branding and full-branding offers when clicked.
    OnClick(ui_->Label19, Contained(OpenCoBrandingPage));
    OnClick(ui_->Label14, Contained(OpenFullBrandingPage));
}

void DisplayWindow::goBack() {
    windows_.inputWindow().show();
    close();
    // Closing showed the refer-a-friend window; the user is not leaving, so it goes again.
    if (ReferFriendWindow* referFriend = windows_.loadedReferFriendWindow()) {
        referFriend->hide();
    }
}

void DisplayWindow::closeEvent(QCloseEvent* event) {
    RunContained([&] { CloseWithClosingSteps(windows_, event); });
}

}  // namespace tolvenar
