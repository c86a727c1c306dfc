// Every picture the engine's catalogues name, by key and entry number, is that entry of its
// image list, for every sign.
#include "assets/image_lists.h"
#include "engine/runes_and_stances.h"
#include "engine/sign_profiles.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvenar {
namespace {

struct NamedPicture {
    std::string Field;
    const ImageList* List;
    PictureRef Ref;
};

std::vector<NamedPicture> PicturesOf(SunSign sign) {
    return {
        {"SignProfile.PictureKey", &IMGSunsignList, GetSignProfile(sign).PictureKey},
        {"sign rune Picture", &IMGStone, GetSignRune(sign).PictureKey},
        {"planet rune Picture", &IMGAssociateStone, GetPlanetRune(sign).Rune.PictureKey},
        {"BodyPictureKey", &IMGYoga, GetStance(sign).BodyPictureKey},
        {"HandPictureKey", &IMGYoga, GetStance(sign).HandPictureKey},
    };
}

TEST(CataloguePictures, EveryKeyIsTheEntryItNames) {
    for (SunSign sign : kAllSigns) {
        for (const NamedPicture& picture : PicturesOf(sign)) {
            SCOPED_TRACE(std::string(DisplayName(sign)) + " " + picture.Field);
            EXPECT_FALSE(picture.Ref.Key.empty());
            EXPECT_EQ(picture.List->key(picture.Ref.Entry), picture.Ref.Key)
                << "entry " << picture.Ref.Entry << " of " << picture.List->name();
        }
    }
}

TEST(CataloguePictures, SignPictureIsTheSignsPositionAndStancesPairBodyWithHands) {
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(std::string(DisplayName(sign)));
        EXPECT_EQ(GetSignProfile(sign).PictureKey.Entry, SignOrder(sign) + 1);
        EXPECT_TRUE(GetStance(sign).BodyPictureKey.Key.ends_with("_m.jpg"));
        EXPECT_TRUE(GetStance(sign).HandPictureKey.Key.ends_with("_h.jpg"));
        EXPECT_NE(GetPlanetRune(sign).Rune.PictureKey.Key, "blank.jpg");
    }
}

}  // namespace
}  // namespace tolvenar
