// Catching up a ghost after a long pause: every due move is replayed in one
// update; the cost should grow linearly with the moves.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "competition/ghostmatches/KVTMultiplayerGhostMatchReplayer.h"

namespace {

using namespace KVT::Multiplayer;

// Counts the opponent's moves as they are replayed and leaves the other callbacks empty, so that
// the base replayer's own work dominates the timing.
class Replayer : public KVTMultiplayerGhostMatchReplayer {
public:
    std::int64_t moves = 0;
    void HandlePlayerMove(const KVT::Common::KVTMoveData&) override {}
    void HandleOpponentMove(const KVT::Common::KVTMoveData&) override { ++moves; }
    std::shared_ptr<KVT::Common::KVTIWinningAnimation> GetPlayerWonAnimation() override {
        return nullptr;
    }
    void ShowResultsScreen(std::function<void()>) override {}
    PlayerState GetPlayerState() const override { return PlayerState::PlayerTied; }
    // Far longer than the largest jump of 4,097 seconds, so catching up does not reach the end of
    // the match's duration.
    float GetMultiplayerMatchDuration() const override { return 1e6f; }
};

void BM_CatchUpAfterPause(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    KVT::Common::KVTMultiplayerGhostMatch match;
    match.deckString = "1124";
    for (int i = 0; i < count; ++i) {
        KVT::Common::KVTMiniMoveData move;
        char stamp[32];
        // Move i is stamped i seconds: 64 moves run from 0.00 to 63.00, and the single update of
        // 65 seconds passes them all.
        std::snprintf(stamp, sizeof stamp, "%d.00", i);
        move.s = stamp;
        match.opponentMiniMoves.push_back(move);
    }
    for (auto _ : state) {
        // The moves are replayed only once per replayer, so each pass builds a new one with the
        // timer stopped; destroying it and the queue at the end of the pass is timed.
        state.PauseTiming();
        Replayer replayer;
        KVT::Common::KVTMultiplayerGhostMatches queue;
        queue.matches.push_back(match);
        replayer.InitializeReplayer(nullptr, queue, nullptr, nullptr);
        replayer.DealNextMatch();
        replayer.currentMatchState = Replayer::MultiplayerMatchState::PlayingMatch;
        state.ResumeTiming();
        replayer.DoUpdate(KVT::Common::KVTTimeVals(static_cast<float>(count) + 1.0f, 0.0f));
        benchmark::DoNotOptimize(replayer.moves);
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_CatchUpAfterPause)->RangeMultiplier(4)->Range(64, 4096)->Complexity(benchmark::oN);

}  // namespace
