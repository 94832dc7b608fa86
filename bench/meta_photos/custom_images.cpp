// The custom picture saves at their hardest sizes: a 4096 x 3072 picture as
// the background of a 2400 x 1080 screen (two crops, two thumbnails, four
// JPEG files, the renames) and as the card back (one 102 x 152 PNG).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "meta/photos/KVTCustomImageFiles.h"
#include "meta/photos/KVTImagePickerCrop.h"

namespace {

using namespace KVT::Photos;

// A picture with detail everywhere (JPEG work grows with it).
std::shared_ptr<Engine::Texture> Picture() {
    auto t = std::make_shared<Engine::Texture>(4096, 3072);
    auto px = t->Pixels();
    for (int y = 0; y < 3072; ++y)
        for (int x = 0; x < 4096; ++x) {
            const auto v = static_cast<std::uint8_t>((x * 7 + y * 13) ^ (x * y));
            px[static_cast<std::size_t>(y) * 4096 + x] =
                Engine::Color32(v, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255);
        }
    return t;
}

std::filesystem::path Folder() {
    auto p =
        std::filesystem::temp_directory_path() / ("bench-photos-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
}

void BM_SaveBackground(benchmark::State& state) {
    const auto folder = Folder();
    const auto picture = Picture();
    const KVTImagePickerCropParams params(picture, "file://picture",
                                          GetBestFitCropTransformation({1080, 2400}, {4096, 3072}),
                                          GetBestFitCropTransformation({2400, 1080}, {4096, 3072}));
    KVTCustomImageFiles files(folder);
    Engine::Material cropper;
    for (auto _ : state)
        benchmark::DoNotOptimize(files.SaveCustomBackground(params, 2400, 1080, cropper, nullptr));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveBackground)->Unit(benchmark::kMillisecond);

void BM_SaveCardBack(benchmark::State& state) {
    const auto folder = Folder();
    const KVTImagePickerCropParams params(Picture(), "file://picture",
                                          GetBestFitCropTransformation({102, 152}, {4096, 3072}));
    KVTCustomImageFiles files(folder);
    Engine::Material cropper;
    for (auto _ : state)
        benchmark::DoNotOptimize(files.SaveCustomCardBack(params, cropper, nullptr));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveCardBack)->Unit(benchmark::kMillisecond);

}  // namespace
