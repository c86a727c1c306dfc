#include "ui/about_window.h"

#include "assets/fixed_pictures.h"
#include "ui/kit/click_handler.h"
#include "ui/kit/run_contained.h"
#include "ui/kit/window_chrome.h"
#include "web/links.h"

#include <QPushButton>

#include <array>

namespace tolvenar {

namespace {

constexpr QRgb kNavy = Rgb(0x150F53);
constexpr QRgb kPeach = Rgb(0xFFE0C0);

constexpr FontSpec kWindowFont{FontFace::MsSansSerif, 8.25, false, false};
constexpr FontSpec kPlain{FontFace::Verdana, 8.25, false, false};
constexpr FontSpec kBold{FontFace::Verdana, 8.25, true, false};
constexpr FontSpec kLink{FontFace::Verdana, 8.25, true, true};
constexpr FontSpec kTitle{FontFace::Verdana, 9.75, true, false};

constexpr WindowSpec kWindow{"frmAbout", "Tolvenar v1.0", 6825, 3870, kNavy, kPeach, kWindowFont};

constexpr unsigned kLinkFlags = kTransparent | kAutoSize;

// clang-format off
constexpr std::array<ControlSpec, 8> kControls{{
    // name          kind                     parent   text  left  top   width height font    fore    back      flags                   cursor                   tab
    {"Picture1",    ControlKind::PictureBox, nullptr, "",   120,  120,  480,  480,  std::nullopt, kInherit, kInherit, kAutoSize,        LinkCursor::None,        6, "Tolvenar"},
    {"Label2",      ControlKind::Label,      nullptr, "Tolvenar v1.0",
                                                             840,  240,  2085, 240,  kTitle, kPeach, kInherit, kTransparent | kAutoSize, LinkCursor::None,      -1},
    {"Label1",      ControlKind::Label,      nullptr,
     "Tolvenar gives you the association between zodiac signs, rune stones and corresponding yoga postures. "
     "These postures make use of the shapes of the rune stones to help you energize yourself better. "
     "The goal of Tolvenar is to help you achieve the perfect balance between the mental, physical and "
     "emotional abilities of your personality. Copyright Orlenta Softwares.",
                                                             240,  720,  6375, 1155, kPlain, kPeach, kInherit, kTransparent | kWrap, LinkCursor::None,        -1},
    {"lblHomePage", ControlKind::Label,      nullptr, "",   2040, 2040, 4650, 195,  kLink,  kPeach, kInherit, kLinkFlags,             LinkCursor::HandColour,  -1},
    {"Label3",      ControlKind::Label,      nullptr,
     "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.",
                                                             360,  2280, 6255, 615,  kBold,  kPeach, kInherit, kTransparent | kWrap, LinkCursor::None,        -1},
    {"lblCoBrand",  ControlKind::Label,      nullptr, "Click here for more details.",
                                                             4080, 2880, 2670, 195,  kLink,  kPeach, kInherit, kLinkFlags,             LinkCursor::HandColour,  -1},
    {"Line1",       ControlKind::Line,       nullptr, "",   -60,  3240, 6900, 30,   std::nullopt, kPeach, kInherit, 0,                  LinkCursor::None,        -1},
    {"cmdOK",       ControlKind::PushButton, nullptr, "&OK", 5400, 3360, 1260, 345,  kBold,  kInherit, kPeach, 0,                      LinkCursor::None,        0},
}};
// clang-format on

}  // namespace

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    ApplyWindowSpec(this, this, kWindow, WindowRole::Dialog);
    BuildControls(this, kWindow.font, kControls, controls_);
    SetCaption(controls_.widget(QStringLiteral("lblHomePage")),
               QStringLiteral("Visit our home page at %1").arg(MainSiteHost()));
    RunContained(
        [this] { SetPicture(controls_.widget(QStringLiteral("Picture1")), WindowIconPicture()); });

    auto* ok = controls_.get<QPushButton>(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { RunContained([this] { accept(); }); });
    OnClick(controls_.widget(QStringLiteral("lblHomePage")), [] { RunContained(OpenHomeSite); });
    OnClick(controls_.widget(QStringLiteral("lblCoBrand")),
            [] { RunContained(OpenFullBrandingPage); });
    CentreOnScreen(this);
}

void ShowAbout(QWidget* owner) {
    AboutWindow about(owner);
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
}

}  // namespace tolvenar
