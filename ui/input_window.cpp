#include "ui/input_window.h"

#include "ui/about_window.h"
#include "ui/kit/click_handler.h"
#include "ui/kit/menu_table.h"
#include "ui/kit/message_boxes.h"
#include "ui/kit/run_contained.h"
#include "ui/kit/window_chrome.h"
#include "ui/program_windows.h"
#include "ui/reading_request.h"
#include "ui/refer_friend_window.h"
#include "ui/shared_texts.h"
#include "web/links.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <array>

namespace tolvenar {

namespace {

constexpr QRgb kNavy = Rgb(0x150F53);
constexpr QRgb kPeach = Rgb(0xFFE0C0);
constexpr QRgb kExitBlue = Rgb(0x7CA5E7);

constexpr FontSpec kWindowFont{FontFace::Verdana, 8.25, false, false};
constexpr FontSpec kBold{FontFace::Verdana, 8.25, true, false};
constexpr FontSpec kBoldUnderlined{FontFace::Verdana, 8.25, true, true};
constexpr FontSpec kNineBold{FontFace::Verdana, 9, true, false};
constexpr FontSpec kNineBoldUnderlined{FontFace::Verdana, 9, true, true};
constexpr FontSpec kSansSerif{FontFace::MsSansSerif, 8.25, false, false};

constexpr WindowSpec kWindow{"frmMain", "Tolvenar v1.0", 7455,       4215,
                             kNavy,     Rgb(0xFFFFFF),   kWindowFont};

constexpr unsigned kNameLabel = kTransparent | kAutoSize;
constexpr unsigned kOffer = kCentred | kWrap;

// clang-format off
constexpr std::array<ControlSpec, 20> kControls{{
    // name            kind                      parent        text  left  top   width height font                 fore     back      flags                       cursor                        tab  accessible name
    {"Frame2",        ControlKind::FlatFrame,   nullptr,      "",    0,    0,    7455, 615,  std::nullopt,        kInherit, kNavy,  0,                          LinkCursor::None,             8},
    {"Label61",       ControlKind::Label,       "Frame2",     "",    120,  120,  7200, 465,  kNineBoldUnderlined, kPeach, kInherit, kCentred | kTransparent | kWrap, LinkCursor::HandMonochrome, -1},
    {"Label2",        ControlKind::Label,       nullptr,
     "Tolvenar tells you how the rune stones can influence your body and hand postures to help you live a more energetic life!",
                                                                         120,  720,  7215, 495,  kNineBold,           kPeach, kInherit, kCentred | kTransparent | kWrap, LinkCursor::None,         -1},
    {"fraName",       ControlKind::FlatFrame,   nullptr,      "Please Fill In The Below Details:",
                                                                         0,    1200, 7455, 2205, kBold,               kPeach, kNavy,    0,                          LinkCursor::None,             10},
    {"Frame1",        ControlKind::EtchedFrame, "fraName",    "Name", 120,  240,  7245, 1005, kBold,               kPeach, kNavy,    0,                          LinkCursor::None,             13},
    {"Label1",        ControlKind::Label,       "Frame1",     " First Name",
                                                                         1110, 240,  795,  195,  kSansSerif,          kPeach, kInherit, kNameLabel,                 LinkCursor::None,             -1},
    {"Label4",        ControlKind::Label,       "Frame1",     "Middle Name",
                                                                         3150, 240,  1095, 195,  kSansSerif,          kPeach, kInherit, kNameLabel,                 LinkCursor::None,             -1},
    {"Label5",        ControlKind::Label,       "Frame1",     " Last Name",
                                                                         5310, 240,  810,  195,  kSansSerif,          kPeach, kInherit, kNameLabel,                 LinkCursor::None,             -1},
    {"txtFirstName",  ControlKind::LineEdit,    "Frame1",     "",    600,  450,  1905, 345,  std::nullopt,        kNavy,  kPeach,   kFlat,                      LinkCursor::None,             0, "First Name"},
    {"txtMiddleName", ControlKind::LineEdit,    "Frame1",     "",    2625, 450,  1965, 345,  std::nullopt,        kNavy,  kPeach,   kFlat,                      LinkCursor::None,             1, "Middle Name"},
    {"txtLastName",   ControlKind::LineEdit,    "Frame1",     "",    4710, 450,  1935, 345,  std::nullopt,        kNavy,  kPeach,   kFlat,                      LinkCursor::None,             2, "Last Name"},
    {"fraBirthDay",   ControlKind::EtchedFrame, "fraName",    "Date Of Birth",
                                                                         120,  1440, 4005, 645,  kBold,               kPeach, kNavy,    0,                          LinkCursor::None,             11},
    {"cboMonth",      ControlKind::ComboBox,    "fraBirthDay", "",   120,  240,  1455, 315,  std::nullopt,        kNavy,  kPeach,   0,                          LinkCursor::None,             3, "Month of Birth"},
    {"cboDate",       ControlKind::ComboBox,    "fraBirthDay", "",   1800, 240,  855,  315,  std::nullopt,        kNavy,  kPeach,   0,                          LinkCursor::None,             4, "Day of Birth"},
    {"cboYear",       ControlKind::ComboBox,    "fraBirthDay", "",   2880, 240,  975,  315,  std::nullopt,        kNavy,  kPeach,   0,                          LinkCursor::None,             5, "Year of Birth"},
    {"cmdNext",       ControlKind::PushButton,  "fraName",    "Get My Tolvenar Reading",
                                                                         4200, 1530, 3165, 560,  kBold,               kInherit, kPeach, 0,                          LinkCursor::None,             6},
    {"Frame5",        ControlKind::FlatFrame,   nullptr,      "",    0,    3360, 7455, 855,  std::nullopt,        kInherit, kNavy,  0,                          LinkCursor::None,             12},
    {"lblFullBrand",  ControlKind::Label,       "Frame5",
     "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.",
                                                                         120,  160,  7185, 615,  kBoldUnderlined,     kPeach, kNavy,    kOffer,                     LinkCursor::HandColour,       -1},
    {"lblCobrand",    ControlKind::Label,       "Frame5",
     "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &&  link here. See \"Help\" for details.    Click Here for more info on co-branding.",
                                                                         120,  160,  7185, 615,  kBoldUnderlined,     kPeach, kNavy,    kOffer,                     LinkCursor::HandMonochrome,   -1},
    {"cmdExit",       ControlKind::PushButton,  nullptr,      "E&xit", 5040, 5640, 2085, 315,  std::nullopt,        kInherit, kExitBlue, 0,                       LinkCursor::None,             7},
}};

constexpr std::array<MenuSpec, 12> kMenus{{
    {"nuFile",       MenuKind::Menu,       "&File"},
    {"mnuNext",      MenuKind::Item,       "Get My Tolvenar Reading"},
    {"mnuExit",      MenuKind::Item,       "E&xit"},
    {"mnuHelp",      MenuKind::Menu,       "&Help"},
    {"mnuOnline",    MenuKind::Item,       "&Online Help"},
    {"mnuVisit",     MenuKind::Item,       "&Visit Us Online"},
    {"mnuFileSep1",  MenuKind::Separator},
    {"mnuUpdate",    MenuKind::Item,       "&Check for Software Update"},
    {"mnuFileSep2",  MenuKind::Separator},
    {"mnuAbout",     MenuKind::Item,       "&About Software"},
    {"mnuDonate",    MenuKind::BarCommand, "&Donate"},
    {"mnumakemoney", MenuKind::BarCommand, "Make Money &Online", false},
}};
// clang-format on

constexpr std::array<const char*, 3> kNameBoxes{"txtFirstName", "txtMiddleName", "txtLastName"};

const char* FocusControlName(InputFocus target) {
    switch (target) {
        case InputFocus::FirstName:
            return "txtFirstName";
        case InputFocus::LastName:
            return "txtLastName";
        case InputFocus::Day:
            return "cboDate";
        case InputFocus::Month:
            return "cboMonth";
        case InputFocus::Year:
            return "cboYear";
        case InputFocus::None:
            break;
    }
    return nullptr;
}

// Keys that type no character: moving the focus, and Alt combinations, which choose menus.
bool TypesNoCharacter(const QKeyEvent* key) {
    if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        key->key() == Qt::Key_Delete) {
        return true;
    }
    const Qt::KeyboardModifiers chord = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    return chord == Qt::AltModifier;
}

// The characters a key types. Ctrl with a letter types its control character (Ctrl+V is 22),
// whatever text the platform attached to the event.
QString TypedCharacters(const QKeyEvent* key) {
    const Qt::KeyboardModifiers chord = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (chord == Qt::ControlModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
        return QString(QChar(static_cast<char16_t>(key->key() - Qt::Key_A + 1)));
    }
    return key->text();
}

// What a name box keeps of a typed or composed text, and whether any character was refused.
struct FilteredName {
    QString accepted;
    bool refused = false;
};

FilteredName FilterName(const QString& typed) {
    FilteredName out;
    for (QChar character : typed) {
        const auto code = static_cast<std::int16_t>(character.unicode());
        if (const std::optional<std::int16_t> let = FilterNameKey(code)) {
            out.accepted += QChar(static_cast<char16_t>(*let));
        } else {
            out.refused = true;
        }
    }
    return out;
}

void ShowRefusal() {
    RunContained([] {
        ShowInformation(QString::fromUtf8(kOnlyAlphabetMessage.data(),
                                          static_cast<qsizetype>(kOnlyAlphabetMessage.size())));
    });
}

}  // namespace

InputWindow::InputWindow(ProgramWindows& windows, QWidget* parent)
    : QMainWindow(parent), windows_(windows) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    ApplyWindowSpec(this, client, kWindow, WindowRole::TopLevel);
    BuildControls(client, kWindow.font, kControls, controls_);
    SetCaption(controls_.widget(QStringLiteral("Label61")), DiscussionBoardInvitation());
    menu_ = BuildMenuBar(menuBar(), kMenus);
    connectCommands();
    for (const char* name : kNameBoxes) {
        controls_.widget(QString::fromLatin1(name))->installEventFilter(this);
    }
    loadLists();
    controls_.widget(QStringLiteral("txtFirstName"))->setFocus();
    CentreOnScreen(this);
}

void InputWindow::loadLists() {
    auto* day = controls_.get<QComboBox>(QStringLiteral("cboDate"));
    auto* month = controls_.get<QComboBox>(QStringLiteral("cboMonth"));
    auto* year = controls_.get<QComboBox>(QStringLiteral("cboYear"));
    RunContained([&] {
        for (std::string_view entry : kDayListEntries) {
            day->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
        }
    });
    RunContained([&] {
        for (std::string_view entry : kMonthListEntries) {
            month->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
        }
    });
    RunContained([&] {
        for (std::int32_t entry = kFirstListYear; entry <= kLastListYear; ++entry) {
            year->addItem(QString::number(entry));
        }
    });
    RunContained([&] { day->setCurrentIndex(0); });
    RunContained([&] { month->setCurrentIndex(0); });
    RunContained([&] { year->setCurrentIndex(0); });
}

void InputWindow::connectCommands() {
    auto contained = [](void (*step)()) { return [step] { RunContained(step); }; };
    auto* next = controls_.get<QPushButton>(QStringLiteral("cmdNext"));
    auto* exit = controls_.get<QPushButton>(QStringLiteral("cmdExit"));
    auto request = [this] { RunContained([this] { RequestReading(windows_); }); };
    auto closeWindow = [this] { RunContained([this] { close(); }); };
    connect(next, &QPushButton::clicked, this, request);
    connect(menu_.value(QStringLiteral("mnuNext")), &QAction::triggered, this, request);
    connect(exit, &QPushButton::clicked, this, closeWindow);
    connect(menu_.value(QStringLiteral("mnuExit")), &QAction::triggered, this, closeWindow);

    OnClick(controls_.widget(QStringLiteral("Label2")), contained(OpenFullBrandingPage));
    OnClick(controls_.widget(QStringLiteral("Label61")), contained(OpenHomeSite));
    OnClick(controls_.widget(QStringLiteral("lblCobrand")), contained(OpenCoBrandingPage));
    OnClick(controls_.widget(QStringLiteral("lblFullBrand")), contained(OpenFullBrandingPage));

    const std::array<std::pair<const char*, void (*)()>, 5> links{{
        {"mnuOnline", OpenOnlineHelpPage},
        {"mnuVisit", OpenHomeSite},
        {"mnuUpdate", OpenDownloadPage},
        {"mnuDonate", OpenDonationPage},
        {"mnumakemoney", OpenFullBrandingPage},
    }};
    for (const auto& [name, open] : links) {
        connect(menu_.value(QString::fromLatin1(name)), &QAction::triggered, this, contained(open));
    }
    connect(menu_.value(QStringLiteral("mnuAbout")), &QAction::triggered, this,
            [this] { RunContained([this] { ShowAbout(this); }); });
}

BirthDetails InputWindow::readBirthDetails() const {
    BirthDetails details;
    RunContained([&] {
        details.FirstName =
            controls_.get<QLineEdit>(QStringLiteral("txtFirstName"))->text().toStdString();
    });
    RunContained([&] {
        details.MiddleName =
            controls_.get<QLineEdit>(QStringLiteral("txtMiddleName"))->text().toStdString();
    });
    RunContained([&] {
        details.LastName =
            controls_.get<QLineEdit>(QStringLiteral("txtLastName"))->text().toStdString();
    });
    RunContained([&] {
        details.MonthIndex = static_cast<std::int16_t>(
            controls_.get<QComboBox>(QStringLiteral("cboMonth"))->currentIndex());
    });
    RunContained([&] {
        details.DayIndex = static_cast<std::int16_t>(
            controls_.get<QComboBox>(QStringLiteral("cboDate"))->currentIndex());
    });
    RunContained([&] {
        const auto* year = controls_.get<QComboBox>(QStringLiteral("cboYear"));
        details.Year = year->currentIndex() < 0 ? 0 : year->currentText().toInt();
    });
    return details;
}

void InputWindow::focusControl(InputFocus target) {
    const char* name = FocusControlName(target);
    if (QWidget* control = name ? controls_.widget(QString::fromLatin1(name)) : nullptr) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void InputWindow::closeEvent(QCloseEvent* event) {
    RunContained([this] { RunClosingSteps(windows_); });
    event->accept();
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!TypesNoCharacter(key)) {
            return filterTypedName(watched, TypedCharacters(key));
        }
    } else if (event->type() == QEvent::InputMethod) {
        // Text composed by the input method (a dead key, a compose sequence) passes the same
        // filter; the event goes on with only the accepted characters committed.
        auto* composed = static_cast<QInputMethodEvent*>(event);
        if (!composed->commitString().isEmpty()) {
            const FilteredName filtered = FilterName(composed->commitString());
            if (filtered.refused) {
                ShowRefusal();
            }
            composed->setCommitString(filtered.accepted, composed->replacementStart(),
                                      composed->replacementLength());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Every typed character passes FilterNameKey: a refused one is dropped and shows the message
// once; a changed one (lower case) is inserted as returned. True when the key event is consumed.
bool InputWindow::filterTypedName(QObject* box, const QString& typed) {
    const FilteredName filtered = FilterName(typed);
    if (filtered.refused) {
        ShowRefusal();
    }
    if (filtered.accepted == typed) {
        return false;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(box); edit && !filtered.accepted.isEmpty()) {
        RunContained([&] { edit->insert(filtered.accepted); });
    }
    return true;
}

}  // namespace tolvenar
