/*
 * Checks how bundle and file assets are shared, counted and released, using real files and a
 * hand-driven clock. Loads of the same entry share one object. When its last handle is unloaded
 * the object goes after a delay, and only then does its hold on the bundle end and the bundle's
 * own wait begin. The open counts are static state, so each test gives its handles back and
 * TearDown lets the waits run out before the next test starts.
 */
#include "content/assets/KVTAssetBundleAssetLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content/assets/tests/TestImages.h"

#include "content/assets/KVTFileAssetLoader.h"
#include "content/assets/KVTResourceDefinitions.h"

namespace KVT::Assets {
namespace {

namespace fs = std::filesystem;
using TestImages::WritePng;
using Loader = KVTAssetBundleAssetLoader;

// A streaming folder with one bundle "cards" holding a texture, the same
// image stored as bytes, and a text file.
class BundleLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        KVTUnscaledTime::ResetForTests();
        root = fs::temp_directory_path() / ("bundles_" + std::to_string(::getpid()));
        const fs::path bundle = root / "AssetBundles" / "Android" / "cards.bundle";
        WritePng(bundle / "faces/ace.png", 3);
        // The same kind of picture under a .bytes name, to exercise the path that decodes raw
        // bytes into a texture.
        WritePng(bundle / "backs/blue.bytes", 4);
        std::ofstream(bundle / "notes.txt") << "hello";
        Loader::SetStreamingAssetsPath(root);
    }
    void TearDown() override {
        // Lets pending releases finish, so the next test starts from zero open assets and bundles.
        Run(1.0f);
        fs::remove_all(root);
    }
    void Run(float seconds) {
        // Counts whole steps and rounds, so float error cannot lose one: 0.21 gives 21 steps of
        // 0.01 s.
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) {
            // The clock moves before the timers run, so a check fired in this step already sees
            // the new time.
            KVTUnscaledTime::Advance(0.01);
            timers.DoUpdate({0.01f, 0.01f});
        }
    }

    Timer::KVTTimerManager timers;
    fs::path root;
};

TEST_F(BundleLoaderTest, SharedAssetIsDestroyedAfterItsLastHandleThenItsBundle) {
    auto first = Loader::LoadAsset<Engine::Texture>("cards", "faces/ace.png");
    auto second = Loader::LoadAsset<Engine::Texture>("cards", "faces/ace.png");
    ASSERT_TRUE(first && second && first->asset());
    EXPECT_EQ(first->asset(), second->asset());
    EXPECT_EQ(first->asset()->Width(), 3);
    first->Unload();
    // A second Unload on the same handle must not count again; otherwise the asset would be gone
    // while `second` still uses it.
    first->Unload();
    Run(0.3f);
    EXPECT_EQ(Loader::OpenAssetCount(), 1u);
    second->Unload();
    // Long enough for the asset's own wait. Its destruction releases the bundle, whose wait starts
    // only then, so a second run is needed below.
    Run(0.21f);
    EXPECT_EQ(Loader::OpenAssetCount(), 0u);
    EXPECT_EQ(Loader::OpenBundleCount(), 1u) << "the bundle goes one check later";
    Run(0.21f);
    EXPECT_EQ(Loader::OpenBundleCount(), 0u);
}

TEST_F(BundleLoaderTest, ReleaseAndReloadWithinTheDelayKeepsTheObject) {
    auto handle = Loader::LoadAsset<Engine::Texture>("cards", "faces/ace");
    auto object = handle->asset();
    handle->Unload();
    // Five steps, which is shorter than the release delay, so the record is still there to be
    // taken again.
    Run(0.05f);
    auto again = Loader::LoadAsset<Engine::Texture>("cards", "faces/ace");
    EXPECT_EQ(again->asset(), object);
    // The earlier release is still queued; when its check comes, it must see the new handle and
    // leave the asset alone.
    Run(0.5f);
    EXPECT_EQ(Loader::OpenAssetCount(), 1u);
    again->Unload();
}

TEST_F(BundleLoaderTest, TextureStoredAsBytesIsDecodedAndDoesNotHoldTheBundle) {
    auto handle = Loader::LoadAsset<Engine::Texture>("cards", "backs/blue.bytes");
    ASSERT_TRUE(handle && handle->asset());
    // The name is the entry's file name without folder or extension.
    EXPECT_EQ(handle->asset()->Name(), "blue");
    EXPECT_EQ(handle->asset()->Width(), 4);
    // The handle is still out here. Decoding copied what the texture needs, so the bundle's
    // reference has already been given back.
    Run(0.3f);
    EXPECT_EQ(Loader::OpenBundleCount(), 0u);
    EXPECT_NE(handle->asset(), nullptr) << "the texture outlives its closed bundle";
    handle->Unload();
}

TEST_F(BundleLoaderTest, MissingEntriesAndBundles) {
    // A missing entry in an existing bundle gives a handle with a null asset, which must still be
    // unloaded. A missing bundle gives no handle at all.
    auto missing = Loader::LoadAsset<Engine::Texture>("cards", "faces/king");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(Loader::OpenAssetCount(), 1u) << "an empty entry is counted all the same";
    missing->Unload();
    EXPECT_EQ(Loader::LoadAsset<Engine::Texture>("nope", "x"), nullptr);
    EXPECT_EQ(Loader::LoadAsset<Engine::Texture>("../cards", "faces/ace"), nullptr);
    auto text = Loader::LoadAsset<Engine::Texture>("cards", "notes.txt");
    EXPECT_EQ(text->asset(), nullptr) << "text that is not an image decodes to nothing";
    text->Unload();
}

TEST_F(BundleLoaderTest, AllAssetsOfATypeHoldOneBundleReference) {
    auto all = Loader::LoadAllAssetsFromBundle<Engine::Texture>("cards");
    ASSERT_TRUE(all);
    // Only faces/ace.png is listed as a texture; the .bytes picture and the text file are not.
    EXPECT_EQ(all->allAssets().size(), 1u);
    EXPECT_EQ(all->ToString(),
              "[KVTAssetBundleAllAssets-BundlePath:cards-Type:Texture2D-Loaded:True");
    all->Unload();
    // One wait is enough here, because this handle holds the bundle directly and no single asset
    // has to expire first.
    Run(0.21f);
    EXPECT_EQ(Loader::OpenBundleCount(), 0u);
    EXPECT_EQ(Loader::LoadAllAssetsFromBundle<Engine::Sprite>("nope"), nullptr);
}

TEST_F(BundleLoaderTest, DefinitionsLoadByBundleAndResourceName) {
    const KVTAssetBundleSpriteResourceDefinition face("cards", "faces/ace", "Assets/Art/ace.png");
    auto sprite = face.LoadAsset();
    ASSERT_TRUE(sprite && sprite->asset());
    EXPECT_EQ(sprite->asset()->GetTexture()->Width(), 3);
    sprite->Unload();

    KVTAssetBundleResource<Engine::Texture> lazy;
    const KVTAssetBundleResourceDefinition notes("cards", "notes.txt");
    // The empty result does not mark the resource as loaded, which is why the next GetAsset call
    // can still load another definition.
    EXPECT_EQ(lazy.GetAsset(&notes), nullptr) << "an empty asset is no asset";
    Run(0.3f);
    EXPECT_EQ(Loader::OpenAssetCount(), 0u) << "and its handle was given back";
    const KVTAssetBundleResourceDefinition ace("cards", "faces/ace");
    auto first = lazy.GetAsset(&ace);
    // A null definition is accepted once something is loaded, since the held asset is returned
    // without a lookup.
    EXPECT_EQ(lazy.GetAsset(nullptr), first) << "loaded once, then held";
    lazy.UnloadIfNeeded();
    EXPECT_FALSE(lazy.isLoaded);
}

TEST(BundlePaths, ExtensionIsAppendedOnlyWhenMissing) {
    // Leaves the static path at /s. The fixture's SetUp sets its own path again before each of its
    // tests.
    Loader::SetStreamingAssetsPath("/s");
    EXPECT_EQ(Loader::GetAssetBundlePathForCurrentPlatform("emotes_modern"),
              "/s/AssetBundles/Android/emotes_modern.bundle");
    EXPECT_EQ(Loader::GetAssetBundlePathForCurrentPlatform("a.bundle"),
              "/s/AssetBundles/Android/a.bundle");
    EXPECT_EQ(Loader::GenerateAssetLookupPath("b", "img_001"), "b/img_001");
}

TEST_F(BundleLoaderTest, FileTextureIsKeyedByWriteTime) {
    const fs::path file = root / "photo.png";
    WritePng(file, 2);
    auto first = KVTFileAssetLoader::LoadTexture(file.string());
    ASSERT_TRUE(first->asset());
    WritePng(file, 5);
    // Moves the write time on by three seconds, so the two versions get different keys even if
    // both writes fall within one tick of the file system's clock.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(3));
    auto second = KVTFileAssetLoader::LoadTexture(file.string());
    // Same path but a new write time, so this is a separate record with the new picture, and the
    // first handle keeps the old one.
    EXPECT_EQ(second->asset()->Width(), 5);
    EXPECT_EQ(first->asset()->Width(), 2) << "the old handle stays valid";
    auto missing = KVTFileAssetLoader::LoadTexture((root / "none.png").string());
    EXPECT_EQ(missing->asset(), nullptr);
    // A missing file still yields a handle, with no asset and an empty key, and it is unloaded
    // like the others.
    EXPECT_EQ(missing->filePathCacheKey, "");
    missing->Unload();
    first->Unload();
    second->Unload();
    Run(0.3f);
    EXPECT_EQ(KVTFileAssetLoader::Count(), 0u);
}

TEST_F(BundleLoaderTest, FileTextureTakesTheAskedFormatAndWrap) {
    // Transparent pictures: an opaque format drops their alpha.
    const fs::path icon = root / "icon.png", photo = root / "photo.jpg";
    WritePng(icon, 2);
    WritePng(photo, 2);
    auto kept = KVTFileAssetLoader::LoadTexture(
        icon.string(), KVTFileAssetLoader::TextureFormat::ARGB32, Engine::TextureWrap::Repeat);
    auto opaque = KVTFileAssetLoader::LoadTexture(
        photo.string(), KVTFileAssetLoader::TextureFormat::RGB24, Engine::TextureWrap::Clamp);
    ASSERT_TRUE(kept->asset() && opaque->asset());
    // The source pixel is transparent: ARGB32 keeps its alpha of 0, while RGB24 has no alpha and
    // reads back as 255.
    EXPECT_EQ(kept->asset()->GetPixel(1, 0).a, 0);
    EXPECT_EQ(kept->asset()->Wrap(), Engine::TextureWrap::Repeat);
    EXPECT_EQ(opaque->asset()->GetPixel(1, 0).a, 255);
    EXPECT_EQ(opaque->asset()->Wrap(), Engine::TextureWrap::Clamp);
    // A file texture is named by its full path, unlike a bundle texture, which takes the bare file
    // name.
    EXPECT_EQ(opaque->asset()->Name(), photo.string());
    kept->Unload();
    opaque->Unload();
    Run(0.3f);
}

}  // namespace
}  // namespace KVT::Assets
