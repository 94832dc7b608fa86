// Saving and loading the leagues' full record with the special opponent's
// share (a 20-entry roster, ten years of season badges, two dozen opponent
// archives with wins, days and earned cosmetics, the rotation) and one cloud
// merge of a copy with as many archives.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/competition_leagues/BenchLadder.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using TBX::Leagues::TBXSpecialOpponentDefinition;
using TBX::Leagues::TBXSpecialOpponentRewardDefinition;

// Times save, load and cloud merge of a leagues record that also carries one progress archive for
// each special opponent. Opponents builds the definitions, BenchLeagues owns them and passes them
// to its special opponent manager, and Make fills that manager's archives directly instead of
// playing matches. MakeEmpty stops before any data is loaded, which gives the load benchmark a
// clean target with the same configuration. The count of 24 gives each month of two years its own
// opponent.
constexpr int kOpponents = 24;

// Answers the manager's questions about the match with fixed values, so the benchmarks need no
// running game.
class BenchSpecialOpponent : public TBX::Leagues::TBXSpecialOpponentManager {
public:
    using TBXSpecialOpponentManager::TBXSpecialOpponentManager;
    std::int32_t GetSpecialOpponentIndexInMatch() const override { return 1; }
    bool DidPlayerDefeatSpecialOpponent() const override { return true; }
    KVT::System::DateTime GetDateOfFirstGlobalAvailability() const override {
        return KVT::System::DateTime(2024, 10, 15);
    }
    std::vector<std::int32_t> GetCurrentDealPlayerUniqueIds() const override { return {}; }
    bool IsCurrentMatchARematch() const override { return false; }
};

// Two years of monthly opponents, each with a track of five rewards.
std::shared_ptr<TBX::Leagues::TBXSpecialOpponentSystemConfiguration> Opponents() {
    auto config = std::make_shared<TBX::Leagues::TBXSpecialOpponentSystemConfiguration>();
    for (int i = 0; i < kOpponents; ++i) {
        auto d = std::make_shared<TBXSpecialOpponentDefinition>();
        // The ids run from 100001 to 100024, clear of the ladder's rivals, who use 1001 to 1200.
        d->participantDefinition =
            std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(
                100001 + i, "Opponent " + std::to_string(i));
        // Months count from 1 and the year moves on after twelve opponents: i = 13 gives month 2
        // of 2025.
        d->monthToAppear = static_cast<TBX::Leagues::TBXSpecialOpponentMonth>(i % 12 + 1);
        d->yearToAppear = 2024 + i / 12;
        for (int w = 1; w <= 5; ++w) {
            auto r = std::make_shared<TBXSpecialOpponentRewardDefinition>();
            // The rewards ask for 1 to 5 wins. Make gives each archive 3 wins, so it stands
            // partway along the track.
            r->numberRequiredWins = w;
            r->rewardType = TBX::Leagues::SpecialOpponentRewardType::XPBoost;
            d->specialOpponentRewards.push_back(r);
        }
        config->specialOpponentConfigurations.push_back(d);
    }
    return config;
}

class BenchLeagues : public TBX::Leagues::TBXLeaguesManager {
public:
    int GetAppUserIndex() const override { return 0; }
    bool IsDynamicDifficultyEnabled() const override { return true; }
    std::unique_ptr<TBX::Leagues::TBXLeaguesSeasonsManager> MakeSeasons() override {
        return std::make_unique<TBX::Leagues::TBXLeaguesSeasonsManager>(*this);
    }
    std::unique_ptr<TBX::Leagues::TBXISpecialOpponentManager> MakeSpecialOpponentManager()
        override {
        return std::make_unique<BenchSpecialOpponent>(*this, config);
    }
    // The unchecked cast holds because MakeSpecialOpponentManager above creates no other type.
    // Call this only once the special opponent manager exists, since the pointer is dereferenced
    // without a check.
    BenchSpecialOpponent& special() const {
        return static_cast<BenchSpecialOpponent&>(*specialOpponentManager());
    }
    // Initialised with the object itself, so the definitions are ready before Create is called.
    // Make reads the same list to build its archives.
    std::shared_ptr<TBX::Leagues::TBXSpecialOpponentSystemConfiguration> config = Opponents();
};

// Sets up the configuration, the parts and the seed but loads nothing, so that a caller can time
// the first load.
std::unique_ptr<BenchLeagues> MakeEmpty() {
    auto m = std::make_unique<BenchLeagues>();
    BenchLeaguesLadder::Fill(m->leaguesConfiguration);
    m->Create();
    m->SetRandomSeed(1);
    return m;
}

std::unique_ptr<BenchLeagues> Make() {
    auto m = MakeEmpty();
    KVT::Common::KVTDictionaryStorage empty;
    m->LoadMyData(empty);
    for (int year = 2016; year < 2026; ++year)
        for (int month = 1; month <= 12; ++month)
            m->GetSeasonsManager()->archives().SetDataForMonth(
                static_cast<TBX::Leagues::TBXLeaguesSeasonsMonth>(month), year, month % 3,
                100 * month, -1);
    // Fetched after the load, so the archives and rotation set below are not exposed to whatever
    // loading does to them.
    auto& special = m->special();
    for (const auto& d : m->config->GetSpecialOpponentDefinitions()) {
        auto archive = d->MakeProgressArchive(special);
        // The start date is the 15th of the opponent's own month, a day that every month has; the
        // last one is 15 December 2025.
        archive->startedForUserDate =
            KVT::System::DateTime(d->yearToAppear, static_cast<int>(d->monthToAppear), 15);
        archive->startedForUserVersion = "1.4.0";
        archive->totalWins = 3;
        archive->hasBeenSeenInGoalsTab = true;
        archive->cosmeticsPreviouslyEarnedForThisOpponent = {"emote", "hat"};
        archive->lastMatchResult.SetWinner(true, d->UniqueId());
        // The archive is moved into the map under its definition's id, so all its fields must be
        // set before this line.
        special.specialOpponentProgressArchivesById[d->UniqueId()] = std::move(archive);
    }
    // This is 100024, the last opponent defined, whose archive was stored in the loop above.
    special.activeSpecialOpponentUniqueId = 100001 + kOpponents - 1;
    // Fills all twelve months of the rotation with 0, 1, 2 in turn.
    for (int i = 0; i < 12; ++i) special.repeatingSpecialOpponentMonthlyIndexes[i] = i % 3;
    return m;
}

void BM_SaveFullRecordWithOpponents(benchmark::State& state) {
    auto m = Make();
    for (auto _ : state) {
        // Starts each pass with an empty store, so no save overwrites the keys of the one before.
        KVT::Common::KVTDictionaryStorage store;
        m->SaveMyData(store);
        benchmark::DoNotOptimize(store);
    }
    state.counters["archives"] = static_cast<double>(m->special().archives().size());
}
BENCHMARK(BM_SaveFullRecordWithOpponents)->Unit(benchmark::kMicrosecond);

void BM_LoadFullRecordWithOpponents(benchmark::State& state) {
    KVT::Common::KVTDictionaryStorage store;
    // The manager that saves is a temporary and is gone after this line; only the store is kept
    // for the loop.
    Make()->SaveMyData(store);
    std::size_t archives = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Building the manager and its 24 definitions happens with the timer stopped, so only
        // LoadMyData and the roster access are measured.
        auto loaded = MakeEmpty();
        state.ResumeTiming();
        loaded->LoadMyData(store);
        benchmark::DoNotOptimize(loaded->GetSortedLeaguesParticipantsInTier().data());
        state.PauseTiming();
        // The count must be read before the manager is released. It reports how many archives came
        // back from the store, to compare with the number saved.
        archives = loaded->special().archives().size();
        loaded.reset();
        state.ResumeTiming();
    }
    state.counters["archives"] = static_cast<double>(archives);
}
BENCHMARK(BM_LoadFullRecordWithOpponents)->Unit(benchmark::kMicrosecond);

void BM_CloudMergeWithOpponents(benchmark::State& state) {
    auto m = Make();
    KVT::Common::KVTDictionaryStorage cloud, previous;
    m->SaveMyData(cloud);
    m->SaveMyData(previous);
    // This one key sets the cloud copy apart from the previous one. After the first pass the
    // manager already holds the merged data.
    cloud.SetInt("CurrentTierParticipantData_0CurrentPoints", 90);
    for (auto _ : state) m->MergeNewDataFromCloud(cloud, previous);
}
BENCHMARK(BM_CloudMergeWithOpponents)->Unit(benchmark::kMicrosecond);

}  // namespace
