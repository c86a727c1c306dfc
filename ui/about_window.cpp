#include "ui/about_window.h"

#include "assets/fixed_pictures.h"
#include "ui/kit/click_handler.h"
#include "ui/kit/form_setup.h"
#include "ui/kit/run_contained.h"
#include "ui/kit/self_sizing.h"
#include "ui/kit/window_chrome.h"
#include "ui/shared_texts.h"
#include "ui_about_window.h"
#include "web/links.h"

#include <QPushButton>

namespace tolvenar {

AboutWindow::AboutWindow(QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::AboutWindow>()) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetUpForm(*ui_, this);
    FinishSetup(this, WindowRole::Dialog);
    setWindowTitle(ProgramTitle());
    SetCaption(ui_->Label2, ProgramTitle());  // Label2: the window's heading
    SetCaption(ui_->lblHomePage, QStringLiteral("Visit our home page at %1").arg(MainSiteHost()));
    SetPicture(ui_->Picture1, WindowIconPicture());

    ui_->cmdOK->setFocus();
    // Every connection and click handler of the window, each contained.
    connect(ui_->cmdOK, &QPushButton::clicked, this, Contained([this] { accept(); }));
    OnClick(ui_->lblHomePage, Contained(OpenHomeSite));
    OnClick(ui_->lblCoBrand, Contained(OpenFullBrandingPage));
    CentreOnScreen(this);
}

AboutWindow::~AboutWindow() = default;

void ShowAbout(QWidget* owner) {
    AboutWindow about(owner);
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
}

}  // namespace tolvenar
