// Saving and loading the leagues' full record (a 20-entry roster, the seen
// lists, the rematch ticket and ten years of season badges) and one cloud
// merge of a copy with as many badges.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/competition_leagues/BenchLadder.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesRematchManager.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

// Times the leagues manager's save, load and cloud merge on a record with every month of ten years
// filled in. Make builds that manager from the shared ladder, and the overrides supply the rematch
// and seasons parts whose data goes into the record. The save and merge benchmarks work on one
// such manager throughout, while the load benchmark needs a new, unloaded manager for each pass.
struct Rematch : TBX::Leagues::TBXLeaguesRematchManager {
    using TBXLeaguesRematchManager::TBXLeaguesRematchManager;
    bool IsGameResultsShowing() const override { return true; }
};

class BenchLeagues : public TBX::Leagues::TBXLeaguesManager {
public:
    int GetAppUserIndex() const override { return 0; }
    bool IsDynamicDifficultyEnabled() const override { return true; }
    std::unique_ptr<TBX::Leagues::TBXLeaguesRematchManager> MakeRematch() override {
        return std::make_unique<Rematch>(*this);
    }
    std::unique_ptr<TBX::Leagues::TBXLeaguesSeasonsManager> MakeSeasons() override {
        return std::make_unique<TBX::Leagues::TBXLeaguesSeasonsManager>(*this);
    }
};

std::unique_ptr<BenchLeagues> Make() {
    auto m = std::make_unique<BenchLeagues>();
    BenchLeaguesLadder::Fill(m->leaguesConfiguration);
    m->Create();
    m->SetRandomSeed(1);
    KVT::Common::KVTDictionaryStorage empty;
    m->LoadMyData(empty);
    // Writes 120 months, 2016 to 2025. The third value cycles through 1, 2, 0 and the fourth runs
    // from 100 in January to 1200 in December.
    for (int year = 2016; year < 2026; ++year)
        for (int month = 1; month <= 12; ++month)
            m->GetSeasonsManager()->archives().SetDataForMonth(
                static_cast<TBX::Leagues::TBXLeaguesSeasonsMonth>(month), year, month % 3,
                100 * month, -1);
    m->GetRematchManager()->TriggerRematch({});
    return m;
}

void BM_SaveFullRecord(benchmark::State& state) {
    auto m = Make();
    for (auto _ : state) {
        // A new store for each pass means that every save starts from an empty one; its
        // construction and destruction are part of the measured time.
        KVT::Common::KVTDictionaryStorage store;
        m->SaveMyData(store);
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadFullRecord(benchmark::State& state) {
    auto m = Make();
    KVT::Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    m.reset();
    for (auto _ : state) {
        state.PauseTiming();
        auto loaded = std::make_unique<BenchLeagues>();
        // The configuration is copied from a temporary manager that is gone after this statement.
        // The tiers stay alive through their shared pointers.
        loaded->leaguesConfiguration = Make()->leaguesConfiguration;
        loaded->Create();
        state.ResumeTiming();
        loaded->LoadMyData(store);
        benchmark::DoNotOptimize(loaded->GetSortedLeaguesParticipantsInTier().data());
        // The timer stops again so that tearing down the manager is not counted as loading.
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMicrosecond);

void BM_CloudMerge(benchmark::State& state) {
    auto m = Make();
    KVT::Common::KVTDictionaryStorage cloud, previous;
    m->SaveMyData(cloud);
    m->SaveMyData(previous);
    // Changes one key after both copies are saved, so the cloud copy differs from the previous
    // one. The same manager takes every merge, so later passes start from the result of earlier
    // ones.
    cloud.SetInt("CurrentTierParticipantData_0CurrentPoints", 90);
    for (auto _ : state) m->MergeNewDataFromCloud(cloud, previous);
}
BENCHMARK(BM_CloudMerge)->Unit(benchmark::kMicrosecond);

}  // namespace
