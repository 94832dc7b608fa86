// A computer opponent's picture from the avatar bundles.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/TBXAssetBundleAssetManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "player/avatars/RummyBotAvatar.h"

namespace {

namespace fs = std::filesystem;

// The same bot is looked up before a bundle manager exists, while one is alive, and again with
// sprite id 0. The first lookup has to come before the manager is built, or its null result would
// prove nothing.
TEST(RummyBotAvatar, TheRelaxedPictureOfItsSpriteIdWhileTheBundlesExist) {
    const fs::path root = fs::temp_directory_path() / "player_bot_avatar_bundles";
    // The bundle is a plain folder here, and the picture's file name carries the sprite id: 1007
    // is found as img_avatar_1007.png.
    const fs::path bundle = root / "AssetBundles" / "Android" / "avatars_relaxed_classic.bundle";
    fs::create_directories(bundle);
    Engine::Texture picture(6, 6);
    picture.Fill({1, 2, 3, 255});
    ASSERT_TRUE(picture.SavePng(bundle / "img_avatar_1007.png"));
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);

    Rummy::Bots::RummyBotDefinition bot;
    bot.avatarSpriteId = 1007;
    EXPECT_EQ(Rummy::Avatars::GetAvatar(bot), nullptr);  // no bundle asset manager
    {
        // Constructing the manager is enough for GetAvatar to find the picture; it is not passed
        // in. Its scope ends before the folder is deleted.
        TBX::Assets::TBXAssetBundleAssetManager bundles;
        const auto sprite = Rummy::Avatars::GetAvatar(bot);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->GetTexture()->Width(), 6);
        bot.avatarSpriteId = 0;
        EXPECT_EQ(Rummy::Avatars::GetAvatar(bot), nullptr);  // no picture of its own
        bundles.UnloadAllLoadedAssets();
    }
    fs::remove_all(root);
}

}  // namespace
