// The custom picture's framing, crop and files: the best fit keeps the
// picture's proportions, the thumbnail fills its square, the crop samples
// by the framing rule, and the saves write every file or keep the old ones.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "meta/photos/KVTAndroidImagePickerLogic.h"
#include "meta/photos/KVTCustomImageFiles.h"
#include "meta/photos/KVTImagePickerCrop.h"
#include "meta/photos/KVTImagePickerHandler.h"

namespace fs = std::filesystem;
using namespace KVT::Photos;

namespace {

struct Folder {
    Folder() : path(fs::temp_directory_path() / ("custom-images-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

// A picture with four coloured quadrants (red top left, green top right,
// blue bottom left, white bottom right).
std::shared_ptr<Engine::Texture> Quadrants(int w, int h) {
    auto t = std::make_shared<Engine::Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2, bottom = y >= h / 2;
            t->SetPixel(x, y,
                        !bottom ? (right ? Engine::Color32(0, 255, 0, 255)
                                         : Engine::Color32(255, 0, 0, 255))
                                : (right ? Engine::Color32(255, 255, 255, 255)
                                         : Engine::Color32(0, 0, 255, 255)));
        }
    return t;
}

struct KVTIImagePickerPluginStub : KVTIImagePickerPlugin {
    void Show(const std::string&, std::int32_t, const std::string&) override {}
};

TEST(CustomImageCrop, TheBestFitKeepsThePicturesProportions) {
    struct Case {
        Engine::Vector2 display, image, scale;
    };
    const Case cases[] = {
        // A tall display: a wider picture is cut at its sides, a narrower one gets margins.
        {{1080, 2400}, {4000, 3000}, {(4000.0f / 1080) / (3000.0f / 2400), 1}},
        {{1080, 2400}, {500, 3000}, {(500.0f / 1080) / (3000.0f / 2400), 1}},
        // A wide or square display fits the picture's width.
        {{2400, 1080}, {4096, 3072}, {1, (3072.0f / 1080) / (4096.0f / 2400)}},
        {{256, 256}, {2400, 1080}, {1, 1080.0f / 2400}},
        // Empty sizes give the default framing.
        {{0, 100}, {100, 100}, {1, 1}},
        {{100, 100}, {100, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        const auto t = GetBestFitCropTransformation(c.display, c.image);
        EXPECT_NEAR(t.scale.x, c.scale.x, 1e-4f);
        EXPECT_NEAR(t.scale.y, c.scale.y, 1e-4f);
        EXPECT_EQ(t.rotation, 0);
        EXPECT_EQ(t.offset, (Engine::Vector2{0, 0}));
    }
    EXPECT_GT(GetBestFitCropTransformation({1080, 2400}, {4000, 3000}).scale.x, 1);
    EXPECT_LT(GetBestFitCropTransformation({1080, 2400}, {500, 3000}).scale.x, 1);
    // A landscape background's thumbnail is its middle square.
    const auto thumb = GetThumbnailCropTransformation({2400, 1080});
    EXPECT_NEAR(thumb.scale.x, 2400.0f / 1080, 1e-4f);
    EXPECT_NEAR(thumb.scale.y, 1, 1e-4f);
}

TEST(CustomImageCrop, TheCropSamplesByTheFramingRule) {
    const auto source = Quadrants(64, 64);
    // The default framing shows the whole picture.
    auto whole = CreateCustomImage(*source, {}, 8, 8, false);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->GetPixel(1, 1).r, 255);
    EXPECT_EQ(whole->GetPixel(6, 1).g, 255);
    EXPECT_EQ(whole->GetPixel(1, 6).b, 255);
    EXPECT_EQ(whole->GetPixel(6, 6).r, 255);
    // An offset of half the width right shows the right half's colours on the left.
    auto shifted = CreateCustomImage(*source, {{1, 1}, 0, {0.5f, 0}}, 8, 8, false);
    EXPECT_EQ(shifted->GetPixel(1, 1).g, 255);
    EXPECT_EQ(shifted->GetPixel(6, 1).a, 0) << "outside the picture is transparent";
    // A quarter turn moves the top left quadrant.
    auto turned = CreateCustomImage(*source, {{1, 1}, 90, {0, 0}}, 8, 8, false);
    EXPECT_NE(turned->GetPixel(1, 1), whole->GetPixel(1, 1));
    // Zero sizes and scales render nothing.
    EXPECT_FALSE(CreateCustomImage(*source, {}, 0, 8, false));
    EXPECT_FALSE(CreateCustomImage(*source, {{0, 1}, 0, {0, 0}}, 8, 8, false));
}

TEST(CustomImageCrop, TheCroppingMaterialsFrameAndShapeTheRender) {
    // The three cropping materials of the built-in resources load, start
    // at the whole picture, and the card backs take rounded corners: the
    // phone's more rounded than the tablet's, the background square.
    Engine::WorldSettings settings;
    settings.resourceRoot = fs::path(RUMMY_SOURCE_DIR) / "assets";
    Engine::World world(settings);
    Engine::RegisterRenderTypes(world);
    Engine::Resources& resources = world.GetResources();
    const auto background =
        resources.Load<Engine::Material>(KVTImagePickerHandler::BACKGROUND_CROPPER_MATERIAL_NAME);
    const auto phone = resources.Load<Engine::Material>(
        KVTImagePickerHandler::CARD_BACK_CROPPER_MATERIAL_PHONE_NAME);
    const auto tablet = resources.Load<Engine::Material>(
        KVTImagePickerHandler::CARD_BACK_CROPPER_MATERIAL_TABLET_NAME);
    ASSERT_TRUE(background && phone && tablet);
    for (const auto* m : {background.get(), phone.get(), tablet.get()}) {
        const auto t = CropTransformationOf(*m);
        EXPECT_EQ(t.scale, (Engine::Vector2{1, 1}));
        EXPECT_EQ(t.rotation, 0);
    }
    const auto source = Quadrants(64, 64);
    // Transparent pixels along the output's top left corner's diagonal.
    auto cornerClear = [&](const Engine::Material& m) {
        auto out = CreateCustomImage(*source, &m, 102, 152, false);
        int clear = 0;
        for (int i = 0; i < 20; ++i) clear += out->GetPixel(i, i).a == 0;
        EXPECT_EQ(out->GetPixel(51, 76).a, 255) << "the middle is the picture";
        return clear;
    };
    EXPECT_EQ(cornerClear(*background), 0);
    EXPECT_GT(cornerClear(*tablet), 0);
    EXPECT_GT(cornerClear(*phone), cornerClear(*tablet));
    // The framing written into a material is what its render shows: half a
    // width to the right puts the right half's green at the left.
    Engine::Material copy(*background);
    UpdateCropperMaterialProperties(copy, {{1, 1}, 0, {0.5f, 0}});
    EXPECT_EQ(CreateCustomImage(*source, &copy, 8, 8, false)->GetPixel(1, 1).g, 255);
    // The thumbnail of a wide picture is its middle square, opaque.
    const auto wide = Quadrants(200, 100);
    const auto thumbnail = CreatePreviewThumbnail(*wide, copy);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->Width(), 256);
    EXPECT_EQ(thumbnail->GetPixel(64, 64), Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(thumbnail->GetPixel(192, 192), Engine::Color32(255, 255, 255, 255));
}

TEST(CustomImageFiles, ACropWhoseMaterialIsMissingFailsAndWritesNothing) {
    Folder folder;
    KVTIImagePickerPluginStub plugin;
    KVTCropperMaterials none;
    none.load = [](const std::string&) { return std::shared_ptr<Engine::Material>(); };
    KVTAndroidImagePickerLogic logic(
        plugin, folder.path,
        [] {
            return std::pair{64, 32};
        },
        none);
    const KVTImagePickerCropParams params(Quadrants(40, 30), "file://source", {});
    std::vector<bool> results;
    logic.CreateCustomCardBack(params, [&](bool ok) { results.push_back(ok); });
    logic.CreateCustomBackground(params, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(fs::is_empty(folder.path));
}

// Every crop ends with the memory clean-up: the cropping material is let go
// first, and the result is reported only once the clean-up has finished.
TEST(CustomImageFiles, ACropReportsItsResultAfterTheMemoryCleanUp) {
    Folder folder;
    KVTIImagePickerPluginStub plugin;
    std::weak_ptr<Engine::Material> loaded;
    std::vector<std::string> order;
    std::function<void()> pendingDone;
    KVTCropperMaterials materials;
    materials.load = [&](const std::string& name) {
        auto m = std::make_shared<Engine::Material>("Default", name);
        loaded = m;
        return m;
    };
    materials.releaseUnusedAssets = [&](std::function<void()> done) {
        order.push_back(loaded.expired() ? "clean-up" : "clean-up with the material held");
        pendingDone = std::move(done);  // finishes on a later frame
    };
    KVTAndroidImagePickerLogic logic(
        plugin, folder.path,
        [] {
            return std::pair{64, 32};
        },
        materials);
    const KVTImagePickerCropParams params(Quadrants(40, 30), "file://source", {});
    using Crop =
        void (KVTAndroidImagePickerLogic::*)(const KVTImagePickerCropParams&, OnCustomImageCreated);
    for (const Crop crop : {Crop{&KVTAndroidImagePickerLogic::CreateCustomCardBack},
                            Crop{&KVTAndroidImagePickerLogic::CreateCustomBackground}}) {
        order.clear();
        (logic.*crop)(params, [&](bool ok) { order.push_back(ok ? "saved" : "failed"); });
        EXPECT_EQ(order, std::vector<std::string>{"clean-up"}) << "no result before it ends";
        ASSERT_TRUE(pendingDone);
        std::exchange(pendingDone, nullptr)();
        EXPECT_EQ(order, (std::vector<std::string>{"clean-up", "saved"}));
    }
}

TEST(CustomImageFiles, TheBackgroundIsWrittenForBothOrientationsWithThumbnails) {
    Folder folder;
    KVTCustomImageFiles files(folder.path);
    Engine::Material cropper;
    const KVTImagePickerCropParams params(Quadrants(400, 300), "file://source", {});
    for (const auto& [w, h] : {std::pair{300, 200}, std::pair{200, 200}}) {
        ASSERT_TRUE(files.SaveCustomBackground(params, w, h, cropper, nullptr));
        std::string error;
        auto ls = Engine::Texture::LoadFile(files.BackgroundFile("ls", false), &error);
        auto por = Engine::Texture::LoadFile(files.BackgroundFile("por", false), &error);
        auto thumb = Engine::Texture::LoadFile(files.BackgroundFile("ls", true), &error);
        ASSERT_TRUE(ls && por && thumb) << error;
        EXPECT_EQ(ls->Width(), std::max(w, h));
        EXPECT_EQ(ls->Height(), std::min(w, h));
        EXPECT_EQ(por->Width(), std::min(w, h));
        EXPECT_EQ(por->Height(), std::max(w, h));
        EXPECT_EQ(thumb->Width(), 256);
        EXPECT_EQ(thumb->Height(), 256);
    }
    for (const auto& e : fs::directory_iterator(folder.path))
        EXPECT_EQ(e.path().filename().string().find("_temp"), std::string::npos);
}

TEST(CustomImageFiles, AFailedSaveKeepsTheOldBackgroundAndLeavesNoWorkFile) {
    Folder folder;
    KVTCustomImageFiles files(folder.path);
    Engine::Material cropper;
    const KVTImagePickerCropParams params(Quadrants(400, 300), "file://source", {});
    ASSERT_TRUE(files.SaveCustomBackground(params, 300, 200, cropper, nullptr));
    const auto before = fs::file_size(files.BackgroundFile("ls", false));
    // The work files cannot be opened: no descriptor is left.
    const KVTImagePickerCropParams other(Quadrants(50, 80), "file://other", {});
    std::string error;
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    struct rlimit low = limit;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
    const bool saved = files.SaveCustomBackground(other, 300, 200, cropper, &error);
    for (int fd : held) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fs::file_size(files.BackgroundFile("ls", false)), before);
    EXPECT_FALSE(fs::exists(files.BackgroundFile("ls", false, true)));
    EXPECT_FALSE(fs::exists(files.BackgroundFile("ls", true, true)));
}

TEST(CustomImageFiles, TheCardBackSaveIsTheWritersAnswer) {
    Folder folder;
    const KVTImagePickerCropParams params(Quadrants(400, 300), "file://source", {});
    KVTCustomImageFiles files(folder.path);
    Engine::Material cropper;
    ASSERT_TRUE(files.SaveCustomCardBack(params, cropper, nullptr));
    std::string error;
    auto back = Engine::Texture::LoadFile(files.CardBackFile(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Width(), 102);
    EXPECT_EQ(back->Height(), 152);
    // A folder that does not exist: nothing written, and the save says so.
    KVTCustomImageFiles nowhere(folder.path / "missing");
    EXPECT_FALSE(nowhere.SaveCustomCardBack(params, cropper, &error));
    EXPECT_FALSE(fs::exists(nowhere.CardBackFile()));
    // Deleting removes every custom picture.
    ASSERT_TRUE(files.SaveCustomBackground(params, 300, 200, cropper, nullptr));
    files.DeleteCustomImages();
    EXPECT_TRUE(fs::is_empty(folder.path));
}

}  // namespace
