// A table of 108 cards in twelve fanned piles of nine: the hit test of one
// touch over the whole deck (goal: under 20 microseconds, no allocation) and
// the layout of the whole table for a new screen size (reported).
//
// This file replaces the global allocator to count allocations; GCC pairs the
// inlined replacement delete's free() with the callers' operator new and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "game/base/tests/TableFixture.h"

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

std::string Layout() {
    std::string xml = "<layouts><layout name='bench' id='1'>";
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 6; ++col) {
            xml += "<tableau cards='OO' x='" + std::to_string((2 * col + 1) / 12.0) + "' y='" +
                   std::to_string(row == 0 ? 0.8 : 0.4) + "' CardsCount='9'/>";
        }
    }
    return xml + "</layout></layouts>";
}

struct BenchTable {
    BenchTable() : t(1920, 1080) {
        t.AddLayouts(Layout());
        t.playfield->LoadLayouts("allLayoutsXml");
        t.playfield->InitializeDeck(&t.loader, kSuits, kRanks);
        t.playfield->ChangeLayout(1);
        t.playfield->UpdatePlayfield();
        t.deal = std::make_unique<TableDeal>(t.playfield->deck());
        t.deal->CreateRandomShuffle(1);
        t.game->deal = t.deal.get();
        t.playfield->PrepareCardsForDeal();
        t.playfield->AddDealCardsToStacks(*t.deal);
        t.touch->DoFirstUpdate();
    }
    Table t;
};

void BM_HitTestOverTheDeck(benchmark::State& state) {
    BenchTable b;
    // The middle of the first pile's fan: several cards lie under the point.
    KVTCardStack& pile = b.t.Stack(0);
    const Engine::Vector3 world = pile.GetPositionForCardIndex(6);
    const Engine::Vector2 screen = b.t.ScreenOf(world);
    KVTCard* hit = b.t.touch->GetCardHitByTouch(screen, world);
    if (hit == nullptr) state.SkipWithError("nothing hit");
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hit = b.t.touch->GetCardHitByTouch(screen, world));
    }
    const long long allocations = Bench::g_allocations.load() - before;
    state.counters["cards"] = static_cast<double>(b.t.playfield->deck()->myCards().size());
    state.counters["allocs_per_hit_test"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HitTestOverTheDeck);

void BM_LayoutForNewScreenSize(benchmark::State& state) {
    BenchTable b;
    bool portrait = false;
    for (auto _ : state) {
        portrait = !portrait;
        b.t.world.GetScreen().SetSize(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
        benchmark::DoNotOptimize(b.t.playfield->UpdatePlayfield());
    }
    state.counters["cards"] = static_cast<double>(b.t.playfield->deck()->myCards().size());
}
BENCHMARK(BM_LayoutForNewScreenSize);

}  // namespace
