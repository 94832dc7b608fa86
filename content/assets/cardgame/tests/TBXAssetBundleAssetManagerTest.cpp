/*
 * Checks the picture manager against bundle folders written to a temporary directory. Each picture
 * has its own pixel width (5, 6 or 7), so a texture's width tells which bundle it came from. The
 * fixture's style flag feeds the manager's style source, and a test switches style by flipping it.
 */
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content/assets/tests/TestImages.h"

#include "foundations/logging/KVTLogger.h"

namespace TBX::Assets {
namespace {

namespace fs = std::filesystem;
using KVT::Assets::KVTAssetBundleAssetLoader;
using M = TBXAssetBundleAssetManager;
namespace TestImages = KVT::Assets::TestImages;

class BundleAssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("avatar_bundles_" + std::to_string(::getpid()));
        const fs::path bundles = root / "AssetBundles" / "Android";
        TestImages::WritePng(bundles / "avatars_leagues_modern.bundle" / "img_avatar_005.png", 5);
        TestImages::WritePng(bundles / "avatars_leagues_classic.bundle" / "img_avatar_005.png", 6);
        TestImages::WritePng(bundles / "avatars_relaxed_modern.bundle" / "img_avatar_0005.png", 7);
        // The path is static state of the loader, so it must be set before a test's first load.
        KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
        manager.SetModernStyleSource([this] { return modern; });
    }
    void TearDown() override {
        // The manager's destructor unloads too, but it runs after TearDown, when the folder is
        // already gone.
        manager.UnloadAllLoadedAssets();
        fs::remove_all(root);
    }

    fs::path root;
    // Declared before the manager so that it is destroyed after it: the manager's destructor still
    // calls the style source, which reads this flag.
    bool modern = true;
    M manager;
};

TEST(BundleAssetNames, PatternsPerType) {
    EXPECT_EQ(M::GetTextureAssetResourceName(7, "AVATAR_LEAGUES"), "img_avatar_007");
    EXPECT_EQ(M::GetTextureAssetResourceName(7, "AVATAR_RELAXED"), "img_avatar_0007");
    EXPECT_EQ(M::GetTextureAssetResourceName(7, "AVATAR_APP_USER"), "img_avatar_0007");
    EXPECT_EQ(M::GetTextureAssetResourceName(1003, "EMOTES"), "img_emote_1003");
    EXPECT_EQ(M::GetTextureAssetResourceName(1, "HATS"), std::nullopt);
    EXPECT_EQ(M::GetAllAssetTypeOptions(),
              (std::vector<std::string>{"AVATAR_LEAGUES", "AVATAR_RELAXED", "EMOTES",
                                        "AVATAR_APP_USER"}));
}

TEST_F(BundleAssetManagerTest, StyleChoosesTheBundleAndOneSpriteServesEveryRequest) {
    auto modernSprite = manager.GetOrCreateSpriteById(5, "AVATAR_LEAGUES");
    ASSERT_TRUE(modernSprite);
    EXPECT_EQ(modernSprite->GetTexture()->Width(), 5);
    EXPECT_EQ(manager.GetOrCreateSpriteById(5, "AVATAR_LEAGUES"), modernSprite);
    modern = false;
    // Nothing was unloaded in between. The same id now looks in the classic map, finds it empty
    // and loads from the classic bundle.
    auto classic = manager.GetOrCreateSpriteById(5, "AVATAR_LEAGUES");
    ASSERT_TRUE(classic);
    EXPECT_EQ(classic->GetTexture()->Width(), 6);
    EXPECT_EQ(classic->Pivot().x, 0.5f);
}

TEST_F(BundleAssetManagerTest, AppUserAndRelaxedAvatarsShareTheBundleButNotTheMap) {
    auto relaxed = manager.GetOrCreateSpriteById(5, "AVATAR_RELAXED");
    auto appUser = manager.GetOrCreateSpriteById(5, "AVATAR_APP_USER");
    ASSERT_TRUE(relaxed && appUser);
    // Each type has its own map, hence its own handle and its own sprite, while the loader shares
    // the one texture beneath them.
    EXPECT_NE(relaxed, appUser);
    EXPECT_EQ(relaxed->GetTexture(), appUser->GetTexture()) << "one bundle entry, counted twice";
    EXPECT_EQ(manager.GetLoadedTextureAssetDictionary("AVATAR_APP_USER")->size(), 1u);
}

TEST_F(BundleAssetManagerTest, UnloadingMakesTheNextRequestLoadAgain) {
    // Holding the first sprite keeps its address in use, so the later inequality proves that a new
    // one was made.
    auto first = manager.GetOrCreateSpriteById(5, "AVATAR_LEAGUES");
    manager.UnloadAllLoadedAssets();
    EXPECT_TRUE(manager.GetLoadedTextureAssetDictionary("AVATAR_LEAGUES")->empty());
    auto second = manager.GetOrCreateSpriteById(5, "AVATAR_LEAGUES");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
}

TEST_F(BundleAssetManagerTest, FailuresLogUnlessSuppressed) {
    int errors = 0;
    const auto id = KVT::Common::KVTLogger::AddErrorListener([&](const std::string&) { ++errors; });
    EXPECT_EQ(manager.GetOrCreateSpriteById(5, "HATS", true), nullptr);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(manager.GetOrCreateSpriteByName("", "EMOTES"), nullptr);
    EXPECT_EQ(manager.GetOrCreateSpriteById(9, "AVATAR_LEAGUES"), nullptr);
    EXPECT_EQ(manager.GetOrCreateSpriteById(1, "EMOTES"), nullptr) << "no emote bundle at all";
    KVT::Common::KVTLogger::RemoveErrorListener(id);
    // The manager logs once for each of the three unsuppressed failures, so the fourth error comes
    // from a call beneath it.
    EXPECT_EQ(errors, 4);
    // Id 9 failed to load, and a failed load must leave no entry behind.
    EXPECT_TRUE(manager.GetLoadedTextureAssetDictionary("AVATAR_LEAGUES")->empty());
}

}  // namespace
}  // namespace TBX::Assets
