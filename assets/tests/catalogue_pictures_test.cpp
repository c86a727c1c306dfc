// Every picture the engine's catalogues name by its key is an entry of its image list, for
// every sign.
#include "assets/image_lists.h"
#include "engine/runes_and_stances.h"
#include "engine/sign_profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tolvenar {
namespace {

struct NamedPicture {
    std::string Field;
    const ImageList* List;
    PictureRef Ref;
};

std::vector<NamedPicture> PicturesOf(SunSign sign) {
    return {
        {"SignProfile.PictureKey", &kSunSignImages, GetSignProfile(sign).PictureKey},
        {"sign rune Picture", &kStoneImages, GetSignRune(sign).PictureKey},
        {"planet rune Picture", &kAssociateStoneImages, GetPlanetRune(sign).Rune.PictureKey},
        {"BodyPictureKey", &kYogaImages, GetStance(sign).BodyPictureKey},
        {"HandPictureKey", &kYogaImages, GetStance(sign).HandPictureKey},
    };
}

TEST(CataloguePictures, EveryKeyIsAnEntryOfItsList) {
    for (SunSign sign : kAllSigns) {
        for (const NamedPicture& picture : PicturesOf(sign)) {
            SCOPED_TRACE(std::string(DisplayName(sign)) + " " + picture.Field);
            EXPECT_FALSE(picture.Ref.Key.empty());
            EXPECT_GT(picture.List->entryOf(picture.Ref.Key), 0)
                << picture.Ref.Key << " is not in " << picture.List->name();
        }
    }
}

// The image lists hold their pictures in alphabetical order of key, so a key's entry number is
// its rank among the list's keys; the planet-stone list also holds the unused "blank.jpg".
void ExpectEntriesFollowKeyOrder(const ImageList& list, const std::vector<PictureRef>& pictures,
                                 std::set<std::string_view> listKeys) {
    for (const PictureRef& picture : pictures) {
        listKeys.insert(picture.Key);
    }
    ASSERT_EQ(static_cast<int>(listKeys.size()), list.count());
    const std::vector<std::string_view> ordered(listKeys.begin(), listKeys.end());
    for (const PictureRef& picture : pictures) {
        const auto rank = std::find(ordered.begin(), ordered.end(), picture.Key) - ordered.begin();
        EXPECT_EQ(list.entryOf(picture.Key), rank + 1) << picture.Key;
    }
}

TEST(CataloguePictures, EntryNumbersAreAlphabeticalRanksInTheirImageLists) {
    std::vector<PictureRef> stones, planetStones, postures;
    for (SunSign sign : kAllSigns) {
        stones.push_back(GetSignRune(sign).PictureKey);
        planetStones.push_back(GetPlanetRune(sign).Rune.PictureKey);
        postures.push_back(GetStance(sign).BodyPictureKey);
        postures.push_back(GetStance(sign).HandPictureKey);
    }
    {
        SCOPED_TRACE("stone list");
        ExpectEntriesFollowKeyOrder(kStoneImages, stones, {});
    }
    {
        SCOPED_TRACE("planet-stone list");
        ExpectEntriesFollowKeyOrder(kAssociateStoneImages, planetStones, {"blank.jpg"});
    }
    {
        SCOPED_TRACE("posture list");
        ExpectEntriesFollowKeyOrder(kYogaImages, postures, {});
    }
}

TEST(CataloguePictures, SignPictureIsTheSignsPositionAndStancesPairBodyWithHands) {
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(std::string(DisplayName(sign)));
        EXPECT_EQ(kSunSignImages.entryOf(GetSignProfile(sign).PictureKey.Key), SignOrder(sign) + 1);
        EXPECT_TRUE(GetStance(sign).BodyPictureKey.Key.ends_with("_m.jpg"));
        EXPECT_TRUE(GetStance(sign).HandPictureKey.Key.ends_with("_h.jpg"));
        EXPECT_NE(GetPlanetRune(sign).Rune.PictureKey.Key, "blank.jpg");
    }
}

}  // namespace
}  // namespace tolvenar
