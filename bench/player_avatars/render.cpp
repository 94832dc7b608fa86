// Composing a 256 by 256 avatar of four layers on the CPU (the work of a
// seat's first render), and the cached answer for an unchanged avatar.
#include <benchmark/benchmark.h>

#include "engine/render/Texture.h"
#include "player/avatars/TBXOnlineAvatarRenderer.h"

namespace {

using namespace TBX::Avatars;

// Works for a definition type that has _uniqueId and assetBundleName. The bundle name is the same
// for each one, as Loader ignores both of its strings, so only the type and id tell the
// definitions apart.
template <typename T>
std::shared_ptr<T> Def(int id) {
    auto d = std::make_shared<T>();
    d->_uniqueId = id;
    d->assetBundleName = "b";
    return d;
}

// A new texture is allocated and filled at each call, with no caching here. Alpha is (x + y) &
// 255, so a row holds every alpha value once: pixel (200, 100) gets 300 & 255 = 44.
TBXAvatarTextureLoader Loader() {
    return [](const std::string&, const std::string&) {
        auto t = std::make_shared<Engine::Texture>(256, 256);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                t->SetPixel(
                    x, y,
                    Engine::Color32{static_cast<std::uint8_t>(x), 90, static_cast<std::uint8_t>(y),
                                    static_cast<std::uint8_t>((x + y) & 255)});
            }
        }
        return t;
    };
}

void Setup(TBXOnlineAvatarRenderer& r) {
    r.SetBase(Def<AvatarBase>(1));
    r.SetHairstyle(Def<AvatarHairstyle>(2));
    r.SetHairColor(Def<AvatarHairColor>(3));
    r.SetOverlay(Def<AvatarOverlay>(4));
    r.SetHat(Def<AvatarHat>(5));
}

void BM_RenderTemporary(benchmark::State& state) {
    TBXOnlineAvatarRenderer r(Loader());
    Setup(r);
    for (auto _ : state) benchmark::DoNotOptimize(r.RenderAvatarIfNeeded(true));
}
BENCHMARK(BM_RenderTemporary)->Unit(benchmark::kMicrosecond);

void BM_RenderKeptUnchanged(benchmark::State& state) {
    TBXOnlineAvatarRenderer r(Loader());
    Setup(r);
    // Renders once before timing, so the loop measures repeated calls with no setter in between.
    r.RenderAvatarIfNeeded(false);
    for (auto _ : state) benchmark::DoNotOptimize(r.RenderAvatarIfNeeded(false));
}
BENCHMARK(BM_RenderKeptUnchanged);

}  // namespace
