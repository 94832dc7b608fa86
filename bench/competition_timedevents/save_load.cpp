// Saving and loading one community event's data beside a full store.
#include <benchmark/benchmark.h>

#include "competition/timedevents/KVTCommunityEventData.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using namespace KVT::TimedEvents;

// Times a round trip of one event with ten tiers through a store that already holds 5000 unrelated
// keys. Each pass saves the event and loads it into a new object under the same key prefix.
void BM_CommunityEventSaveAndLoad(benchmark::State& state) {
    auto definition = std::make_shared<KVTCommunityEventDefinition>();
    definition->eventId = "spring";
    for (int i = 1; i <= 10; ++i) definition->tierRequirements.emplace_back(i * 100);
    KVTCommunityEventData event;
    event.SetTimedEventDefinition(definition);
    event.variantSelected = "red";
    KVT::Common::KVTDictionaryStorage store;
    for (int i = 0; i < 5000; ++i) store.SetInt("Other_" + std::to_string(i), i);
    for (auto _ : state) {
        store.AddKeyPrefix("CommunityEvent_spring_");
        event.SaveMyData(store);
        KVTCommunityEventData loaded;
        // The loaded object gets its definition before its data, as the saved event did.
        loaded.SetTimedEventDefinition(definition);
        loaded.LoadMyData(store);
        // Each added prefix is removed in the same pass, so the next pass writes to the same keys
        // again.
        store.RemoveKeyPrefix("CommunityEvent_spring_");
        benchmark::DoNotOptimize(loaded.playerWins);
    }
}
BENCHMARK(BM_CommunityEventSaveAndLoad);

}  // namespace
