#include "ui/refer_friend_window.h"

#include "assets/fixed_pictures.h"
#include "ui/end_program.h"
#include "ui/kit/click_handler.h"
#include "ui/kit/control_table.h"
#include "ui/kit/message_boxes.h"
#include "ui/kit/window_chrome.h"
#include "ui/random_number.h"
#include "ui/referral_submission.h"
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

constexpr char kAppeal[] =
    "Our programs live on your visits. Please visit %1 regularly and take part in its "
    "discussion board. Every visit helps us keep this program going.";

constexpr char kInvitation[] = "Visit %1 now!";

constexpr char kPromotion[] =
    "Orlenta Softwares makes astrology, psychic, tarot, numerology and occult programs. Each "
    "one is simple to use, full of information and gives you its answers in a moment.\n\n"
    "Download them all from %1, enjoy them yourself and share them with your friends and "
    "family. New programs are added regularly, so come back often!";

// The message box starts with its placeholder and a line break (CR LF).
constexpr char kMessageInitial[] = "Your Message\r\n";

constexpr FontSpec kWindowFont{FontFace::MsSansSerif, 8.25, false, false};
constexpr FontSpec kFrameFont{FontFace::Verdana, 9.75, true, false};
constexpr QRgb kFrameBackground = Rgb(0x000080);
constexpr QRgb kWhite = Rgb(0xFFFFFF);

constexpr WindowSpec kWindow{"frmNagScreen2", "Tolvenar v1.0", 11115,      4725,
                             Rgb(0xFFFFFF),   Rgb(0x000000),   kWindowFont};

// clang-format off
const ControlSpec kControls[] = {
    {"Picture1", ControlKind::PictureBox, nullptr, "", 360, 120, 540, 540,
     std::nullopt, kInherit, kInherit, 0, LinkCursor::None, 2, "Tolvenar"},
    {"Label1", ControlKind::Label, nullptr, "Tolvenar v1.0", 1080, 240, 3165, 435,
     FontSpec{FontFace::MsSansSerif, 18}, kInherit, kInherit, kTransparent | kAutoSize},
    {"Label2", ControlKind::Label, nullptr, kAppeal, 120, 840, 6975, 1095,
     FontSpec{FontFace::Verdana, 9.75, true}, kInherit, kInherit, kTransparent | kWrap},
    {"Check1", ControlKind::CheckButton, nullptr, kInvitation, 30, 2040, 7185, 555,
     FontSpec{FontFace::Verdana, 14.25}, Rgb(0x0000C0), kInherit, 0, LinkCursor::HandColour, 1},
    {"cmdClose", ControlKind::PushButton, nullptr, "E&xit", 6000, 2760, 1245, 375,
     std::nullopt, kInherit, kInherit, 0, LinkCursor::None, 0},
    {"Frame2", ControlKind::EtchedFrame, nullptr, "Refer A Friend", 120, 3240, 7065, 1455,
     kFrameFont, kWhite, kFrameBackground, 0, LinkCursor::None, 8},
    {"txtName", ControlKind::LineEdit, "Frame2", "Your Name", 85, 360, 3375, 285,
     std::nullopt, kInherit, kInherit, kFlat, LinkCursor::None, 9, "Your Name"},
    {"txtEmail", ControlKind::LineEdit, "Frame2", "Your Email Address", 3600, 360, 3375, 285,
     std::nullopt, kInherit, kInherit, kFlat, LinkCursor::None, 11, "Your Email Address"},
    {"txtFriendName", ControlKind::LineEdit, "Frame2", "Friend's Name", 85, 720, 3375, 285,
     std::nullopt, kInherit, kInherit, kFlat, LinkCursor::None, 13, "Friend's Name"},
    {"txtFriendEmail", ControlKind::LineEdit, "Frame2", "Friend's Email Address",
     3600, 720, 3375, 285, std::nullopt, kInherit, kInherit, kFlat, LinkCursor::None, 12,
     "Friend's Email Address"},
    {"cmdSubmit", ControlKind::PushButton, "Frame2", "Refer A Friend &Now", 1920, 1080, 3375, 285,
     FontSpec{FontFace::Verdana, 8.25, true}, kInherit, kInherit, 0, LinkCursor::None, 10},
    // Below the frame's visible part: never seen, but still reached by Tab.
    {"txtMessage", ControlKind::MultiLineEdit, "Frame2", kMessageInitial, 4800, 3600, 1815, 495,
     std::nullopt, kInherit, kInherit, kFlat | kVerticalScrollBar, LinkCursor::None, 14,
     "Your Message"},
    {"Frame6", ControlKind::EtchedFrame, nullptr, "Download Orlenta Softwares",
     7320, 120, 3735, 4575, kFrameFont, kWhite, kFrameBackground, 0, LinkCursor::None, 15},
    {"Label3", ControlKind::Label, "Frame6", kPromotion, 120, 360, 3495, 3855,
     FontSpec{FontFace::Verdana, 9}, kWhite, kInherit, kTransparent | kWrap},
    {"lblGoToHome", ControlKind::Label, "Frame6", "Click Here To Visit Orlenta Softwares",
     75, 4250, 3585, 210, FontSpec{FontFace::Verdana, 9, true, true}, Rgb(0xFFFF00), kInherit,
     kTransparent | kAutoSize, LinkCursor::HandColour},
};
// clang-format on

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

// The installed faces run a little wider than the originals: a self-sizing one-line caption
// that would cross its container's border is narrowed just enough to stay readable inside.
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
    return WithHost(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

ReferFriendWindow::ReferFriendWindow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    ApplyWindowSpec(this, this, kWindow, WindowRole::TopLevel);
    load();
}

void ReferFriendWindow::setVisible(bool visible) {
    if (visible) {
        makeControls();
    }
    QWidget::setVisible(visible);
}

void ReferFriendWindow::makeControls() {
    if (!built_) {
        built_ = true;
        buildForm();
    }
}

void ReferFriendWindow::buildForm() {
    BuiltControls controls;
    BuildControls(this, kWindow.font, kControls, controls);
    // The texts that name the community site carry "%1" for its host.
    for (const ControlSpec& spec : kControls) {
        const QString text = QString::fromUtf8(spec.text);
        if (!text.contains(QLatin1String("%1"))) {
            continue;
        }
        QWidget* widget = controls.widget(QString::fromUtf8(spec.name));
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setText(WithHost(text));
        } else {
            SetCaption(widget, WithHost(text));
        }
    }
    SetCaption(controls.widget(QStringLiteral("Label2")), SupportMessage(supportMessage_));
    for (const char* name : {"Label1", "lblGoToHome"}) {
        NarrowToFit(controls.get<QLabel>(QString::fromLatin1(name)));
    }
    SetPicture(controls.widget(QStringLiteral("Picture1")), WindowIconPicture());

    boxes_[0] = {controls.widget(QStringLiteral("txtName")), kNamePlaceholder};
    boxes_[1] = {controls.widget(QStringLiteral("txtEmail")), kEmailPlaceholder};
    boxes_[2] = {controls.widget(QStringLiteral("txtMessage")), kMessagePlaceholder};
    boxes_[3] = {controls.widget(QStringLiteral("txtFriendName")), kFriendNamePlaceholder};
    boxes_[4] = {controls.widget(QStringLiteral("txtFriendEmail")), kFriendEmailPlaceholder};
    for (const PlaceholderBox& entry : boxes_) {
        entry.box->installEventFilter(this);
    }
    txtEmail_ = boxes_[1].box;
    txtFriendEmail_ = boxes_[4].box;
    // Tab leaves the message box like any other box instead of typing a tab.
    controls.get<QPlainTextEdit>(QStringLiteral("txtMessage"))->setTabChangesFocus(true);

    OnClick(controls.widget(QStringLiteral("lblGoToHome")), [] { OpenSoftwareCataloguePage(); });
    connect(controls.get<QPushButton>(QStringLiteral("cmdSubmit")), &QPushButton::clicked, this,
            &ReferFriendWindow::submitReferral);
    connect(controls.get<QPushButton>(QStringLiteral("cmdClose")), &QPushButton::clicked, this,
            [] { EndProgram(); });
    connect(controls.get<QPushButton>(QStringLiteral("Check1")), &QPushButton::toggled, this,
            &ReferFriendWindow::visitHomeSite);
}

void ReferFriendWindow::load() {
    // The message is drawn now, at load, and kept for every later showing.
    SeedRandomFromClock();
    supportMessage_ = static_cast<int>(NextRandom() * static_cast<float>(kSupportMessageCount));
    // Kept above the other windows, as the topmost window of the platform.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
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
    EndProgram();
}

void ReferFriendWindow::submitReferral() {
    SubmitReferral(MakeReferralRequest(BoxText(boxes_[0].box), BoxText(boxes_[1].box),
                                       BoxText(boxes_[2].box), BoxText(boxes_[3].box),
                                       BoxText(boxes_[4].box)));
}

void ReferFriendWindow::visitHomeSite(bool ticked) {
    if (!ticked) {
        return;
    }
    findChild<QPushButton*>(QStringLiteral("Check1"))->setChecked(false);
    OpenHomeSite();
}

const ReferFriendWindow::PlaceholderBox* ReferFriendWindow::placeholderBoxOf(
    const QObject* watched) const {
    for (const PlaceholderBox& entry : boxes_) {
        if (entry.box == watched) {
            return &entry;
        }
    }
    return nullptr;
}

bool ReferFriendWindow::isEmailBox(const QObject* watched) const {
    return watched == txtEmail_ || watched == txtFriendEmail_;
}

bool ReferFriendWindow::eventFilter(QObject* watched, QEvent* event) {
    const PlaceholderBox* entry = placeholderBoxOf(watched);
    if (!entry) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            if (IsFormFocusMove(event) && TrimSpaces(BoxText(entry->box)) == entry->placeholder) {
                SetBoxText(entry->box, QString());
            }
            break;
        case QEvent::FocusOut:
            if (IsFormFocusMove(event) && TrimSpaces(BoxText(entry->box)).isEmpty()) {
                SetBoxText(entry->box, entry->placeholder);
            }
            break;
        case QEvent::KeyPress:
            // A typed space is refused in the e-mail boxes; a pasted one is not a key press.
            if (isEmailBox(watched) &&
                static_cast<const QKeyEvent*>(event)->text() == QLatin1String(" ")) {
                ShowError(QStringLiteral("Email Address Cannot Contain Space"));
                entry->box->setFocus(Qt::OtherFocusReason);
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tolvenar
