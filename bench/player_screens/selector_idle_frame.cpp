// The avatar selectors left alone on screen: the carousel's per-frame update
// of the picture-avatar selector (the layout element's update, then a whole
// frame of the world and the view stack) and of the plain selector, counted
// in heap allocations per frame. Goal: none while idle.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "player/avatars/TBXAvatarDefinition.h"
#include "player/screens/KVTAvatarSelectorController.h"
#include "player/screens/RummyAvatarSelectorView.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace {

// Ids run from 1 to count, so Avatars(12) contains the id 4 that SelectorV2 reports as current. A
// count of zero gives an empty list.
KVT::UI::AvatarList Avatars(int count) {
    KVT::UI::AvatarList avatars;
    for (std::int32_t id = 1; id <= count; ++id) {
        auto a = std::make_shared<TBX::Avatars::TBXAvatarDefinition>();
        a->_uniqueId = id;
        avatars.push_back(a);
    }
    return avatars;
}

// Ignores the definition and allocates a new texture at each call, so a picture requested inside a
// timed loop would show up in the allocation count.
std::shared_ptr<Engine::Texture> Picture(const KVT::Avatars::KVTAvatarDefinition&) {
    auto t = std::make_shared<Engine::Texture>(8, 8);
    t->Fill({200, 100, 50, 255});
    t->Apply();
    return t;
}

// Call this after the loop, when state.iterations() is the number of frames run; before must be
// read just ahead of the loop, or setup allocations are counted too. For example, 600 allocations
// over 300 iterations report 2 per frame.
void Report(benchmark::State& state, long long before) {
    state.counters["allocs/frame"] =
        double(Bench::g_allocations.load() - before) / double(state.iterations());
}

// The offlineAvatars hook captures this, so the fixture has to stay where it was built while the
// hook can still be called. The hook returns a copy of the list, but the definitions in it are
// shared.
struct SelectorV2 : PlayerScreensTest::ScreensFixture {
    KVT::UI::AvatarList avatars = Avatars(12);
    KVT::UI::KVTAvatarSelectorControllerV2* selector = nullptr;
    SelectorV2() {
        Rummy::Avatars::RummyAvatarSelectorServices s;
        s.offlineAvatars = [this] { return avatars; };
        s.avatarTexture = Picture;
        s.currentAvatarId = [] { return 4; };
        selector =
            Rummy::Avatars::ShowAvatarSelectorView(*ui, world, "player/KVTAvatarSelectorV2", s);
        // Shown, laid out and the carousel at rest.
        Steps(30);
    }
};

void BM_PictureAvatarSelectorCarouselUpdateIdle(benchmark::State& state) {
    SelectorV2 fx;
    // The selector stays null if the view couldn't be shown, so this has to be checked before it
    // is dereferenced below.
    if (!fx.selector) {
        state.SkipWithError("no selector");
        return;
    }
    auto& element = *fx.selector->currentlyDisplayedElement;
    // One update outside the count, so that work done only on a first direct call isn't charged to
    // the idle frames.
    element.DoUpdate();
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) element.DoUpdate();
    Report(state, before);
}
BENCHMARK(BM_PictureAvatarSelectorCarouselUpdateIdle);

void BM_PictureAvatarSelectorWholeFrameIdle(benchmark::State& state) {
    SelectorV2 fx;
    if (!fx.selector) {
        state.SkipWithError("no selector");
        return;
    }
    // One more frame after the fixture's 30, again left out of the count.
    fx.Step();
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) fx.Step();
    Report(state, before);
}
BENCHMARK(BM_PictureAvatarSelectorWholeFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_PlainAvatarSelectorWholeFrameIdle(benchmark::State& state) {
    PlayerScreensTest::ScreensFixture fx;
    auto* selector = KVT::UI::InstantiateMultiLayoutUI<KVT::UI::KVTAvatarSelectorController>(
        *fx.ui, fx.world, "player/KVTAvatarSelector");
    if (!selector) {
        state.SkipWithError("no selector");
        return;
    }
    selector->SetGameManagerHooks([] { return 2; }, [] {}, [] {});
    // The list and the picture source are handed over before ShowView, and the 30 steps that
    // follow run before the counter is read, so loading and showing stay out of the per-frame
    // figure.
    selector->LoadWithAvatarDefinitions(std::make_shared<const KVT::UI::AvatarList>(Avatars(12)),
                                        Picture);
    fx.ui->ShowView(selector);
    fx.Steps(30);
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) fx.Step();
    Report(state, before);
}
BENCHMARK(BM_PlainAvatarSelectorWholeFrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
