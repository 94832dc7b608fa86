// The crown race's hot paths: one frame's update between rival runs (14
// trackers waiting), a full rival run, sorting the 15 participants, and
// saving and loading one race beside a full store.
#include <benchmark/benchmark.h>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionGameAccess.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionProgressArchive.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using namespace TBX::DynamicEvent::PodiumCompetition;
using KVT::System::DateTime;

const DateTime kStart(2026, 6, 15, 0, 0, 0);
const DateTime kEnd = kStart.AddDays(6);

struct Race {
    KVT::Common::KVTRandom random{3};
    TBXPodiumCompetitionGameAccess access;
    TBXPodiumCompetitionProgressArchive archive;
    Race() {
        access.random = &random;
        archive.access = &access;
        archive.GenerateParticipants(kStart, defaultScoreRanges());
    }
    void RunRivals(DateTime now) {
        for (const auto& p : archive.participants)
            if (auto* bot = dynamic_cast<TBXPodiumCompetitionParticipantBot*>(p.get()))
                bot->AttemptToRunScoreUpdate(kStart, now, kEnd, *archive.humanParticipant);
    }
};

// Every tracker just updated: each rival only finds it is not due.
void BM_RivalRunBetweenUpdates(benchmark::State& state) {
    Race race;
    const DateTime now = kStart.AddHours(30);
    race.RunRivals(now);
    for (auto _ : state) {
        race.RunRivals(now.AddSeconds(60));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RivalRunBetweenUpdates);

void BM_SortFifteen(benchmark::State& state) {
    Race race;
    race.RunRivals(kStart.AddDays(3));
    for (auto _ : state) benchmark::DoNotOptimize(race.archive.GetSortedParticipants(true).data());
}
BENCHMARK(BM_SortFifteen);

void BM_SaveAndLoadBesideAFullStore(benchmark::State& state) {
    Race race;
    KVT::Common::KVTDictionaryStorage store;
    for (int i = 0; i < 5000; ++i) store.SetInt("Other_" + std::to_string(i), i);
    for (auto _ : state) {
        store.AddKeyPrefix("TBXEVENT_CTC_ACTIVE_");
        race.archive.SaveMyData(store);
        TBXPodiumCompetitionProgressArchive loaded;
        loaded.access = &race.access;
        loaded.LoadMyData(store);
        store.RemoveKeyPrefix("TBXEVENT_CTC_ACTIVE_");
        benchmark::DoNotOptimize(loaded.participants.size());
    }
}
BENCHMARK(BM_SaveAndLoadBesideAFullStore);

}  // namespace
