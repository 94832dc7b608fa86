// One frame of a cascade figure animation with 108 cards on a 1280 x 720
// table, in its performance phase, the figure moving every frame (goal:
// under 4 ms; no allocation in steady state). The first benchmark is the
// animation's own update (phase step, figure fit and every card's pose); the
// second adds drawing the table with all 108 cards shown, offscreen.
//
// This file replaces the global allocator to count allocations; GCC pairs the
// inlined replacement delete's free() with the callers' operator new and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "game/base/tests/TableFixture.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace {

using namespace TableTest;
using Suit = KVTCard::Suit;
using Rank = KVTCard::Rank;

constexpr std::array<Suit, 9> kSuits = {Suit::Spades, Suit::Diamonds, Suit::Clubs,
                                        Suit::Hearts, Suit::Spades,   Suit::Diamonds,
                                        Suit::Clubs,  Suit::Hearts,   Suit::Total};
constexpr std::array<Rank, 12> kRanks = {Rank::Ace,  Rank::Two, Rank::Three, Rank::Four,
                                         Rank::Five, Rank::Six, Rank::Seven, Rank::Eight,
                                         Rank::Nine, Rank::Ten, Rank::Jack,  Rank::Queen};

// A turning ring of every card: the performance moves each destination.
class TurningRing : public KVTWinningAnimationCascade {
public:
    using KVTWinningAnimationCascade::KVTWinningAnimationCascade;
    void Build() {
        const auto n = cards().size();
        for (std::size_t i = 0; i < n; ++i) {
            KVTWinningAnimationCardDestination d;
            d.card = cards()[i];
            d.PlaceOnCircle({0, 0, 0}, 4.0f,
                            360.0f * static_cast<float>(i) / static_cast<float>(n));
            cardDestinations.push_back(d);
        }
        performanceDuration = 1e9f;  // the benchmark stays in the performance phase
    }

protected:
    void DoPerformanceUpdate(float, float elapsed) override {
        const auto n = cardDestinations.size();
        for (std::size_t i = 0; i < n; ++i)
            cardDestinations[i].PlaceOnCircle(
                {0, 0, 0}, 4.0f,
                360.0f * static_cast<float>(i) / static_cast<float>(n) + 30.0f * elapsed);
    }
};

void BM_CascadeFrame108Cards(benchmark::State& state) {
    Table t(1280, 720);
    t.playfield->InitializeDeck(&t.loader, kSuits, kRanks);
    TurningRing ring(t.playfield->deck(), {-8, -4.5f, 16, 9}, {-8, -4.5f, 16, 9}, {0, 0, 1, 1.4f});
    ring.Build();
    ring.StartSequence({});
    for (int i = 0; i < 120; ++i) ring.DoUpdate(KVTTimeVals(1.0f / 60.0f, 1.0f / 60.0f));
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) ring.DoUpdate(KVTTimeVals(1.0f / 60.0f, 1.0f / 60.0f));
    const long long allocations = Bench::g_allocations.load() - before;
    state.counters["cards"] = static_cast<double>(ring.cardDestinations.size());
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CascadeFrame108Cards)->Unit(benchmark::kMicrosecond);

// The same frame drawn: the animation's update, then the whole table drawn
// offscreen into a 1280 x 720 image by the CPU rasteriser, as the headless
// backend draws every frame.
void BM_CascadeFrame108CardsDrawn(benchmark::State& state) {
    Table t(1280, 720);
    t.playfield->InitializeDeck(&t.loader, kSuits, kRanks);
    // The cards with their art, all shown: every one is drawn in the frame.
    t.playfield->RebuildDeckVisuals(t.dealFace, t.dealBack, t.dealShadow);
    for (auto* card : t.playfield->deck()->myCards()) card->SetVisibility(true);
    TurningRing ring(t.playfield->deck(), {-8, -4.5f, 16, 9}, {-8, -4.5f, 16, 9}, {0, 0, 1, 1.4f});
    ring.Build();
    ring.StartSequence({});
    Engine::Texture frame(1280, 720);
    Engine::SceneRenderer renderer;
    Engine::SoftwareRenderDevice out(frame);
    auto drawFrame = [&] {
        ring.DoUpdate(KVTTimeVals(1.0f / 60.0f, 1.0f / 60.0f));
        renderer.Render(t.world, out);
    };
    for (int i = 0; i < 120; ++i) drawFrame();
    // CASCADE_FRAME_PNG names a file that keeps the frame for a look.
    if (const char* keep = std::getenv("CASCADE_FRAME_PNG")) frame.SavePng(keep, nullptr);
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) drawFrame();
    const long long allocations = Bench::g_allocations.load() - before;
    state.counters["cards"] = static_cast<double>(ring.cardDestinations.size());
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CascadeFrame108CardsDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
