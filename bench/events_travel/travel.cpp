// The travel kind's hot paths: a cloud merge of 200 archives into 200 (half
// of them the same events), and the per-frame update with an active event
// and an objective deal in play (latest-time update, the once-a-second
// check's timer, the objective's evaluation), with its heap allocations.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "meta/goals/KVTGoalStatInt.h"

namespace {

using namespace KVT::Events::Travel;
using KVT::System::DateTime;

// Builds archives and managers in memory to time two separate paths. For the merge, a cloud
// collection is saved into a dictionary once, and a fresh local collection is merged with it in
// each iteration. Archives are made by filling an event instance and copying its data over, with
// the start time and the definition id telling events apart. For the frame cost, a manager gets
// its definitions, goal, objectives and callbacks first, then its first update, then a warm-up
// before allocations are counted.
std::shared_ptr<KVTTravelEventArchive> Archive(int id, DateTime start, int progress) {
    auto definition = std::make_shared<KVTTravelEventDefinition>();
    definition->_definitionId = id;
    auto instance = std::make_shared<KVTTravelEventInstance>(definition);
    instance->SetEventStartTime(start);
    instance->SetEventEndTime(start.AddDays(3));
    instance->SetEventProgress(progress);
    auto a = std::make_shared<KVTTravelEventArchive>();
    a->SetDataTyped(*instance);
    a->eventProgress = progress;
    return a;
}

void BM_MergeArchives200Into200(benchmark::State& state) {
    const DateTime base(2020, 1, 7);
    KVT::Common::KVTDictionaryStorage cloudData, previous;
    {
        // The block ends the cloud collection's life once it is saved; the merge sees only the
        // stored data. For week 100 both sides use id 48 and the same start date, but progress 10
        // in the cloud and 0 locally, so matching events can differ in content.
        KVTTravelEventArchiveCollection cloud("TravelEvents");
        // Weeks 100..299: the first hundred match local weeks 100..199.
        for (int i = 100; i < 300; ++i)
            cloud.AddOrUpdateEventArchive(Archive(1 + i % 53, base.AddDays(7.0 * i), i % 30));
        cloud.SaveMyData(cloudData);
    }
    for (auto _ : state) {
        // The merge changes the local collection, so each iteration needs a new one, built with
        // the clock stopped.
        state.PauseTiming();
        KVTTravelEventArchiveCollection local("TravelEvents");
        for (int i = 0; i < 200; ++i)
            local.AddOrUpdateEventArchive(Archive(1 + i % 53, base.AddDays(7.0 * i), i % 20));
        // Week 400 lies past both sets, which end at weeks 199 and 299, so the timed add below
        // brings in a new event rather than updating one.
        auto extra = Archive(7, base.AddDays(7.0 * 400), 5);
        state.ResumeTiming();
        local.MergeNewDataFromCloud(cloudData, previous);
        local.AddOrUpdateEventArchive(extra);
        benchmark::DoNotOptimize(local.GetNumDealsCompleted());
    }
}
BENCHMARK(BM_MergeArchives200Into200)->Unit(benchmark::kMicrosecond);

class Stat : public KVT::Goals::KVTGoalStatKind<Stat, KVT::Goals::KVTGoalStatInt> {};

void BM_FrameWithActiveEventDeal(benchmark::State& state) {
    KVT::Events::Testing::TestClock clock;
    clock.Set(DateTime(2024, 1, 10, 15, 0, 0));
    KVTTravelEventsManager m;
    auto definitions = std::make_shared<KVTTravelEventDefinitionCollectionSO>();
    for (int w = 1; w <= 53; ++w) {
        auto d = std::make_shared<KVTTravelEventDefinition>();
        d->_definitionId = 100 + w;
        definitions->eventDefinitions.push_back(d);
    }
    m.eventDefinitionCollection = definitions;
    auto goal = std::make_shared<KVT::Objectives::KVTObjectiveGoal>();
    // Matches the second argument of the objective added below, which is how the two are tied
    // together.
    goal->goalID = 7;
    goal->stats.push_back(std::make_unique<Stat>());
    m.objectiveGoalsLibrary = {goal};
    KVTTravelEventsObjectives set;
    set.objectives.emplace_back(1000, 7, "[]");
    m.travelEventObjectives = {set};
    m.defaultHeaderTheme = std::make_shared<KVT::Objectives::KVTObjectiveHeaderTheme>();
    KVT::Events::Testing::TestDeal deal(KVT::Common::KVTDealBase::Type::TravelEvent);
    m.services.currentDeal = [&deal]() -> const KVT::Common::KVTDealBase* { return &deal; };
    m.travelServices.isGameInProgress = [] { return true; };
    m.DoFirstUpdate();
    const KVT::Common::KVTTimeVals frame(1.0f / 60, 1.0f / 60);
    // Over three seconds of frames, so start-up allocations and the first once-a-second checks
    // fall before the count.
    for (int i = 0; i < 200; ++i) m.DoUpdate(frame);  // steady state
    const long long before = Bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        m.DoUpdate(frame);
        ++frames;
    }
    // A floating-point average, so less than one allocation per frame is not rounded down to zero.
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWithActiveEventDeal)->Unit(benchmark::kNanosecond);

}  // namespace
