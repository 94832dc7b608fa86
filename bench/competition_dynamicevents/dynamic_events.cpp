// The dynamic-event collection's hot paths. Goals: the per-frame update with
// eight running test kinds under 20 us and without allocation; saving and
// loading two kinds with full histories and hash tables beside a full store
// under 2 ms each; merging two full hash tables under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "competition/dynamicevents/TBXDynamicEventFinishedHashes.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using namespace TBX::DynamicEvent;
using namespace TBX::DynamicEvent::Testing;
using KVT::Common::KVTDictionaryStorage;

// Days count from 10 June 2026, so Day(-1, 13) is 13:00 on 9 June; negative days give the events
// already over.
DateTime Day(int d, int hour = 0) {
    return DateTime(2026, 6, 10, 0, 0, 0).AddDays(d).AddHours(hour);
}

void CollectionUpdateWithEightKinds(benchmark::State& state) {
    DynamicEventWorld world;
    for (int i = 0; i < 8; ++i) {
        auto manager = std::make_shared<TestManager>(MakeSchedule(), "K" + std::to_string(i));
        world.collection.Register(manager);
        // Every kind with a running and a finished event.
        manager->AttemptToActivateNewEvent(Day(-1, 13), false);
        manager->FinishEvent(manager->activeEvent());
        manager->AttemptToActivateNewEvent(Day(0, 13), false);
    }
    // The clock is set to the moment the second events were activated, and nothing here moves it
    // during the timed frames.
    world.serverTime.now = Day(0, 13);
    // One untimed update runs first, so that an allocation made only by the first frame stays out
    // of the count.
    world.collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) world.collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(CollectionUpdateWithEightKinds);

// Two kinds, each with a running and a finished event, 365 completed
// archives and 52 finished hashes, beside 5,000 keys of other features.
struct FullFamily {
    DynamicEventWorld world;
    KVTDictionaryStorage store;
    FullFamily() {
        for (int k = 0; k < 2; ++k) {
            auto manager = std::make_shared<TestManager>(MakeSchedule(), k == 0 ? "TTO" : "CTC");
            world.collection.Register(manager);
            KVTDictionaryStorage empty;
            manager->LoadMyData(empty);
            // 400 days are played to go past the 365 archives wanted: 399 events are finished and
            // removed, while the one of day -1 stays finished beside the running event of day 0.
            for (int d = -400; d < 0; ++d) {
                manager->AttemptToActivateNewEvent(Day(d, 13), false);
                manager->FinishEvent(manager->activeEvent());
                if (d < -1) manager->RemoveFinishedEvent();
            }
            manager->AttemptToActivateNewEvent(Day(0, 13), false);
        }
        for (int i = 0; i < 5000; ++i) store.SetInt("Feature_" + std::to_string(i), i);
    }
};

// The same store takes every pass, so only the first pass starts with the feature keys alone; the
// key count read at the end includes those 5,000.
void SaveFamilyBesideAFullStore(benchmark::State& state) {
    FullFamily family;
    for (auto _ : state) family.world.collection.SaveMyData(family.store);
    state.counters["keys"] = static_cast<double>(family.store.GetDictionary().Size());
}
BENCHMARK(SaveFamilyBesideAFullStore)->Unit(benchmark::kMicrosecond);

// The save runs once, outside the timing, to give the loads their data. Each load goes into the
// collection that already holds this history, not into a fresh one.
void LoadFamilyFromAFullStore(benchmark::State& state) {
    FullFamily family;
    family.world.collection.SaveMyData(family.store);
    for (auto _ : state) family.world.collection.LoadMyData(family.store);
}
BENCHMARK(LoadFamilyFromAFullStore)->Unit(benchmark::kMicrosecond);

TBXFinishedEventHashTable FullTable(int offset) {
    TBXFinishedEventHashTable table;
    for (const char* id : {"daily", "weekly"}) {
        auto& entries = table[id];
        for (int i = 0;
             i < FinishedEventHashes::CLOUD_FINISHED_EVENT_HASHES_MAX_ENTRIES_PER_EVENTID; ++i) {
            Cloud_FinishedEventsEntry entry;
            entry.finishedEventHash =
                FinishedEventHashes::MakeHash(Day(i + offset), Day(i + offset + 1));
            entry.sortingDate = FinishedEventHashes::SortingDateOfHash(entry.finishedEventHash);
            // The state follows the index and not the day, so shared hashes can disagree: day 27
            // is index 27 at offset 0 and fully removed, but index 1 at offset 26 and finished.
            entry.eventState = i % 3 == 0 ? EVENT_STATE::FULLY_REMOVED : EVENT_STATE::FINISHED;
            entries[entry.finishedEventHash] = entry;
        }
    }
    return table;
}

void MergeTwoFullHashTables(benchmark::State& state) {
    const auto local = FullTable(0);
    // With 52 entries per id, local covers days 0 to 51 and cloud days 26 to 77; days 26 to 51 are
    // in both.
    const auto cloud = FullTable(26);  // half the hashes shared
    for (auto _ : state) {
        // Merge changes its first argument, so each pass needs a new copy of the local table, and
        // the time of that copy is part of the result.
        auto merged = local;
        FinishedEventHashes::Merge(merged, cloud);
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(MergeTwoFullHashTables)->Unit(benchmark::kMicrosecond);

}  // namespace
