// The weekly events' hot paths: the easy draw over a large catalogue (with
// the worst case, where every draw is a deal of the week), the per-frame
// evaluation of a weekly deal's objective, and reading a metadata file.
#include <benchmark/benchmark.h>

#include <string>

#include "events/objectives/KVTObjectiveGoal.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/data/KVTDealBase.h"
#include "meta/goals/KVTGoalStatInt.h"

namespace {

using namespace KVT;
using System::DateTime;

// Measures the weekly manager against data built in memory and a fixed date, so that each run
// falls in the same event week. The draw and evaluation benchmarks share one order of set-up: the
// data is assigned, an empty storage is loaded, and the first update runs before timing starts.
// The metadata benchmark needs no manager and parses a text built beforehand.
class Stat : public Goals::KVTGoalStatKind<Stat, Goals::KVTGoalStatInt> {
public:
    Stat() { isProgressive = true; }
};

class Deal : public Common::KVTDealBase {
public:
    // 10 January 2022 lies in the same week as the manager's fixed date, the 12th, so this counts
    // as a deal of the running week.
    Deal() : KVTDealBase(Type::WeeklyEvent, DateTime(2022, 1, 10)) {}
    std::string GetAnalyticsNameForLayout() const override { return "Bench"; }
    const Card::KVTIDeck* GetDeck() const override { return nullptr; }
    std::vector<Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
};

class Manager : public Events::KVTWeeklyEventsManager {
protected:
    // Changing this date changes which objectives belong to the current week, and the easy deal
    // ids in MakeData must then follow.
    DateTime Now() const override { return DateTime(2022, 1, 12, 10, 0, 0); }
};

std::shared_ptr<Events::KVTWeeklyEventsData> MakeData(bool easyDealsAllUsed) {
    auto data = std::make_shared<Events::KVTWeeklyEventsData>();
    for (int i = 0; i < 53; ++i)
        data->eventDefinitions.push_back(std::make_shared<Events::KVTWeeklyEventDefinition>());
    auto goal = std::make_shared<Objectives::KVTObjectiveGoal>();
    goal->goalID = 1;
    goal->stats.push_back(std::make_unique<Stat>());
    data->objectiveGoalsLibrary = {goal};
    auto objectives = std::make_shared<Events::KVTWeeklyEventsObjectives>();
    objectives->maxObjectivesPerWeek = 10;
    for (int i = 0; i < 500; ++i) {
        // Deal ids run from 1000 to 1499. At ten per week, entries 10 to 19 are the deals 1010 to
        // 1019.
        objectives->allDealObjectives.emplace_back(1000 + i, 1, 5);
        // The week of 9 January 2022 plays entries 10..19.
        objectives->easyDealObjectives.emplace_back(easyDealsAllUsed ? 1010 + i % 10 : 5000 + i, 1,
                                                    2);
    }
    data->allEventObjectives = {objectives};
    return data;
}

void Run(benchmark::State& state, bool worstCase) {
    Manager manager;
    manager.weeklyEventsData = MakeData(worstCase);
    Common::KVTDictionaryStorage empty;
    manager.LoadMyData(empty);
    manager.DoFirstUpdate();
    for (auto _ : state) benchmark::DoNotOptimize(manager.GetEasyDealObjective());
}

void BM_GetEasyDealObjective(benchmark::State& state) {
    Run(state, false);
}
void BM_GetEasyDealObjectiveEveryDrawUsed(benchmark::State& state) {
    Run(state, true);
}

void BM_EvaluateObjectivePerFrame(benchmark::State& state) {
    Manager manager;
    manager.weeklyEventsData = MakeData(false);
    Deal deal;
    manager.services.currentDeal = [&] { return &deal; };
    manager.services.isGameInProgress = [] { return true; };
    Common::KVTDictionaryStorage empty;
    manager.LoadMyData(empty);
    manager.DoFirstUpdate();
    // The evaluation is called directly, without the manager's update, so the rest of the frame's
    // work is not in the figure.
    for (auto _ : state) manager.EvaluateDealObjective(true);
}

void BM_ParseMetadata10000Lines(benchmark::State& state) {
    std::string text;
    // Ids from 100000 to 109999 all have six digits, so every line has the same length; a tab
    // parts the id from its JSON array.
    for (int i = 0; i < 10000; ++i)
        text += std::to_string(100000 + i) +
                "\t[{\"f\":1,\"o\":2,\"c\":1,\"t\":0,\"u\":\"f\",\"s\":\"1.00\"}]\n";
    for (auto _ : state) benchmark::DoNotOptimize(Events::ParseDealMetadata(text));
}

BENCHMARK(BM_GetEasyDealObjective);
BENCHMARK(BM_GetEasyDealObjectiveEveryDrawUsed);
BENCHMARK(BM_EvaluateObjectivePerFrame);
BENCHMARK(BM_ParseMetadata10000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
