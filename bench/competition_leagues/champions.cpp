// The champions promotion zone on a 20-entry roster: retargeting the rivals
// after a point change of the user in chase mode, and one update of the
// zone's simulated rival points (what a frame of the app runs when due).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/competition_leagues/BenchLadder.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsPromotionZoneLogic.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"

namespace {

using namespace TBX::Leagues;

// Times how the rivals' points in a champions tier's promotion zone follow the user. Make fixes
// the clock and the random seed, fills the ladder, loads an empty save and then restores the user
// into a champions tier. Each benchmark takes the zone logic from that manager and drives it,
// either through the user's own point change or by a direct update. BenchLeagues hands out
// ZoneChampions as its champions part, so the mode override below applies to both runs.
class ZoneChampions : public TBXLeaguesChampionsManager {
public:
    using TBXLeaguesChampionsManager::TBXLeaguesChampionsManager;
    bool defaultNewUserChampionUsesPromotionThresholdMode() const override { return false; }
};

class BenchLeagues : public TBXLeaguesManager {
public:
    int GetAppUserIndex() const override { return 0; }
    std::unique_ptr<TBXLeaguesChampionsManager> MakeChampions(
        const TBXLeaguesChampionsBotPointsDistributionConfig& config) override {
        return std::make_unique<ZoneChampions>(*this, config);
    }
    bool ShouldStartLeaguesGameAfterTierRestore() const override { return false; }
};

std::unique_ptr<BenchLeagues> Make() {
    const KVT::System::DateTime noon(2026, 3, 11, 12, 0, 0, KVT::System::DateTimeKind::Utc);
    // The clock source outlives this function, so the lambda holds its own copy of noon. Time
    // stands still from here on.
    KVT::Common::KVTDateTime::SetUtcSourceForTests([noon] { return noon; });
    auto m = std::make_unique<BenchLeagues>();
    BenchLeaguesLadder::Fill(m->leaguesConfiguration);
    for (int i = 0; i < 5; ++i) {
        auto tier = std::make_shared<TBXChampionsTierDefinition>();
        tier->gemTier = "final";
        tier->_pointsToCompleteTier = 2000 + 500 * i;
        // All five tiers share the bot sets of the first base tier, so Fill must have run before
        // this loop. Their thresholds run from 2000 to 4000 in steps of 500.
        tier->botsParameters = m->leaguesConfiguration._baseTierDefinitions[0]->botsParameters;
        tier->numPromotingParticipants = 3;
        tier->tierNumber = i + 1;
        m->leaguesConfiguration._championsTierDefinitions.push_back(tier);
    }
    m->championsBotPointsDistributionConfig.generalBotPointsDistributionWeights.Add({10, 3});
    m->championsBotPointsDistributionConfig.generalBotPointsDistributionWeights.Add({25, 1});
    m->championsBotPointsDistributionConfig.challengerBotPointsDistributionWeights.Add({40, 1});
    m->Create();
    // Seeded before the load and the restore, so that any random draw they make repeats from run
    // to run.
    m->SetRandomSeed(1);
    KVT::Common::KVTDictionaryStorage empty;
    m->LoadMyData(empty);
    // Both benchmarks use the champions manager and its zone logic without a null check, so both
    // must exist once this restore is done.
    m->HandleMultiRestoreParameters({{"championsseries", "1"}, {"championstier", "2"}});
    return m;
}

void BM_ChaseRetargetOfTwentyEntryRoster(benchmark::State& state) {
    auto m = Make();
    auto* zone = m->GetChampionsManager()->GetPromotionZoneLogic();
    zone->areBotsInChaseMode = true;
    auto& user = *m->humanPlayerParticipantData;
    std::int32_t points = user.currentPoints;
    for (auto _ : state) {
        // The total grows on each pass, so SetPoints always gets a new value: from a start of 0 it
        // would see 20, 40, 60. The third argument repeats the same gain of 20.
        points += 20;
        // The user's gain retargets every rival below the user.
        user.SetPoints(points, true, 20, true);
        benchmark::DoNotOptimize(m->sortedParticipantsInTier.data());
    }
    state.counters["roster"] = static_cast<double>(m->sortedParticipantsInTier.size());
}
BENCHMARK(BM_ChaseRetargetOfTwentyEntryRoster);

void BM_ZoneRivalPointsUpdate(benchmark::State& state) {
    auto m = Make();
    auto* zone = m->GetChampionsManager()->GetPromotionZoneLogic();
    for (auto _ : state) {
        // The clock is frozen, so no time passes between two updates.
        zone->UpdateBotsPoints(true);
        benchmark::DoNotOptimize(m->sortedParticipantsInTier.data());
    }
}
BENCHMARK(BM_ZoneRivalPointsUpdate);

}  // namespace
