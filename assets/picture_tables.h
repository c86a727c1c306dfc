// The four image lists and the fixed pictures as data: entry order, keys, stored formats and
// pixel sizes. Standard library only, so the asset renderer and the program share one table.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tolvenar::pictures {

enum class StoredFormat { Jpeg, Gif };

struct ListEntry {
    std::string_view Key;  // file name, also the file's name inside its folder
    int Width;
    int Height;
};

struct ListTable {
    std::string_view Name;    // the image list's name
    std::string_view Folder;  // folder under assets/ holding the rendered files
    StoredFormat Format;
    std::span<const ListEntry> Entries;  // entry 1 first
};

// clang-format off
inline constexpr std::array<ListEntry, 12> kSunsignEntries = {{
    {"aries.jpg",       200, 200},
    {"taurus.jpg",      200, 200},
    {"gemini.jpg",      200, 200},
    {"cancer.jpg",      200, 200},
    {"leo.jpg",         200, 200},
    {"virgo.jpg",       200, 200},
    {"libra.jpg",       200, 200},
    {"scorpio.jpg",     200, 200},
    {"sagittarius.jpg", 200, 200},
    {"capricorn.jpg",   200, 200},
    {"aquarius.jpg",    200, 200},
    {"pisces.jpg",      200, 200},
}};

inline constexpr std::array<ListEntry, 12> kStoneEntries = {{
    {"algiz.jpg",   113, 151},
    {"berkano.jpg", 113, 151},
    {"ehwaz.jpg",   113, 151},
    {"eihwaz.jpg",  113, 151},
    {"fehu.jpg",    113, 151},
    {"gebo.jpg",    113, 151},
    {"hagalaz.jpg", 113, 151},
    {"nauthiz.jpg", 113, 151},
    {"raidho.jpg",  113, 151},
    {"tiwaz.jpg",   113, 151},
    {"uruz.jpg",    113, 151},
    {"wunjo.jpg",   113, 151},
}};

inline constexpr std::array<ListEntry, 7> kAssociateStoneEntries = {{
    {"ansuz.jpg",    113, 151},
    {"blank.jpg",    113, 151},
    {"isa.jpg",      113, 151},
    {"jera.jpg",     113, 151},
    {"mannaz.jpg",   113, 151},
    {"perthro.jpg",  113, 151},
    {"thurisaz.jpg", 113, 151},
}};

// The posture drawings are GIF pictures although their keys end in ".jpg".
inline constexpr std::array<ListEntry, 22> kYogaEntries = {{
    {"algiz_h.jpg",   120, 144},
    {"algiz_m.jpg",   120, 192},
    {"berkano_h.jpg", 144, 144},
    {"berkano_m.jpg",  96, 216},
    {"eihwaz_h.jpg",  120, 192},
    {"eihwaz_m.jpg",  168, 216},
    {"fehu_h.jpg",     96, 144},
    {"fehu_m.jpg",     96, 168},
    {"gebo_h.jpg",    168,  96},
    {"gebo_m.jpg",    144, 192},
    {"hagalaz_h.jpg", 168, 144},
    {"hagalaz_m.jpg",  96, 216},
    {"jera_h.jpg",     96, 144},
    {"jera_m.jpg",     72, 168},
    {"nauthiz_h.jpg", 168,  96},
    {"nauthiz_m.jpg", 144, 168},
    {"raido_h.jpg",   120, 144},
    {"raido_m.jpg",   144, 216},
    {"tiwaz_h.jpg",    96, 120},
    {"tiwaz_m.jpg",   144, 168},
    {"uruz_h.jpg",     72, 120},
    {"uruz_m.jpg",    120, 144},
}};

inline constexpr ListTable kSunsignList        {"IMGSunsignList",    "sunsign",         StoredFormat::Jpeg, kSunsignEntries};
inline constexpr ListTable kStoneList          {"IMGStone",          "stone",           StoredFormat::Jpeg, kStoneEntries};
inline constexpr ListTable kAssociateStoneList {"IMGAssociateStone", "associate_stone", StoredFormat::Jpeg, kAssociateStoneEntries};
inline constexpr ListTable kYogaList           {"IMGYoga",           "yoga",            StoredFormat::Gif,  kYogaEntries};
// clang-format on

inline constexpr std::array<const ListTable*, 4> kAllLists = {&kSunsignList, &kStoneList,
                                                              &kAssociateStoneList, &kYogaList};

// The fixed pictures: the window icon and the two hand pointers, all 32 x 32.
inline constexpr int kIconSize = 32;
// The program file's icon, for the program file and the installer on Windows; not embedded.
inline constexpr std::string_view kProgramFileIconFile = "icon/tolvenar.ico";
// Its pixels as a palette and one index a pixel, from which the window icon is built with no
// image reader: under X11 and Windows it is read as the first window is made, and an image
// reader makes Qt look through every installed image plugin.
inline constexpr std::string_view kWindowIconPixelsFile = "icon/window_icon_pixels.h";
inline constexpr std::string_view kHandMonoFile = "cursor/hand_mono.cur";  // two colours
inline constexpr std::string_view kHandColourFile = "cursor/hand_16.cur";  // sixteen colours

// The hand pointer's hot spot: the tip of the raised index finger.
inline constexpr int kHandHotSpotX = 9;
inline constexpr int kHandHotSpotY = 0;

// A source drawing's path under assets/src/: the key's stem with ".svg".
constexpr std::string_view KeyStem(std::string_view key) {
    return key.substr(0, key.rfind('.'));
}

}  // namespace tolvenar::pictures
