// Where the player's photo sits and what of it is saved: the best fit covers
// the area, the crop follows moves and zooms and is clipped to the photo,
// and a failed save leaves the earlier files alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Texture.h"
#include "ui/shell/flows/KVTCustomImageCrop.h"

namespace {

using namespace KVT::UI;
namespace fs = std::filesystem;

TEST(CustomImageCrop, BestFitCoversTheArea) {
    struct Case {
        Engine::Vector2 image, area;
        float scale;
    };
    for (const Case& c : {Case{{400, 300}, {200, 300}, 1.0f}, Case{{400, 300}, {800, 300}, 2.0f},
                          Case{{1000, 1000}, {500, 250}, 0.5f}, Case{{0, 10}, {5, 5}, 1.0f}}) {
        const auto t = GetBestFitCropTransformation(c.image, c.area);
        EXPECT_FLOAT_EQ(t.scale, c.scale) << c.image.x << "x" << c.image.y;
        EXPECT_EQ(t.offset.x, 0.0f);
    }
}

TEST(CustomImageCrop, CropFollowsTheTransformationAndIsClippedToThePhoto) {
    const Engine::Vector2 image{400, 300}, area{200, 300};
    struct Case {
        KVTCropTransformation t;
        std::optional<KVTPixelRect> rect;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, 1.0f}, KVTPixelRect{100, 0, 200, 300}},
        {{{100, 0}, 1.0f}, KVTPixelRect{0, 0, 200, 300}},     // photo moved right: its left part
        {{{250, 0}, 1.0f}, KVTPixelRect{0, 0, 50, 300}},      // partly off the area
        {{{0, 0}, 2.0f}, KVTPixelRect{150, 75, 100, 150}},    // zoomed in
        {{{0, 75}, 2.0f}, KVTPixelRect{150, 112, 100, 151}},  // moved up: lower rows
        {{{1000, 0}, 1.0f}, std::nullopt},                    // nothing of it shows
        {{{0, 0}, 0.0f}, std::nullopt},
        {{{0, 0}, -1.0f}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CropRectInImage(c.t, image, area), c.rect)
            << c.t.offset.x << "," << c.t.offset.y << " x" << c.t.scale;
}

TEST(CustomImageCrop, FailedSavesLeaveTheEarlierFiles) {
    const fs::path dir = fs::temp_directory_path() / "ui_shell_crop_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    Engine::Texture photo(40, 30);
    photo.Fill({10, 200, 10, 255});
    const Engine::Vector2 area{20, 30};
    const KVTCropTransformation fit = GetBestFitCropTransformation({40, 30}, area);
    const KVTBackgroundCrop portrait{fit, area, dir / "por.jpg"};
    KVTBackgroundCrop landscape{fit, {30, 20}, dir / "ls.jpg"};
    ASSERT_TRUE(CropAndSaveCustomBackground(&photo, {}, portrait, landscape));
    EXPECT_EQ(Engine::Texture::LoadFile(portrait.destination)->Width(), 20);
    const auto portraitBytes = fs::file_size(portrait.destination);

    // One orientation shows none of the photo: neither file changes.
    landscape.transformation.offset = {5000, 0};
    Engine::Texture other(80, 60);
    EXPECT_FALSE(
        CropAndSaveCustomBackground(&other, {}, {fit, {60, 60}, portrait.destination}, landscape));
    EXPECT_EQ(fs::file_size(portrait.destination), portraitBytes);
    // An unreadable source without a texture.
    std::ofstream(dir / "bad.png") << "no";
    EXPECT_FALSE(CropAndSaveCustomCardBack(nullptr, dir / "bad.png", fit, area, dir / "back.png"));
    EXPECT_FALSE(fs::exists(dir / "back.png"));
    ASSERT_TRUE(CropAndSaveCustomCardBack(&photo, {}, fit, area, dir / "back.png"));
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().extension() == ".saving", false) << entry.path();
    fs::remove_all(dir);
}

}  // namespace
