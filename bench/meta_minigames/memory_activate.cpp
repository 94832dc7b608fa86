// Activating the memory game with a new deal on its real templates and card
// atlas (cached after the first run): the screen instantiated, 24 cards
// dealt, made with their meshes, images and colliders, scaled and laid out;
// then deactivated; and the dealing and laying out of the cards alone (goal:
// under 0.2 ms), whose card data and grid places memory_deal measures.
#include <benchmark/benchmark.h>

#include "meta/minigames/tests/MiniGameMemoryFixture.h"

namespace {

using KVT::MiniGames::Testing::MiniGameMemoryFixture;

struct Bench : MiniGameMemoryFixture {};

void BM_ActivateWithANewDeal(benchmark::State& state) {
    Bench f;
    auto game = f.MakeGame();
    game->ResetMiniGameplayTimer();
    for (auto _ : state) {
        game->ClearGameInProgress();
        f.manager.ActivateGame(*game, {});
        benchmark::DoNotOptimize(game->GetCards().data());
        state.PauseTiming();
        f.manager.DeactivateGame(*game);
        f.Step(0.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ActivateWithANewDeal)->Unit(benchmark::kMicrosecond);

// The deal and layout of an active game alone: 24 new card objects with their
// meshes, images and colliders, scaled and placed (the screen and the atlas
// are already there).
void BM_DealAndLayOutTheCards(benchmark::State& state) {
    Bench f;
    auto game = f.MakeGame();
    game->ResetMiniGameplayTimer();
    f.manager.ActivateGame(*game, {});
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* card : game->GetCards()) f.world.DestroyNow(card->GetObject());
        game->cards.clear();
        game->ClearGameInProgress();
        state.ResumeTiming();
        game->CreateCards();
        game->UpdateCardScales();
        game->UpdateCardImages();
        game->LayoutCards();
        benchmark::DoNotOptimize(game->GetCards().data());
    }
}
BENCHMARK(BM_DealAndLayOutTheCards)->Unit(benchmark::kMicrosecond);

}  // namespace
