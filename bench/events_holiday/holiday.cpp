// The holiday kind's hot paths: the easy objective of a failed replay on a
// 50-level week (100 easy and 20 challenge objectives, ten challenge levels),
// with and without a replacement text in the ad params for every deal, and
// the first pick after the ad params arrive (nothing cached); and
// a cloud merge of 200 archives into 200 (half of them the same events).
#include <benchmark/benchmark.h>

#include "events/framework/tests/EventTestKind.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "meta/goals/KVTGoalStatInt.h"

namespace {

using namespace KVT::Events::Holiday;
using KVT::System::DateTime;

// Times the pick of an easy objective and the merge of cloud archives, both on data built in
// memory. The first benchmark fills a manager with definitions, goals, objectives and groups, runs
// its first update once, and then asks for the objective again and again. Its argument is 0 for no
// replacement texts, 1 for replacements, and 2 for replacements with the ad params announced
// before each pick. The second saves one archive collection to a storage and merges that into a
// fresh local collection on every pass.
class Stat : public KVT::Goals::KVTGoalStatKind<Stat, KVT::Goals::KVTGoalStatInt> {};

void BM_GetEasyDealObjective(benchmark::State& state) {
    const bool replacements = state.range(0) != 0;
    KVT::Events::Testing::TestClock clock;
    // A fixed time keeps the result from depending on the day of the run.
    clock.Set(DateTime(2024, 1, 10, 15, 0, 0));
    KVT::Testing::RecordingAdManager ads;
    KVTHolidayEventsManager m;
    auto definitions = std::make_shared<KVTHolidayEventDefinitionCollectionSO>();
    for (int w = 1; w <= 53; ++w) {
        auto d = std::make_shared<KVTHolidayEventDefinition>();
        d->_definitionId = 100 + w;
        definitions->eventDefinitions.push_back(d);
    }
    m.eventDefinitionCollection = definitions;
    auto data = std::make_shared<KVTHolidayEventsData>();
    for (int g = 1; g <= 30; ++g) {
        auto goal = std::make_shared<KVT::Objectives::KVTObjectiveGoal>();
        goal->goalID = g;
        goal->stats.push_back(std::make_unique<Stat>());
        data->objectiveGoalsLibrary.push_back(goal);
    }
    KVTHolidayEventsObjectives set;
    set.maxObjectivesPerWeek = 50;
    // The second value stays within the goal ids 1 to 30 made above, and each list uses its own
    // ten: 1 to 10 here, 11 to 20 for easy and 21 to 30 for challenge deals. Easy entry i = 37 is
    // deal 2037 with goal 18.
    for (int i = 0; i < 100; ++i) set.allDealObjectives.emplace_back(1000 + i, 1 + i % 10, 1);
    for (int i = 0; i < 100; ++i) set.easyDealObjectives.emplace_back(2000 + i, 11 + i % 10, 1);
    for (int i = 0; i < 20; ++i) set.challengeDealObjectives.emplace_back(3000 + i, 21 + i % 10, 1);
    data->allEventObjectives = {set};
    KVTHolidayEventsObjectiveGroups groups;
    groups.objectiveGroups.resize(3);
    // Deals the 30 goals out in turn, ten to a group; the first group gets ids 1, 4, 7 and so on
    // up to 28.
    for (int g = 0; g < 30; ++g)
        groups.objectiveGroups[static_cast<std::size_t>(g % 3)].objectives.push_back(
            data->objectiveGoalsLibrary[static_cast<std::size_t>(g)]);
    data->objectiveGroups = groups;
    m._holidayEventsData = data;
    m.defaultEnableChallengeLevels = true;
    // Ten distinct indexes, all below the 50 objectives of a week set above.
    m.challengeLevelIndexes = {2, 7, 9, 12, 18, 22, 29, 33, 37, 44};
    // Keys are made for 100 deals from each base, so every deal above has one; for the 3000s only
    // the first 20 match a deal. Deal 2037 is replaced by deal number 7037.
    if (replacements)
        for (int deal : {1000, 2000, 3000})
            for (int i = 0; i < 100; ++i)
                ads.adParams["replaceObjectiveDealJSON_" + std::to_string(deal + i)] =
                    R"({"dealNumber":)" + std::to_string(5000 + deal + i) +
                    R"(,"goalId":3,"statValue":2,"statSecondaryValue":-1,"statStringValue":""})";
    m.tutorialsAreActive = false;
    m.DoFirstUpdate();
    // Arg 2: the first pick after the ad params arrive, the week's level
    // deals gathered anew each time.
    const bool cold = state.range(0) == 2;
    for (auto _ : state) {
        // Inside the timed loop, so the figure for argument 2 includes this call as well as the
        // pick.
        if (cold) m.HandleAdParamsReady();
        benchmark::DoNotOptimize(m.GetEasyDealObjective());
    }
}
BENCHMARK(BM_GetEasyDealObjective)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

std::shared_ptr<KVTHolidayEventArchive> Archive(int id, DateTime start, int progress) {
    auto definition = std::make_shared<KVTHolidayEventDefinition>();
    definition->_definitionId = id;
    KVTHolidayEventInstance instance(definition);
    instance.SetEventStartTime(start);
    instance.SetEventEndTime(start.AddDays(7));
    instance.SetEventProgress(progress);
    auto a = std::make_shared<KVTHolidayEventArchive>();
    a->SetDataTyped(instance);
    return a;
}

void BM_MergeArchives200Into200(benchmark::State& state) {
    const DateTime base(2020, 1, 5);
    KVT::Common::KVTDictionaryStorage cloudData, previous;
    {
        // The collection lives only in this block; the merge sees just what was saved to
        // cloudData.
        KVTHolidayEventArchiveCollection cloud("HolidayEvents");
        // Weeks 100 to 199 also exist locally with the same definition id and start; 200 to 299
        // are new. Progress differs in both directions: week 145 has 45 here and 25 locally, while
        // week 100 has 0 here and 20 locally.
        for (int i = 100; i < 300; ++i)
            cloud.AddOrUpdateEventArchive(Archive(1 + i % 53, base.AddDays(7.0 * i), i % 50));
        cloud.SaveMyData(cloudData);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Built anew for each pass, since the merge changes it and a second merge would find the
        // cloud's events already there. The pause keeps this setup out of the time.
        KVTHolidayEventArchiveCollection local("HolidayEvents");
        for (int i = 0; i < 200; ++i)
            local.AddOrUpdateEventArchive(Archive(1 + i % 53, base.AddDays(7.0 * i), i % 40));
        state.ResumeTiming();
        local.MergeNewDataFromCloud(cloudData, previous);
        benchmark::DoNotOptimize(local.GetNumDealsCompleted());
    }
}
BENCHMARK(BM_MergeArchives200Into200)->Unit(benchmark::kMicrosecond);

}  // namespace
