// Saving and loading the daily-challenge archives of three full years, every
// day completed (the largest record three years of play can leave), through
// the dictionary store the save chain writes into.
#include <benchmark/benchmark.h>

#include "bench/meta_dailychallenges/BenchDailyChallenges.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using KVT::System::DateTime;
using Status = KVT::Common::KVTDailyChallengeStatus;

void FillThreeYears(KVT::Common::KVTDailyChallengesArchives& archives) {
    for (DateTime day(2021, 1, 1); day < DateTime(2024, 1, 1); day = day.AddDays(1)) {
        const Status status = day.Day() % 3 == 0 ? Status::CompletedLate : Status::CompletedOnTime;
        archives.MarkChallengeAttempted(day);
        archives.SetDataForDay(day, status, 1000 + day.Day(), 60 + day.Month(), 30);
    }
}

void BM_SaveThreeYears(benchmark::State& state) {
    BenchDailyChallenges::Manager manager;
    FillThreeYears(manager.archives());
    for (auto _ : state) {
        KVT::Common::KVTDictionaryStorage store;
        manager.archives().SaveMyData(store);
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_SaveThreeYears)->Unit(benchmark::kMillisecond);

void BM_LoadThreeYears(benchmark::State& state) {
    BenchDailyChallenges::Manager manager;
    FillThreeYears(manager.archives());
    KVT::Common::KVTDictionaryStorage store;
    manager.archives().SaveMyData(store);
    for (auto _ : state) {
        KVT::Common::KVTDailyChallengesArchives loaded;
        loaded.LoadMyData(store);
        benchmark::DoNotOptimize(loaded.totalChallengesCompleted());
    }
}
BENCHMARK(BM_LoadThreeYears)->Unit(benchmark::kMillisecond);

}  // namespace
