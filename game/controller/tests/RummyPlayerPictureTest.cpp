// The picture a seat's player gives: the person's own copy from the asset
// bundles outside online play, otherwise the picture it was given.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/render/Texture.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/tests/RecordingOnlineSession.h"

namespace {

using Rummy::Controller::PlayerPosition;
using Rummy::Controller::RummyPlayer;

Engine::Sprite Picture(const char* name) {
    return Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(4, 4, name));
}

const Engine::Texture* Shown(const RummyPlayer& player) {
    const auto picture = player.avatar();
    return picture ? picture->GetTexture().get() : nullptr;
}

TEST(RummyPlayerPicture, ThePersonShowsTheAppUsersOwnCopyOutsideOnlinePlay) {
    RummyPlayer person(true, PlayerPosition::Bottom, nullptr, nullptr);
    RummyPlayer rival(false, PlayerPosition::Left, nullptr, nullptr);
    EXPECT_FALSE(person.avatar());
    const auto fox = Picture("img_avatar_1003");
    person.SetAvatar(fox);
    rival.SetAvatar(fox);
    // Without the asset-bundle manager the stored picture.
    EXPECT_EQ(Shown(person), fox.GetTexture().get());

    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "game_controller_player_picture";
    const fs::path bundle = root / "AssetBundles" / "Android" / "avatars_relaxed_classic.bundle";
    fs::create_directories(bundle);
    ASSERT_TRUE(Engine::Texture(6, 6).SavePng(bundle / "img_avatar_1003.png"));
    const fs::path before = KVT::Assets::KVTAssetBundleAssetLoader::StreamingAssetsPath();
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
    {
        TBX::Assets::TBXAssetBundleAssetManager bundles;
        // The copy is made on demand, by the picture's texture name.
        const auto* own = Shown(person);
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own, fox.GetTexture().get());
        EXPECT_EQ(own->Width(), 6);
        EXPECT_EQ(Shown(person), own);  // one copy, shared
        // A rival's seat shows what it was given.
        EXPECT_EQ(Shown(rival), fox.GetTexture().get());
        // During an online game the person's seat shows what it was given.
        {
            ControllerTest::RecordingOnlineSession online;
            online.available = true;
            online.playing = true;
            EXPECT_EQ(Shown(person), fox.GetTexture().get());
            online.playing = false;
            EXPECT_EQ(Shown(person), own);
        }
        // A picture no bundle holds (a composed avatar, a photo) is shown as
        // stored, not blank.
        const auto composed = Picture("avatar");
        person.SetAvatar(composed);
        EXPECT_EQ(Shown(person), composed.GetTexture().get());
    }
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(before);
    fs::remove_all(root);
}

}  // namespace
