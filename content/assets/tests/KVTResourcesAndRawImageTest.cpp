/*
 * Checks how pictures are found, loaded, counted and let go of under a resources folder, along
 * with the small asset and bundle types around that loading. The fixture builds a temporary folder
 * of PNGs and makes it the loader's shared root, so its tests ask for assets by path and recognise
 * each picture by its width. Letting go takes time, so a test unloads or disables something, steps
 * the clocks with Frames and then reads the loader's count. The tests without the fixture work on
 * handles, bundle lists and definitions directly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/assets/tests/TestImages.h"

#include "content/assets/KVTAssetBundleIncluder.h"
#include "content/assets/KVTRawImageResourceLoader.h"
#include "content/assets/KVTResourceDefinition.h"
#include "content/assets/KVTRuntimeAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace KVT::Assets {
namespace {

namespace fs = std::filesystem;
using TestImages::WritePng;

class ResourcesTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run at the same time apart. Both
    // files hold PNG data; stored.bytes only lacks a picture's extension, and the widths 4 and 6
    // tell the two apart.
    void SetUp() override {
        KVTUnscaledTime::ResetForTests();
        root = fs::temp_directory_path() / ("resources_" + std::to_string(::getpid()));
        WritePng(root / "Pictures/table.png", 4);
        WritePng(root / "Pictures/stored.bytes", 6);
        KVTResourcesAssetLoader::SetResourcesRoot(root);
    }
    // The frames come before the folder is removed and while the timers still exist, so releases a
    // test left pending can finish and do not reach into the next test's count.
    void TearDown() override {
        Frames(30);
        fs::remove_all(root);
    }
    // Moves the unscaled clock and the timers together by 0.01 s a frame, as releasing depends on
    // time passing. Frames(30) therefore stands for 0.3 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            KVTUnscaledTime::Advance(0.01);
            timers.DoUpdate({0.01f, 0.01f});
        }
    }
    Timer::KVTTimerManager timers;
    fs::path root;
};

TEST_F(ResourcesTest, PathsAndByteLoading) {
    EXPECT_EQ(KVTResourcesAssetLoader::GetResourcesPath("Assets/Art/Resources/Pictures/table.png"),
              "Pictures/table.png");
    // A path with no Resources folder in it comes back as it is, and RemoveFilePathExtensions
    // below takes off only the last extension, so b.c.png keeps its .c.
    EXPECT_EQ(KVTResourcesAssetLoader::GetResourcesPath("Pictures/table"), "Pictures/table");
    EXPECT_EQ(KVTResourcesAssetLoader::GetResourcesPath(""), "");
    EXPECT_EQ(KVTResourcesAssetLoader::RemoveFilePathExtensions("a/b.c.png"), "a/b.c");

    // The path names no extension, yet table.png is found.
    auto table = KVTResourcesAssetLoader::LoadAsset<Engine::Texture>("Resources/Pictures/table");
    ASSERT_TRUE(table && table->asset());
    EXPECT_EQ(table->asset()->Width(), 4);
    EXPECT_EQ(KVTResourcesAssetLoader::LoadAsset<Engine::Texture>("Pictures/stored.bytes"), nullptr)
        << "bytes are a texture only when byte loading is allowed";
    auto stored =
        KVTResourcesAssetLoader::LoadAsset<Engine::Texture>("Pictures/stored.bytes", true);
    ASSERT_TRUE(stored && stored->asset());
    EXPECT_EQ(stored->asset()->Name(), "stored");
    // A path that climbs above the root gives null instead of a file.
    EXPECT_EQ(KVTResourcesAssetLoader::LoadAsset<Engine::Texture>("../outside.png"), nullptr);
    table->Unload();
    stored->Unload();
    // Unloading alone does not empty the loader; the count is expected at zero only after these
    // frames.
    Frames(30);
    EXPECT_EQ(KVTResourcesAssetLoader::Count(), 0u);
}

// A string-backed asset reads its picture straight from the resources,
// counted by no loader.
TEST_F(ResourcesTest, StringBackedAssetsLoadStraightFromTheResources) {
    KVTStringBackedTextureAsset picture;
    EXPECT_EQ(picture.LoadFromResources<Engine::Texture>(), nullptr) << "an empty path";
    picture.setAssetPath("Assets/Resources/Pictures/table.png");
    const auto table = picture.LoadFromResources<Engine::Texture>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Width(), 4);
    EXPECT_EQ(KVTResourcesAssetLoader::Count(), 0u);
    // The same path that just gave a texture gives null here, because the type asked for has to
    // match the file.
    EXPECT_EQ(picture.LoadFromResources<Engine::TextAsset>(), nullptr) << "an image is no text";
    picture.setAssetPath("Assets/Resources/Pictures/missing.png");
    EXPECT_EQ(picture.LoadFromResources<Engine::Texture>(), nullptr);
    // What follows the Resources folder is ../Pictures/table.png, which leaves the root, so the
    // load fails although the root has a Pictures/table.png of its own.
    picture.setAssetPath("Assets/Resources/../Pictures/table.png");
    EXPECT_EQ(picture.LoadFromResources<Engine::Texture>(), nullptr) << "outside the folder";
}

TEST_F(ResourcesTest, RawImageHoldsItsPictureOnlyWhileEnabled) {
    Engine::World world;
    Engine::Object& o = world.CreateObject("picture");
    auto& raw = o.Add<Engine::UI::RawImage>();
    // The object is inactive while the loader is added, so its path is set before enabling makes
    // it load.
    o.SetActive(false);
    auto& loader = o.Add<KVTRawImageResourceLoader>();
    loader.resourceTexture.setAssetPath("Assets/Resources/Pictures/table.png");
    o.SetActive(true);
    ASSERT_TRUE(raw.GetTexture());
    EXPECT_EQ(raw.GetTexture()->Width(), 4);

    // Disabling clears the image at once, but the loader still counts the asset until the frames
    // below have run.
    o.SetActive(false);
    EXPECT_FALSE(raw.GetTexture());
    EXPECT_EQ(KVTResourcesAssetLoader::Count(), 1u);
    Frames(30);
    EXPECT_EQ(KVTResourcesAssetLoader::Count(), 0u)
        << "released a frame later, destroyed after its delay";
    o.SetActive(true);
    EXPECT_TRUE(raw.GetTexture()) << "enabled again: loaded again from its path";

    // This sprite is handed over directly and has no path to load again from, so disabling must
    // leave it in place. Its width of 9 sets it apart from the table picture's 4.
    const auto sprite = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(9, 1));
    loader.ChangeTexture(sprite);
    o.SetActive(false);
    ASSERT_TRUE(raw.GetTexture());
    EXPECT_EQ(raw.GetTexture()->Width(), 9) << "sprite mode survives disabling";
}

TEST_F(ResourcesTest, RawImageKeepsItsFitterAtThePicturesRatio) {
    WritePng(root / "Pictures/wide.png", 8, 2);
    Engine::World world;
    Engine::Object& o = world.CreateObject("picture");
    auto& raw = o.Add<Engine::UI::RawImage>();
    auto& fitter = o.Add<Engine::UI::AspectRatioFitter>();
    o.SetActive(false);
    auto& loader = o.Add<KVTRawImageResourceLoader>();
    loader.resourceTexture.setAssetPath("Pictures/wide.png");
    o.SetActive(true);
    ASSERT_TRUE(raw.GetTexture());
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 1.0f) << "off unless asked for";

    // Turning the flag on is followed by a picture change, which is when the ratio is written: 8
    // by 2 gives 4.0, and the 3 by 6 sprite further down gives 0.5.
    loader.setAspectRatioInFitter = true;
    loader.ChangeTexture("Pictures/wide.png");
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 4.0f);
    loader.ChangeTexture(Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(3, 6)));
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 0.5f);
}

TEST(RuntimeAsset, UnloadingDestroysTheObjectOnce) {
    auto texture = std::make_shared<Engine::Texture>(2, 2, "photo");
    std::weak_ptr<Engine::Texture> seen = texture;
    // The move makes the handle the sole strong owner, so the weak pointer expiring after Unload
    // proves that the texture itself is gone.
    KVTRuntimeAsset<Engine::Texture> handle(std::move(texture));
    EXPECT_EQ(handle.ToString(), "[KVTRuntimeAsset-Asset:photo-Type:Texture2D-Loaded:True");
    handle.Unload();
    EXPECT_TRUE(seen.expired());
    EXPECT_FALSE(handle.isLoaded());
    handle.Unload();  // a second unload does nothing
    EXPECT_EQ(handle.ToString(), "[KVTRuntimeAsset-Asset:null-Type:Texture2D-Loaded:False");
}

TEST(AssetBundleIncluder, ParsesItsListAndCopiesTheFilesIntoTheBundle) {
    const fs::path root = fs::temp_directory_path() / ("includer_" + std::to_string(::getpid()));
    WritePng(root / "src/Art/felt.png", 2);
    std::string error;
    KVTAssetBundleIncluder includer;
    ASSERT_TRUE(KVTAssetBundleIncluder::Parse(R"({"assetsToIncludeInBuild":["Art/felt.png"]})",
                                              includer, error))
        << error;
    ASSERT_TRUE(includer.CopyInto(root / "src", root / "out.bundle", error)) << error;
    EXPECT_TRUE(fs::is_regular_file(root / "out.bundle/Art/felt.png"));

    // The list now has one good and one missing file. The copy as a whole must fail, with the
    // missing path named in the error.
    includer.assetsToIncludeInBuild.push_back("Art/missing.png");
    EXPECT_FALSE(includer.CopyInto(root / "src", root / "out.bundle", error));
    EXPECT_NE(error.find("Art/missing.png"), std::string::npos);
    // In turn: a path climbing out, an absolute path, an entry that is not a string, a missing
    // key, broken JSON and a root that is not an object. Each must be refused with the output list
    // left empty.
    for (const char* bad : {R"({"assetsToIncludeInBuild":["../secret"]})",
                            R"({"assetsToIncludeInBuild":["/etc/passwd"]})",
                            R"({"assetsToIncludeInBuild":[3]})", R"({"other":[]})", "[", "[]"}) {
        KVTAssetBundleIncluder untouched;
        EXPECT_FALSE(KVTAssetBundleIncluder::Parse(bad, untouched, error)) << bad;
        EXPECT_TRUE(untouched.assetsToIncludeInBuild.empty());
    }
    fs::remove_all(root);
}

TEST(ResourceDefinitions, IsSetAndEmptyNames) {
    // A bundle called None counts as not set, just like an empty asset name.
    EXPECT_FALSE(KVTAssetBundleResourceDefinition("None", "x").IsSet());
    EXPECT_FALSE(KVTAssetBundleResourceDefinition("b", "").IsSet());
    EXPECT_TRUE(KVTAssetBundleResourceDefinition("b", "x").IsSet());
    EXPECT_EQ(KVTAssetBundleResourceDefinition().LoadAsset<Engine::Texture>(), nullptr);
    KVTAssetBundleResource<Engine::Texture> resource;
    EXPECT_EQ(resource.GetAsset(nullptr), nullptr);
    EXPECT_FALSE(resource.isLoaded);

    KVTStringBackedAsset path;
    std::string seen;
    // The listener gets the full path as it was set, while ResourcesPath drops both the part up to
    // the Resources folder and the extension.
    path.assetPathChanged = [&](const std::string& p) { seen = p; };
    path.setAssetPath("Assets/Resources/Art/felt.png");
    EXPECT_EQ(seen, "Assets/Resources/Art/felt.png");
    EXPECT_EQ(path.ResourcesPath(), "Art/felt");

    KVTResourceDefinition option;
    EXPECT_TRUE(option.IsActive());
    EXPECT_EQ(option.GetDefaultAssetName(), "");
    Engine::Resources resources(fs::temp_directory_path());
    EXPECT_EQ(option.LoadDefaultAsset(resources), nullptr) << "an empty name loads nothing";
    // Set after construction, so the clone has to copy the current value and not a default.
    option._isPremiumOption = true;
    EXPECT_TRUE(option.Clone()->IsPremiumOption());
}

}  // namespace
}  // namespace KVT::Assets
