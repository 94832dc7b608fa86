// The A/B placement at start-up for every test the app carries
// (assets/abtests): the stored state read, the ad params' collapse list
// checked, each test placed and the state written back, for a new player
// (buckets drawn) and a returning one (buckets read back). Goal: under 50 us.
#include <benchmark/benchmark.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/remoteconfig/rummy/RummyABTestManager.h"

namespace {

const auto& ShippedTests() {
    static const auto tests = KVT::Common::KVTABTestScriptableObject::LoadFolder(
        std::string(RUMMY_SOURCE_DIR) + "/assets/abtests");
    return tests;
}

// One start: a fresh manager placed from the store, which keeps its state.
bool Place(KVT::Common::KVTDictionaryStorage& store, KVT::Common::KVTRandom& random, bool isNew) {
    Rummy::RummyABTestManager manager;
    manager.scriptableObjectConfigs = ShippedTests();
    manager.random = &random;
    manager.isFreshInstall = [isNew] { return isNew; };
    manager.LoadMyData(store);
    manager.DoFirstUpdate();
    manager.InitializeTests(isNew);
    manager.SaveMyData(store);
    return manager.GetTestByName(Rummy::RummyABTestManager::FRIENDLY_BANTER_TEST_NAME) != nullptr;
}

void BM_PlacementOfANewPlayer(benchmark::State& state) {
    KVT::Platform::KVTEnginePreferences::Install(nullptr);
    KVT::Testing::RecordingAdManager ads;
    KVT::Common::KVTRandom random(7);
    for (auto _ : state) {
        KVT::Common::KVTDictionaryStorage store;
        if (!Place(store, random, true)) state.SkipWithError("the banter test was not placed");
    }
}
BENCHMARK(BM_PlacementOfANewPlayer)->Unit(benchmark::kMicrosecond);

void BM_PlacementOfAReturningPlayer(benchmark::State& state) {
    KVT::Platform::KVTEnginePreferences::Install(nullptr);
    KVT::Testing::RecordingAdManager ads;
    KVT::Common::KVTRandom random(7);
    KVT::Common::KVTDictionaryStorage store;
    Place(store, random, true);
    for (auto _ : state)
        if (!Place(store, random, false)) state.SkipWithError("the banter test was not placed");
}
BENCHMARK(BM_PlacementOfAReturningPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace
