#include "ui/display_layout.h"

#include "ui/shared_texts.h"

namespace tolvenar::display_layout {

namespace {

constexpr QRgb kWhite = Rgb(0xFFFFFF);
constexpr QRgb kMaroon = Rgb(0x692C39);
constexpr QRgb kGreen = Rgb(0x008000);
constexpr QRgb kRed = Rgb(0xFF0000);

constexpr FontSpec kBold{FontFace::Verdana, 8.25, true, false};
constexpr FontSpec kBoldUnderlined{FontFace::Verdana, 8.25, true, true};
constexpr FontSpec kUnderlined{FontFace::Verdana, 8.25, false, true};
constexpr FontSpec kHeading{FontFace::Verdana, 9.75, true, true};

// Every value label shows this caption until a reading is written into it.
constexpr const char* kPlaceholder = "lblSunSign";

// Field-label style: bold underlined, transparent, sized to its caption.
ControlSpec FieldLabel(const char* name, const char* frame, const char* caption, int left, int top,
                       QRgb colour) {
    return {
        name,     ControlKind::Label,      frame, caption, left, top, 0, 0, kBoldUnderlined, colour,
        kInherit, kTransparent | kAutoSize};
}

// Value style: bold, transparent, grows to the right with its text and never wraps.
ControlSpec ValueLabel(const char* name, const char* frame, int left, int top, QRgb colour,
                       FontSpec font = kBold, int width = 1020, int height = 195) {
    return {name,     ControlKind::Label,
            frame,    kPlaceholder,
            left,     top,
            width,    height,
            font,     colour,
            kInherit, kTransparent | kAutoSize};
}

// `heading`: the caption of the box's field label, which a screen reader says for the box.
ControlSpec ReadingBox(const char* name, const char* frame, int left, int top, int width,
                       int height, QRgb text, QRgb background, unsigned flags, int tabIndex,
                       const char* heading) {
    return {name,
            ControlKind::ReadingTextBox,
            frame,
            "",
            left,
            top,
            width,
            height,
            std::nullopt,
            text,
            background,
            flags,
            LinkCursor::None,
            tabIndex,
            heading};
}

// `description`: what a screen reader says for the picture until a reading names it.
ControlSpec Picture(const char* name, const char* frame, int left, int top, int width, int height,
                    unsigned flags, int tabIndex, const char* description) {
    return {name,
            ControlKind::PictureBox,
            frame,
            "",
            left,
            top,
            width,
            height,
            std::nullopt,
            kInherit,
            kInherit,
            flags,
            LinkCursor::None,
            tabIndex,
            description};
}

// The page frames: flat single-line border, no caption, filling the page.
ControlSpec PageFrame(const char* name, const char* page, QRgb background) {
    return {name, ControlKind::FlatFrame, page,     "",        120, 360, 11160,
            6975, std::nullopt,           kInherit, background};
}

// clang-format off
const ControlSpec kControls[] = {
    // Top level and the bottom frame.
    {"Label61", ControlKind::Label, nullptr, "", 0, 120, 11280, 225, kUnderlined, kRed, kInherit,
     kTransparent | kCentred, LinkCursor::HandMonochrome},
    {"Frame5", ControlKind::EtchedFrame, nullptr, "", 0, 7800, 11400, 675, std::nullopt, kInherit,
     kWhite, 0, LinkCursor::None, 0},
    // Background "system scroll bar": the style's own button colour.
    {"cmdBack", ControlKind::PushButton, "Frame5", "&Back", 9960, 188, 1215, 375, kBold, kInherit,
     kInherit, 0, LinkCursor::None, 1},
    {"lblFullBrand", ControlKind::Label, "Frame5", kFullBrandOffer, 120, 135, 9465, 480,
     kBoldUnderlined, kRed, kWhite, kWrap, LinkCursor::HandColour},
    {"lblCobrand", ControlKind::Label, "Frame5", kCoBrandOffer, 120, 120, 9585, 480,
     kBoldUnderlined, kRed, kWhite, kWrap, LinkCursor::HandMonochrome},

    // Page 0, "Sun Sign Profile".
    PageFrame("Frame4", "SSTab1Page0", kMaroon),
    FieldLabel("Label15", "Frame4", "Your Sun Sign", 120, 240, kWhite),
    ValueLabel("lblSunSign", "Frame4", 2520, 240, kWhite, {FontFace::Verdana, 9.75, true, false},
               1125, 240),
    FieldLabel("Label11", "Frame4", "Element", 120, 600, kWhite),
    ValueLabel("lblSunSignElement", "Frame4", 2520, 600, kWhite),
    FieldLabel("Label27", "Frame4", "Birthstone", 120, 1080, kWhite),
    ValueLabel("lblSunSignBirthStone", "Frame4", 2520, 1080, kWhite),
    FieldLabel("Label23", "Frame4", "Lucky Number", 120, 1560, kWhite),
    ValueLabel("lblSunSignNumber", "Frame4", 2520, 1560, kWhite),
    FieldLabel("Label2", "Frame4", "Lucky Color", 120, 2040, kWhite),
    ValueLabel("lblSunSignColor", "Frame4", 2520, 2040, kWhite),
    FieldLabel("Label21", "Frame4", "Lucky Day", 120, 2520, kWhite),
    ValueLabel("lblSunSignDay", "Frame4", 2520, 2520, kWhite),
    FieldLabel("Label17", "Frame4", "Compatibility", 120, 3000, kWhite),
    ValueLabel("lblSunSignCompatibility", "Frame4", 2520, 3000, kWhite),
    FieldLabel("Label3", "Frame4", "Quality", 120, 3480, kWhite),
    ValueLabel("lblSunSignQuality", "Frame4", 2520, 3480, kWhite),
    {"Label4", ControlKind::Label, "Frame4", "Famous Personalities born under this sign", 120, 3840,
     2205, 555, kBoldUnderlined, kWhite, kInherit, kTransparent | kWrap},
    {"lblSunSignFamousPerson", ControlKind::Label, "Frame4", kPlaceholder, 2520, 4080, 8340, 435,
     kBold, kWhite, kInherit, kTransparent | kWrap},
    FieldLabel("Label13", "Frame4", "Positive Traits", 120, 4440, kWhite),
    ReadingBox("txtSunSignPositiveTraits", "Frame4", 120, 4680, 10815, 945, kWhite, kMaroon,
               kVerticalScrollBar | kSunken, 5, "Positive Traits"),
    FieldLabel("Label10", "Frame4", "Negative Traits", 120, 5640, kWhite),
    ReadingBox("txtSunSignNegativeTraits", "Frame4", 120, 5880, 10815, 945, kWhite, kMaroon,
               kVerticalScrollBar | kSunken, 6, "Negative Traits"),
    Picture("picSunSign", "Frame4", 7920, 240, 3000, 3000, kAutoSize, 7, "Sun sign"),

    // Page 1, "Yoga Characteristics".
    PageFrame("Frame3", "SSTab1Page1", kWhite),
    {"Label6", ControlKind::Label, "Frame3", "Yoga Keyword", 360, 240, 1380, 195, kBoldUnderlined,
     kMaroon, kInherit, kTransparent | kAutoSize | kCentred},
    ValueLabel("lblYogaKeywords", "Frame3", 2040, 240, kMaroon, {FontFace::Verdana, 12, true, false},
               1335, 270),
    Picture("picM", "Frame3", 120, 960, 2640, 2760, 0, 37, "Body position"),
    {"Label7", ControlKind::Label, "Frame3", "Body Position", 2880, 1440, 1500, 240, kHeading,
     kMaroon, kInherit, kTransparent | kAutoSize | kCentred},
    ReadingBox("txtBodyPosition", "Frame3", 2880, 1800, 8055, 1905, kMaroon, kWhite, kFlat, 32,
               "Body Position"),
    // Before the hand-position box, which overlaps it by a pixel and keeps its border in front.
    Picture("picH", "Frame3", 8160, 4080, 2640, 2760, 0, 30, "Hand position"),
    {"Label1", ControlKind::Label, "Frame3", "Hand Position", 120, 4680, 1500, 240, kHeading,
     kMaroon, kInherit, kTransparent | kAutoSize},
    ReadingBox("txtHandPosition", "Frame3", 120, 5040, 8055, 1785, kMaroon, kWhite, kFlat, 31,
               "Hand Position"),

    // Page 2, "Rune Stone Associated with Sun Sign ".
    PageFrame("Frame1", "SSTab1Page2", kWhite),
    FieldLabel("Label12", "Frame1", "Corresponding Rune Stone", 120, 240, kGreen),
    ValueLabel("lblRuneStone", "Frame1", 3240, 240, kGreen),
    FieldLabel("Label22", "Frame1", "Alternative Names", 120, 630, kGreen),
    ValueLabel("lblAlternativeName", "Frame1", 3240, 630, kGreen),
    FieldLabel("Label20", "Frame1", "Favorable Color", 120, 1005, kGreen),
    ValueLabel("lblFavorableColor", "Frame1", 3240, 1005, kGreen),
    FieldLabel("Label5", "Frame1", "Nordic God", 120, 1395, kGreen),
    ValueLabel("lblNordicGod", "Frame1", 3240, 1395, kGreen),
    FieldLabel("Label19", "Frame1", "Keywords", 120, 1770, kGreen),
    ValueLabel("lblKeywords", "Frame1", 3240, 1770, kGreen),
    FieldLabel("Label14", "Frame1", "About Your Rune Stone", 120, 2160, kGreen),
    ReadingBox("txtAboutRuneStone", "Frame1", 120, 2520, 10935, 945, kGreen, kWhite,
               kVerticalScrollBar | kFlat, 39, "About Your Rune Stone"),
    FieldLabel("dsd", "Frame1", "Your Favorable Planet is", 120, 3480, kGreen),
    ValueLabel("lblAssociateFavorablePlanet", "Frame1", 3240, 3480, kGreen),
    FieldLabel("Label35", "Frame1", "God Associated With Planet", 120, 3870, kGreen),
    ValueLabel("lblAssociateGod", "Frame1", 3240, 3870, kGreen),
    FieldLabel("Label34", "Frame1", "Color Associated With Planet", 120, 4245, kGreen),
    ValueLabel("lblAssociateColor", "Frame1", 3240, 4245, kGreen),
    FieldLabel("Label25", "Frame1", "Stone Associated With Planet", 120, 4635, kGreen),
    ValueLabel("lblAssociateStone", "Frame1", 3240, 4635, kGreen),
    FieldLabel("Label33", "Frame1", "Alternative Names", 120, 5010, kGreen),
    ValueLabel("lblAssociateAlternativeName", "Frame1", 3240, 5010, kGreen),
    FieldLabel("Label38", "Frame1", "Keywords", 120, 5400, kGreen),
    ValueLabel("lblAssociateKeywords", "Frame1", 3240, 5400, kGreen),
    FieldLabel("lblAssociateMoreAboutRune", "Frame1",
               "About Your Rune Stone Associated With Planet ", 120, 5760, kGreen),
    ReadingBox("txtAssociateMoreAboutRuneStone", "Frame1", 120, 6000, 10935, 945, kGreen, kWhite,
               kVerticalScrollBar | kFlat, 52,
               "About Your Rune Stone Associated With Planet"),
    Picture("picStone", "Frame1", 9360, 120, 1695, 2265, kAutoSize, 51, "Rune stone"),
    Picture("picStonewithplanet", "Frame1", 9360, 3600, 1695, 2265, kAutoSize, 64,
            "Rune stone of the planet"),
};

const MenuSpec kMenu[] = {
    {"mnuFile", MenuKind::Menu, "&File"},
    {"mnuBack", MenuKind::Item, "Back"},
    {"mnuExit", MenuKind::Item, "E&xit"},
    {"mnuHelp", MenuKind::Menu, "&Help"},
    {"mnuOnline", MenuKind::Item, "&Online Help"},
    {"mnuVisit", MenuKind::Item, "&Visit Us Online"},
    {"mnuSep1", MenuKind::Separator},
    {"mnuUpdate", MenuKind::Item, "Check for Software &Update"},
    {"mnuSep2", MenuKind::Separator},
    {"mnuAbout", MenuKind::Item, "&About Software"},
    {"mnuDonate", MenuKind::BarCommand, "&Donate"},
    {"mnumakemoney", MenuKind::BarCommand, "Make Money &Online", false},
};
// clang-format on

}  // namespace

const WindowSpec kWindow{"frmDisplay",
                         "Tolvenar v1.0",
                         11400,
                         8490,
                         Rgb(0xFFFFFF),
                         Rgb(0x000000),
                         FontSpec{FontFace::Verdana, 8.25, false, false}};

const TabContainerSpec kTabContainer{"SSTab1", 0, 360, 11415, 7455, 2, Rgb(0x150F53), 2, 360};

const std::array<TabPageSpec, 3> kTabPages = {{
    {"SSTab1Page0", "Sun Sign Profile", "Frame4"},
    {"SSTab1Page1", "Yoga Characteristics", "Frame3"},
    {"SSTab1Page2", "Rune Stone Associated with Sun Sign ", "Frame1"},
}};

std::span<const ControlSpec> Controls() {
    return kControls;
}

std::span<const MenuSpec> Menu() {
    return kMenu;
}

}  // namespace tolvenar::display_layout
