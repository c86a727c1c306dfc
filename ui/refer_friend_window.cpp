#include "ui/refer_friend_window.h"

#include "assets/fixed_pictures.h"
#include "ui/end_program.h"
#include "ui/kit/click_handler.h"
#include "ui/kit/form_setup.h"
#include "ui/kit/message_boxes.h"
#include "ui/kit/run_contained.h"
#include "ui/kit/self_sizing.h"
#include "ui/kit/window_chrome.h"
#include "ui/random_number.h"
#include "ui/referral_submission.h"
#include "ui/shared_texts.h"
#include "ui_refer_friend_window.h"
#include "web/links.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <string_view>

namespace tolvenar {

namespace {

// "%1" stands for the host of the maker's community site.
constexpr std::array<std::string_view, kSupportMessageCount> kSupportMessages = {
    "Programs like this one can only be made and kept up with your support. The best support "
    "is to visit %1 regularly and take part in its discussions and other activities.",
    "Please visit %1 regularly and support it by taking part in its discussions and "
    "activities. Without such regular visits our programs cannot be supported and maintained.",
    "%1 is a free online discussion forum on esoteric subjects. Please visit it regularly to "
    "help us develop and maintain this program.",
    "%1 needs your help! Regular visits and taking part in its discussions and activities "
    "help us maintain this program and develop more programs for you.",
};

// The message box starts with its placeholder and a line break (CR LF).
constexpr QLatin1String kLineBreak("\r\n");

QString WithHost(const QString& text) {
    return text.contains(QLatin1String("%1")) ? text.arg(MainSiteHost()) : text;
}

// The logical text of a box. A multi-line box holds its line breaks as CR LF, as the form's
// rules expect ("Your Message" + CR LF); QPlainTextEdit keeps only LF, so CR is put back here.
QString BoxText(const QWidget* box) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) {
        return edit->text();
    }
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(box)) {
        return edit->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    return {};
}

void SetBoxText(QWidget* box, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        edit->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
}

// Focus moving to another application or to a context menu is not a move inside the form.
bool IsFormFocusMove(const QEvent* event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A self-sizing one-line caption that would cross its container's border is narrowed just
// enough to stay readable inside.
void NarrowToFit(QLabel* label) {
    constexpr int kBorder = 3;
    const int room = label->parentWidget()->width() - kBorder - label->x();
    QFont font = label->font();
    for (int stretch = 98; stretch >= 80 && label->width() > room; stretch -= 2) {
        font.setStretch(stretch);
        label->setFont(font);
        label->adjustSize();
    }
}

}  // namespace

QString SupportMessage(int number) {
    const auto index = static_cast<std::size_t>(std::clamp(number, 0, kSupportMessageCount - 1));
    const std::string_view text = kSupportMessages[index];
    return WithHost(QString::fromUtf8(QByteArrayView(text)));
}

ReferFriendWindow::ReferFriendWindow(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::ReferFriendWindow>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The message is drawn once, at load, and kept for every later showing.
    SeedRandomFromClock();
    supportMessage_ = static_cast<int>(NextRandom() * static_cast<float>(kSupportMessageCount));
    // Kept above the other windows, as the topmost window of the platform.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    buildForm();
}

ReferFriendWindow::~ReferFriendWindow() = default;

void ReferFriendWindow::buildForm() {
    SetUpForm(*ui_, this);
    FinishSetup(this, WindowRole::TopLevel);
    setWindowTitle(ProgramTitle());
    SetCaption(ui_->Label1, ProgramTitle());
    // The texts that name the community site carry "%1" for its host.
    // Check1: the toggle that opens the community site.
    ui_->Check1->setText(WithHost(ui_->Check1->text()));
    SetCaption(ui_->Label3, WithHost(ui_->Label3->text()));
    SetCaption(ui_->Label2, SupportMessage(supportMessage_));  // Label2: the support message
    for (QLabel* label : {ui_->Label1, ui_->lblGoToHome}) {
        NarrowToFit(label);
    }
    SetPicture(ui_->Picture1, WindowIconPicture());

    boxes_[0] = {ui_->txtName, kNamePlaceholder};
    boxes_[1] = {ui_->txtEmail, kEmailPlaceholder};
    boxes_[2] = {ui_->txtMessage, kMessagePlaceholder};
    boxes_[3] = {ui_->txtFriendName, kFriendNamePlaceholder};
    boxes_[4] = {ui_->txtFriendEmail, kFriendEmailPlaceholder};
    for (const PlaceholderBox& entry : boxes_) {
        // Each box starts with its placeholder; the message box with a line break after it.
        SetBoxText(entry.Box, entry.Box == ui_->txtMessage ? entry.Placeholder + kLineBreak
                                                           : entry.Placeholder);
        entry.Box->installEventFilter(this);
    }

    // Every connection and click handler of the window, each contained.
    OnClick(ui_->lblGoToHome, Contained(OpenSoftwareCataloguePage));
    connect(ui_->cmdSubmit, &QPushButton::clicked, this, Contained([this] { submitReferral(); }));
    connect(ui_->cmdClose, &QPushButton::clicked, this, Contained(EndProgram));
    connect(ui_->Check1, &QPushButton::toggled, this,
            Contained([this](bool ticked) { visitHomeSite(ticked); }));
    // Placed now that its size is known; placed again with its frame when first shown.
    CentreOnScreen(this);
}

void ReferFriendWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame is known only once the window is shown: centre again with it the first time.
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(this);
    }
}

void ReferFriendWindow::closeEvent(QCloseEvent* event) {
    // Closing this window by any means ends the program.
    event->accept();
    RunContained(EndProgram);
}

void ReferFriendWindow::submitReferral() {
    SubmitReferral(MakeReferralRequest(BoxText(boxes_[0].Box), BoxText(boxes_[1].Box),
                                       BoxText(boxes_[2].Box), BoxText(boxes_[3].Box),
                                       BoxText(boxes_[4].Box)));
}

void ReferFriendWindow::visitHomeSite(bool ticked) {
    if (!ticked) {
        return;
    }
    ui_->Check1->setChecked(false);
    OpenHomeSite();
}

const ReferFriendWindow::PlaceholderBox* ReferFriendWindow::placeholderBoxOf(
    const QObject* watched) const {
    for (const PlaceholderBox& entry : boxes_) {
        if (entry.Box == watched) {
            return &entry;
        }
    }
    return nullptr;
}

bool ReferFriendWindow::isEmailBox(const QObject* watched) const {
    return watched == ui_->txtEmail || watched == ui_->txtFriendEmail;
}

bool ReferFriendWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool consumed = RunContained([&] { return filterBoxEvent(watched, event); }, false);
    return consumed || QWidget::eventFilter(watched, event);
}

// The boxes' placeholders come and go with the focus, and the e-mail boxes refuse a typed
// space. True when the event is consumed.
bool ReferFriendWindow::filterBoxEvent(QObject* watched, QEvent* event) {
    const PlaceholderBox* entry = placeholderBoxOf(watched);
    if (!entry) {
        return false;
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            if (IsFormFocusMove(event) && TrimSpaces(BoxText(entry->Box)) == entry->Placeholder) {
                SetBoxText(entry->Box, QString());
            }
            break;
        case QEvent::FocusOut:
            if (IsFormFocusMove(event) && TrimSpaces(BoxText(entry->Box)).isEmpty()) {
                SetBoxText(entry->Box, entry->Placeholder);
            }
            break;
        case QEvent::KeyPress:
            // A typed space is refused in the e-mail boxes; a pasted one is not a key press.
            if (isEmailBox(watched) &&
                static_cast<const QKeyEvent*>(event)->text() == QLatin1String(" ")) {
                ShowError(QStringLiteral("Email Address Cannot Contain Space"));
                entry->Box->setFocus(Qt::OtherFocusReason);
                return true;
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace tolvenar
