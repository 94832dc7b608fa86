// Populating a month of daily challengers: 31 days drawn from a ladder of 120
// rivals and 12 past special opponents with the month's seeded generator,
// each with its difficulty and bot parameters.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/meta_dailychallenges/BenchDailyChallenges.h"
#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerManager.h"

namespace {

using KVT::System::DateTime;
using TBX::DailyChallenges::TBXDailyChallengerManager;

// Ids count up from 100 in every list, so the 12 specials (100 to 111) share ids with the first 12
// rivals; the prefix in the name tells them apart.
TBXDailyChallengerManager::ParticipantList Ladder(const std::string& prefix, int count) {
    TBXDailyChallengerManager::ParticipantList list;
    for (int i = 0; i < count; ++i)
        list.push_back(std::make_shared<TBX::Leagues::TBXLeaguesParticipantDefinition>(
            100 + i, prefix + std::to_string(i)));
    return list;
}

// Answers the manager's questions from fixed lists. Both getters return by value, so copying a
// list is part of the measured time, while building it is not.
class BenchChallenger : public BenchDailyChallenges::Stub<TBXDailyChallengerManager> {
public:
    ParticipantList GetLeaguesParticipantDefinitions() const override { return rivals; }
    ParticipantList GetPastSpecialOpponentsForMonth(DateTime) const override { return specials; }
    TBX::DailyChallenges::TBXDailyChallengerData::BotParametersList PickLeaguesBotParameters(
        std::int32_t) override {
        // Two null entries take the place of chosen parameters, so the cost of a real choice is
        // not in the result.
        return {nullptr, nullptr};
    }

    ParticipantList rivals = Ladder("rival", 120);
    ParticipantList specials = Ladder("special", 12);
};

void BM_PopulateMonth(benchmark::State& state) {
    BenchChallenger manager;
    for (auto _ : state) {
        // March has 31 days, the longest a month can be.
        auto month = manager.GetDailyChallengersForMonth(DateTime(2024, 3, 1));
        benchmark::DoNotOptimize(month.data());
    }
}
BENCHMARK(BM_PopulateMonth)->Unit(benchmark::kMicrosecond);

}  // namespace
