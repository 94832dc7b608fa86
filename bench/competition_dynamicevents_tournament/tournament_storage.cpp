// The daily tournament's share of the "TBXEVENT_" family on the real
// tournament kind: a month of played tournaments (placements counted), a
// running one with its qualifier won and its bracket drawn, beside a second
// kind with a year of history and 5,000 keys of other features. Goal: save
// and load each under 2 ms. Also the collection's frame with the tournament
// among eight kinds: under 20 us, without allocation.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using namespace TBX::DynamicEvent::TimedTourney::Testing;
using KVT::Common::KVTDictionaryStorage;
using TBX::DynamicEvent::Testing::TestManager;

DateTime Day(int d, int hour = 0) {
    return DateTime(2026, 6, 10, 0, 0, 0).AddDays(d).AddHours(hour);
}

struct PlayedMonth {
    TourneyWorld tourney;
    KVTDictionaryStorage store;
    explicit PlayedMonth(int otherKinds) {
        for (int d = -30; d < 0; ++d) {
            tourney.At(Day(d, 13));
            if (auto active = tourney.active()) {
                active->AttemptToStartNewTournamentGame();
                tourney.manager->OnTimedTourneyGameCompleted(d % 3 != 0);
                if (d % 3 == 1) tourney.manager->OnTimedTourneyGameCompleted(d % 2 == 0);
                // The result was seen on the tournament screen.
                active->isViewingCompletionOfEventThisSession = false;
            }
        }
        tourney.At(Day(0, 13));
        if (auto active = tourney.active()) {
            active->AttemptToStartNewTournamentGame();
            tourney.manager->OnTimedTourneyGameCompleted(true);
            active->isViewingCompletionOfEventThisSession = false;
        }
        for (int k = 0; k < otherKinds; ++k) {
            auto manager = std::make_shared<TestManager>(TBX::DynamicEvent::Testing::MakeSchedule(),
                                                         "K" + std::to_string(k));
            tourney.events.collection.Register(manager);
            KVTDictionaryStorage empty;
            manager->LoadMyData(empty);
            for (int d = k == 0 ? -365 : -1; d < 0; ++d) {
                manager->AttemptToActivateNewEvent(Day(d, 13), false);
                manager->FinishEvent(manager->activeEvent());
                if (d < -1) manager->RemoveFinishedEvent();
            }
            manager->AttemptToActivateNewEvent(Day(0, 13), false);
        }
        for (int i = 0; i < 5000; ++i) store.SetInt("Feature_" + std::to_string(i), i);
    }
};

void SaveTournamentBesideAFullStore(benchmark::State& state) {
    PlayedMonth month(1);
    for (auto _ : state) month.tourney.events.collection.SaveMyData(month.store);
    state.counters["keys"] = static_cast<double>(month.store.GetDictionary().Size());
    int counted = 0;
    for (const int n : month.tourney.manager->collectedRewardsPerPlacement) counted += n;
    state.counters["tournaments_counted"] = counted;
    state.counters["running"] = month.tourney.active() != nullptr;
}
BENCHMARK(SaveTournamentBesideAFullStore)->Unit(benchmark::kMicrosecond);

void LoadTournamentFromAFullStore(benchmark::State& state) {
    PlayedMonth month(1);
    month.tourney.events.collection.SaveMyData(month.store);
    for (auto _ : state) month.tourney.events.collection.LoadMyData(month.store);
}
BENCHMARK(LoadTournamentFromAFullStore)->Unit(benchmark::kMicrosecond);

void CollectionFrameWithTheTournamentAmongEightKinds(benchmark::State& state) {
    PlayedMonth month(7);
    auto& collection = month.tourney.events.collection;
    collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(CollectionFrameWithTheTournamentAmongEightKinds);

}  // namespace
