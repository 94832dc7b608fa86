// The custom picture's framing, crop and files: the best fit keeps the
// picture's proportions, the thumbnail fills its square, the crop samples
// by the framing rule, and the saves write every file or keep the old ones.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"
#include "meta/photos/KVTCustomImageFiles.h"
#include "meta/photos/KVTImagePickerCrop.h"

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

TEST(CustomImageFiles, TheBackgroundIsWrittenForBothOrientationsWithThumbnails) {
    Folder folder;
    KVTCustomImageFiles files(folder.path);
    const KVTImagePickerCropParams params(Quadrants(400, 300), "file://source", {});
    for (const auto& [w, h] : {std::pair{300, 200}, std::pair{200, 200}}) {
        ASSERT_TRUE(files.SaveCustomBackground(params, w, h, nullptr));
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
    const KVTImagePickerCropParams params(Quadrants(400, 300), "file://source", {});
    ASSERT_TRUE(files.SaveCustomBackground(params, 300, 200, nullptr));
    const auto before = fs::file_size(files.BackgroundFile("ls", false));
    // The portrait's work file cannot be written: a folder stands in its place.
    fs::create_directories(files.BackgroundFile("por", false, true) / "blocked");
    const KVTImagePickerCropParams other(Quadrants(50, 80), "file://other", {});
    std::string error;
    EXPECT_FALSE(files.SaveCustomBackground(other, 300, 200, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fs::file_size(files.BackgroundFile("ls", false)), before);
    EXPECT_FALSE(fs::exists(files.BackgroundFile("ls", false, true)));
    EXPECT_FALSE(fs::exists(files.BackgroundFile("ls", true, true)));
}

TEST(CustomImageFiles, TheCardBackSaveIsTheWritersAnswer) {
    Folder folder;
    const KVTImagePickerCropParams params(Quadrants(400, 300), "file://source", {});
    KVTCustomImageFiles files(folder.path);
    ASSERT_TRUE(files.SaveCustomCardBack(params, nullptr));
    std::string error;
    auto back = Engine::Texture::LoadFile(files.CardBackFile(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Width(), 102);
    EXPECT_EQ(back->Height(), 152);
    // A folder that does not exist: nothing written, and the save says so.
    KVTCustomImageFiles nowhere(folder.path / "missing");
    EXPECT_FALSE(nowhere.SaveCustomCardBack(params, &error));
    EXPECT_FALSE(fs::exists(nowhere.CardBackFile()));
    // Deleting removes every custom picture.
    ASSERT_TRUE(files.SaveCustomBackground(params, 300, 200, nullptr));
    files.DeleteCustomImages();
    EXPECT_TRUE(fs::is_empty(folder.path));
}

}  // namespace
