// The generated avatar art: its catalogue loads, offers choices for every
// part, and composes into a picture.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "player/avatars/RummyAvatarCatalogue.h"

namespace {

using namespace Rummy::Avatars;
using TBX::Avatars::TBXOnlineAvatarData;

TEST(RummyAvatarCatalogue, GeneratedArtComposesAnAvatar) {
    RummyCustomizationOptions options;
    ASSERT_TRUE(LoadAvatarCatalogue(RUMMY_SOURCE_DIR "/assets/avatars/catalogue.json", options));
    auto& c = options.onlineAvatarDefinitions;
    EXPECT_GE(c.GetBases(true).size(), 2u);
    EXPECT_GE(c.GetHairstyles(true).size(), 2u);
    EXPECT_GE(c.GetHairColors(true).size(), 2u);
    EXPECT_GE(c.GetOverlays(true).size(), 2u);
    EXPECT_GE(c.GetHats(true).size(), 2u);
    EXPECT_NE(options.FindAvatarDefinitionById(RummyCustomizationOptions::FLAG_AVATAR_ID_GERMANY),
              nullptr);
    EXPECT_NE(options.FindAvatarDefinitionById(RummyCustomizationOptions::FLAG_AVATAR_ID_USA),
              nullptr);

    TBXOnlineAvatarData a;
    a.RandomizeUnsetComponentIds(
        c, [](int lo, int) { return lo; }, true, nullptr, true);
    ASSERT_TRUE(a.IsValid(c));
    a.ResolveDefinitions(c);
    TBX::Avatars::TBXOnlineAvatarRenderer renderer(MakeFileTextureLoader());
    renderer.SetComponentsFromAvatarData(a);
    auto picture = renderer.RenderAvatarIfNeeded(false);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 128);
    EXPECT_EQ(picture->GetPixel(64, 64).a, 255);  // the face
    EXPECT_EQ(picture->GetPixel(1, 1).a, 0);      // outside the disc
    if (const char* dump = std::getenv("RUMMY_AVATAR_DUMP")) picture->SavePng(dump);
}

TEST(RummyAvatarCatalogue, PathsLeavingTheFolderAreRefused) {
    const auto loader = MakeFileTextureLoader();
    EXPECT_EQ(loader(RUMMY_SOURCE_DIR "/assets/avatars", "../../CMakeLists.txt"), nullptr);
    EXPECT_EQ(loader(RUMMY_SOURCE_DIR "/assets/avatars", "/etc/passwd"), nullptr);
}

}  // namespace
