// The committed picture files, checked from their bytes: stored format, pixel size and
// colour depth of every image-list entry, the window icon and the two hand pointers.
#include "assets/picture_tables.h"
#include "picture_headers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tolvenar::testing {
namespace {

using pictures::ListEntry;
using pictures::ListTable;
using pictures::StoredFormat;

std::string AssetPath(std::string_view relative) {
    return std::string(TOLVENAR_ASSETS_DIR) + "/" + std::string(relative);
}

struct EntryCase {
    const ListTable* List;
    int Entry;
    ListEntry Item;
    int Scale;  // 2: the copy drawn at twice the size for high-density screens
};

std::string FileName(const EntryCase& c) {
    const std::string key(c.Item.Key);
    if (c.Scale == 1) {
        return key;
    }
    const std::size_t dot = key.rfind('.');
    return key.substr(0, dot) + "@2x" + key.substr(dot);
}

std::vector<EntryCase> AllEntries() {
    std::vector<EntryCase> cases;
    for (const ListTable* list : pictures::kAllLists) {
        int entry = 1;
        for (const ListEntry& item : list->Entries) {
            cases.push_back({list, entry, item, 1});
            cases.push_back({list, entry, item, 2});
            ++entry;
        }
    }
    return cases;
}

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.List->Name << " entry " << c.Entry << " " << FileName(c);
}

class ListPictureFile : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ListPictureFile, HasItsStoredFormatAndPixelSize) {
    const EntryCase& c = GetParam();
    const std::string path = AssetPath(std::string(c.List->Folder) + "/" + FileName(c));
    const Bytes bytes = ReadFileBytes(path);
    ASSERT_FALSE(bytes.empty()) << "missing picture file " << path
                                << " (render it with tools/asset_renderer)";
    if (c.List->Format == StoredFormat::Jpeg) {
        const JpegHeader jpeg = ReadJpegHeader(bytes);
        ASSERT_TRUE(jpeg.Valid) << path;
        EXPECT_EQ(jpeg.FrameMarker, 0xC0) << path << ": not a baseline (SOF0) JPEG";
        EXPECT_EQ(jpeg.Components, 3) << path << ": not a colour JPEG";
        EXPECT_EQ(jpeg.Width, c.Item.Width * c.Scale) << path;
        EXPECT_EQ(jpeg.Height, c.Item.Height * c.Scale) << path;
    } else {
        const GifHeader gif = ReadGifHeader(bytes);
        EXPECT_EQ(gif.Signature, "GIF87a") << path;
        EXPECT_TRUE(gif.GlobalColourTable) << path;
        EXPECT_EQ(gif.ColourTableEntries, 2) << path;
        EXPECT_EQ(gif.Width, c.Item.Width * c.Scale) << path;
        EXPECT_EQ(gif.Height, c.Item.Height * c.Scale) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, ListPictureFile, ::testing::ValuesIn(AllEntries()),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             std::string name =
                                 std::string(info.param.List->Name) + "_" +
                                 std::to_string(info.param.Entry) + "_" +
                                 std::string(pictures::KeyStem(info.param.Item.Key)) +
                                 (info.param.Scale == 2 ? "_2x" : "");
                             return name;
                         });

struct IconCase {
    std::string_view File;
    int Type;
    int BitsPerPixel;
    int DirectoryColourCount;  // 0 stands for 256
};

void PrintTo(const IconCase& c, std::ostream* out) {
    *out << c.File;
}

class FixedPictureFile : public ::testing::TestWithParam<IconCase> {};

TEST_P(FixedPictureFile, IsOneImageOf32By32AtItsColourDepth) {
    const IconCase& c = GetParam();
    const Bytes bytes = ReadFileBytes(AssetPath(c.File));
    ASSERT_FALSE(bytes.empty()) << "missing " << c.File;
    const IconHeader icon = ReadIconHeader(bytes);
    EXPECT_EQ(icon.Type, c.Type);
    EXPECT_EQ(icon.ImageCount, 1);
    EXPECT_EQ(icon.Width, 32);
    EXPECT_EQ(icon.Height, 32);
    EXPECT_EQ(icon.ColourCount, c.DirectoryColourCount);
    EXPECT_EQ(icon.BitmapBitsPerPixel, c.BitsPerPixel);
    EXPECT_EQ(icon.BitmapHeight, 64);
    if (c.Type == 1) {
        EXPECT_EQ(icon.PlanesOrHotX, 1);
        EXPECT_EQ(icon.BitCountOrHotY, c.BitsPerPixel);
    } else {
        EXPECT_EQ(icon.PlanesOrHotX, pictures::kHandHotSpotX) << "hot spot in the file";
        EXPECT_EQ(icon.BitCountOrHotY, pictures::kHandHotSpotY) << "hot spot in the file";
    }
}

INSTANTIATE_TEST_SUITE_P(IconAndPointers, FixedPictureFile,
                         ::testing::Values(IconCase{pictures::kProgramFileIconFile, 1, 8, 0},
                                           IconCase{pictures::kHandMonoFile, 2, 1, 2},
                                           IconCase{pictures::kHandColourFile, 2, 4, 16}),
                         [](const ::testing::TestParamInfo<IconCase>& info) {
                             return "BitsPerPixel" + std::to_string(info.param.BitsPerPixel);
                         });

// The header readers tell apart what the checks above must refuse.
TEST(PictureHeaderReaders, SeeProgressiveJpegAndOtherGifVariants) {
    const Bytes progressive = {0xFF, 0xD8, 0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00,
                               0x10, 0x00, 0x20, 0x03, 0,    0,    0,    0};
    const JpegHeader jpeg = ReadJpegHeader(progressive);
    EXPECT_TRUE(jpeg.Valid);
    EXPECT_EQ(jpeg.FrameMarker, 0xC2);
    EXPECT_EQ(jpeg.Width, 32);
    EXPECT_EQ(jpeg.Height, 16);
    EXPECT_EQ(jpeg.Components, 3);

    const Bytes gif89 = {'G', 'I', 'F', '8', '9', 'a', 7, 0, 9, 0, 0x81, 0, 0};
    const GifHeader gif = ReadGifHeader(gif89);
    EXPECT_EQ(gif.Signature, "GIF89a");
    EXPECT_EQ(gif.Width, 7);
    EXPECT_EQ(gif.Height, 9);
    EXPECT_EQ(gif.ColourTableEntries, 4);

    const Bytes noTable = {'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, 0x00, 0, 0};
    EXPECT_FALSE(ReadGifHeader(noTable).GlobalColourTable);
}

}  // namespace
}  // namespace tolvenar::testing
