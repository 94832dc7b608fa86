// The rewards store with a thousand card-back rewards (and a thousand card
// backs they stand for): a load of both stored texts, which shows or hides
// every reward's option, and a save. Goal: under 0.5 ms each.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "meta/rewards/KVTVisualCustomizationUnlockableRewards.h"

namespace {

namespace fs = std::filesystem;
using namespace KVT::Common;
constexpr int kRewards = 1000;

struct Fixture {
    // The process id in the name keeps two runs at the same time out of one folder.
    fs::path dir = fs::temp_directory_path() / ("bench-rewards-" + std::to_string(::getpid()));
    std::shared_ptr<KVTCustomizationOptions> options;
    std::unique_ptr<KVTVisualCustomizationUnlockableRewards> store;
    KVTDictionaryStorage saved;

    Fixture() {
        fs::create_directories(dir);
        options = std::make_shared<KVTCustomizationOptions>(dir);
        std::ofstream assets(dir / "rewards.json");
        assets << R"({"rewards": [)";
        for (int i = 0; i < kRewards; ++i) {
            auto back = std::make_shared<KVTCardBackDefinition>();
            back->_uniqueId = 1000 + i;
            back->name = "back" + std::to_string(i);
            options->cardBacks.push_back(back);
            // The first entry gets no comma before it and each later one does. The cardBackId
            // repeats the _uniqueId set above, so reward 1 stands for card back 1001.
            assets << (i ? "," : "")
                   << R"({"type": "KVTCardBackReward", "rewardKey": "CardBackReward_)" << i
                   << R"(", "cardBackId": )" << 1000 + i << "}";
        }
        assets << "]}";
        // Closing flushes the text to disk before the store is given this folder; the stream
        // itself lives on to the end of the constructor.
        assets.close();
        options->LoadRuntimeDefinitions();
        KVTVisualCustomizationUnlockableRewards::Settings settings;
        settings.rewardsFolder = dir;
        // The callback captures this, so the fixture has to stay at the address where it was
        // built.
        settings.options = [this] { return options.get(); };
        store = std::make_unique<KVTVisualCustomizationUnlockableRewards>(std::move(settings));
        KVTDictionaryStorage empty;
        store->LoadMyData(empty);
        // Every other reward unlocked, every fourth option still to be seen.
        for (int i = 0; i < kRewards; i += 2)
            store->UnlockRewardWithKey("CardBackReward_" + std::to_string(i));
        // Steps of 4 land only on rewards unlocked above (0, 4, 8 up to 996), here addressed by
        // card back id instead of reward key.
        for (int i = 0; i < kRewards; i += 4)
            store->UpdateRewardNeedsToBeSeenStatus(1000 + i, false);
        store->SaveMyData(saved);
    }
    ~Fixture() {
        // Members are destroyed only after this body has run, so the store is released by hand
        // before its folder goes.
        store.reset();
        fs::remove_all(dir);
    }
};

void BM_LoadAThousandRewards(benchmark::State& state) {
    Fixture fx;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied off the clock, so that every timed load fills both containers from nothing.
        fx.store->unlockableRewards.Clear();
        fx.store->rewardsWhichNeedToBeSeen.Clear();
        state.ResumeTiming();
        fx.store->LoadMyData(fx.saved);
    }
}
BENCHMARK(BM_LoadAThousandRewards)->Unit(benchmark::kMicrosecond);

void BM_SaveAThousandRewards(benchmark::State& state) {
    Fixture fx;
    // One storage takes all the saves and is not emptied between iterations.
    KVTDictionaryStorage out;
    for (auto _ : state) fx.store->SaveMyData(out);
}
BENCHMARK(BM_SaveAThousandRewards)->Unit(benchmark::kMicrosecond);

}  // namespace
