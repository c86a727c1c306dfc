#include "ui/display_window.h"

#include "assets/default_pictures.h"
#include "assets/fixed_pictures.h"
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
#include "web/links.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string_view>

namespace tolvenar {

DisplayWindow::DisplayWindow(ProgramWindows& windows, QWidget* parent)
    : QMainWindow(parent), windows_(windows) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui_.setupUi(this);
    FinishSetup(this, WindowRole::TopLevel);
    setWindowTitle(ProgramTitle());
    setWindowIcon(WindowIcon());

    AnchorPageFrame(ui_.SSTab1, ui_.SSTab1Page0, ui_.Frame4);
    AnchorPageFrame(ui_.SSTab1, ui_.SSTab1Page1, ui_.Frame3);
    AnchorPageFrame(ui_.SSTab1, ui_.SSTab1Page2, ui_.Frame1);
    showDefaultPictures();
    // The container takes its focus place between cmdBack and the first reading box. Said
    // here, not in the .ui's tab stops: its pages hold the reading boxes, and Qt orders a
    // container with its descendants, which would move the boxes behind it.
    QWidget::setTabOrder(ui_.cmdBack, ui_.SSTab1);

    for (QPlainTextEdit* box :
         {ui_.txtSunSignPositiveTraits, ui_.txtSunSignNegativeTraits, ui_.txtAboutRuneStone,
          ui_.txtAssociateMoreAboutRuneStone, ui_.txtBodyPosition, ui_.txtHandPosition}) {
        clipboardGuard_.guard(box);
    }
    connectCommands();
    CentreOnScreen(this);
}

void DisplayWindow::showDefaultPictures() {
    for (QLabel* box : {ui_.picSunSign, ui_.picStone, ui_.picStonewithplanet, ui_.picM, ui_.picH}) {
        // The assets name each default picture by the object name of its box.
        const QByteArray name = box->objectName().toUtf8();
        for (const DefaultPicture& picture : kDefaultPictures) {
            if (picture.PictureBox != std::string_view(name.constData(), name.size())) {
                continue;
            }
            // A reading written at once replaces these before the window shows: read only then.
            const int entry = picture.List->entryOf(picture.Key);
            RunContained([&] {
                SetPictureWhenShown(box, picture.List->pictureSize(entry),
                                    [&picture] { return DefaultPictureOf(picture.PictureBox); });
            });
        }
    }
}

void DisplayWindow::connectCommands() {
    connect(ui_.cmdBack, &QPushButton::clicked, this, [this] { goBack(); });
    connect(ui_.mnuBack, &QAction::triggered, this, [this] { goBack(); });
    ConnectSharedCommands(
        this, {ui_.mnuExit, ui_.mnuOnline, ui_.mnuVisit, ui_.mnuUpdate, ui_.mnuDonate,
               ui_.mnumakemoney, ui_.mnuAbout, ui_.Label61, ui_.lblCobrand, ui_.lblFullBrand});
    // The rune stone page's "Keywords" caption (Label19) and "About Your Rune Stone" caption
    // (Label14) open the co-branding and full-branding offers when clicked.
    OnClick(ui_.Label19, [] { RunContained(OpenCoBrandingPage); });
    OnClick(ui_.Label14, [] { RunContained(OpenFullBrandingPage); });
}

void DisplayWindow::goBack() {
    RunContained([this] { windows_.inputWindow().show(); });
    RunContained([this] { close(); });
    RunContained([this] { windows_.referFriendWindow().hide(); });
}

void DisplayWindow::closeEvent(QCloseEvent* event) {
    CloseWithClosingSteps(windows_, event);
}

}  // namespace tolvenar
