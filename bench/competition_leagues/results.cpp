// Applying a leagues game's result on a 20-entry roster (ranking, points,
// rivals leaving and the refill, the next game's draw) and one day's capped
// offline progression of the rivals.
#include <benchmark/benchmark.h>

#include <memory>

#include "competition/leagues/TBXLeaguesManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "game/bots/data/TBXBotParametersScriptableObject.h"
#include "game/bots/data/TBXIBotParameters.h"

namespace {

struct Parameters : TBX::Bots::TBXIBotParameters {};
struct Set : TBX::Bots::TBXBotParametersScriptableObject {
    const TBX::Bots::TBXIBotParameters* GetBotParameters() const override { return &parameters; }
    Parameters parameters;
};

class BenchLeagues : public TBX::Leagues::TBXLeaguesManager {
public:
    int GetAppUserIndex() const override { return 0; }
    bool IsDynamicDifficultyEnabled() const override { return true; }
};

// Three tiers of one gem category: every roster holds 20 entries.
std::unique_ptr<BenchLeagues> Make() {
    auto m = std::make_unique<BenchLeagues>();
    auto& c = m->leaguesConfiguration;
    for (int i = 0; i < 3; ++i) {
        auto tier = std::make_shared<TBX::Leagues::TBXLeaguesTierDefinition>();
        tier->gemTier = "final";
        tier->_pointsToCompleteTier = 500 * (i + 1);
        tier->_botDailyProgressionGamesModifier = 2.0f;
        tier->_botDailyProgressionGamesMax = 10;
        tier->botsParameters = {std::make_shared<Set>(), std::make_shared<Set>()};
        c._baseTierDefinitions.push_back(tier);
    }
    for (int i = 0; i < 200; ++i)
        c.participantDefinitions.push_back(
            std::make_shared<TBX::Leagues::TBXLeaguesParticipantDefinition>(1001 + i, "Rival"));
    // The user always finishes last and stays at 0 points; the rivals who win
    // reach the threshold, leave, and the roster is refilled.
    c.pointsForGamePlacement = {100, 60, 30, -10};
    m->Create();
    m->SetRandomSeed(1);
    KVT::Common::KVTDictionaryStorage empty;
    m->LoadMyData(empty);
    return m;
}

void BM_ApplyResultOnTwentyEntryRoster(benchmark::State& state) {
    auto m = Make();
    for (auto _ : state) {
        m->SetPendingLeaguesGameResults(true);
        m->ProcessPendingLeaguesResultsIfNeeded({0, 120, 80, 40});
        benchmark::DoNotOptimize(m->GetActiveLeaguesPlayersInCurrentGame().data());
    }
    state.counters["roster"] = static_cast<double>(m->GetSortedLeaguesParticipantsInTier().size());
}
BENCHMARK(BM_ApplyResultOnTwentyEntryRoster);

void BM_CappedOfflineProgression(benchmark::State& state) {
    auto m = Make();
    m->MarkTutorialAsCompleted();
    int day = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // A new day with many games since: the cap (10 games) applies.
        const KVT::System::DateTime noon(2026, 1, 1 + (day++ % 27), 12, 0, 0,
                                         KVT::System::DateTimeKind::Utc);
        KVT::Common::KVTDateTime::SetUtcSourceForTests([noon] { return noon; });
        m->lastDailyBotProgressDateTime = KVT::System::DateTime(2025, 1, 1);
        m->numGamesPlayedSinceLastDailyBotProgression = 50;
        state.ResumeTiming();
        m->UpdateDailyBotProgressIfNeeded();
    }
    KVT::Common::KVTDateTime::SetUtcSourceForTests({});
}
BENCHMARK(BM_CappedOfflineProgression);

}  // namespace
