// The statistics work at every round end: a round that completes a won game
// touches about 60 records over three keys each; and the save of all records.
#include <benchmark/benchmark.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/statistics/RummyStatistics.h"

namespace {

using Rummy::Stats::RummyRoundRecord;
using Rummy::Stats::RummyStatistics;

RummyRoundRecord FinalRound() {
    RummyRoundRecord r;
    r.winnerIndex = 0;
    r.roundEndStatusKey = "GAME_COMPLETE";
    r.gameplayTimerSeconds = 93.4;
    r.humanRoundScore = 40;
    r.gameCompleted = true;
    r.humanTotalScore = 120;
    r.opponentTotalScores = {80, 95, 60};
    r.currentRoundIndex = 4;
    return r;
}

void BM_GameCompletingRound(benchmark::State& state) {
    auto stats = RummyStatistics::CreateStatisticsManager();
    Rummy::Stats::RummyStatisticsDeal deal;
    deal.difficulty = Rummy::Stats::RummyStatisticsDifficulty::Hard;
    const RummyRoundRecord round = FinalRound();
    for (auto _ : state) {
        auto result = stats->UpdateGameWonStatistics(deal, round);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GameCompletingRound);

void BM_SaveAllRecords(benchmark::State& state) {
    auto stats = RummyStatistics::CreateStatisticsManager();
    Rummy::Stats::RummyStatisticsDeal deal;
    stats->UpdateGameWonStatistics(deal, FinalRound());
    for (auto _ : state) {
        KVT::Common::KVTDictionaryStorage store;
        stats->SaveMyData(store);
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_SaveAllRecords);

}  // namespace
