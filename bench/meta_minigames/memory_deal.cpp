// Dealing a memory game and laying out its 24 cards (the deal, the card
// scale and the grid places). Goal: under 0.2 ms.
#include <benchmark/benchmark.h>

#include "foundations/util/KVTRandom.h"
#include "meta/minigames/KVTMiniGameMemoryBoard.h"

namespace {

void BM_DealAndLayOutMemoryGame(benchmark::State& state) {
    KVT::Common::KVTRandom random(11);
    KVT::MiniGames::KVTMiniGameMemoryBoard board;
    const Engine::Rect rect(-3.0f, -4.0f, 6.0f, 8.0f);
    for (auto _ : state) {
        board.Deal(random);
        const float s = KVT::MiniGames::KVTMiniGameMemoryBoard::CalcScaleForCards(rect, 0.7f, 1.0f);
        auto places = KVT::MiniGames::KVTMiniGameMemoryBoard::LayoutPositions(rect, s, 0.7f);
        benchmark::DoNotOptimize(places.data());
        benchmark::DoNotOptimize(board.cardDataList.data());
    }
}
BENCHMARK(BM_DealAndLayOutMemoryGame)->Unit(benchmark::kMicrosecond);

}  // namespace
