// The ad params on the paths the game reads them, and the touch input's
// per-frame ad check.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/AllocationCounter.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"
#include "services/adcontrol/AdControl.h"
#include "services/adcontrol/AdControl2ClientFactory.h"
#include "services/adcontrol/DesktopAdControl2Client.h"
#include "services/ads/KVTAdManager.h"
#include "services/ads/KVTAndroidAdParamsLite.h"

namespace {

using namespace Quorvant::Engine::AdControl2;

// The manager on the desktop client, its params loaded from a file with
// a few dozen keys like the shipped one.
struct DesktopAds {
    DesktopAds() {
        path = std::filesystem::temp_directory_path() / "bench_desktop_ads.json";
        std::ofstream out(path);
        out << R"({"client": {}, "params": {"minAdTimeAfterRV": 30, "PlayfieldBannerAdEnabled": true,)";
        for (int i = 0; i < 40; ++i) out << "\"key" << i << "\": " << i << ",";
        out << R"("surveyUrl": "https://survey.example/rummy"}})";
        out.close();
        AdControl2ClientFactory::SetDesktopClientMaker(
            [this](IAdControl2Listener* l, const std::string&) {
                auto c = std::make_unique<DesktopAdControl2Client>(l, path.string(), nullptr,
                                                                   [] { return 0.0; });
                client = c.get();
                return c;
            });
        ads.InitializeAds(true, false);
        client->WaitForIdle();
    }
    ~DesktopAds() {
        AdControl2ClientFactory::SetDesktopClientMaker({});
        std::filesystem::remove(path);
    }
    std::filesystem::path path;
    DesktopAdControl2Client* client = nullptr;
    KVT::Common::KVTAdManager ads;
};

void BM_AdParamIntThroughManagerFacadeAndDesktopClient(benchmark::State& state) {
    DesktopAds d;
    const auto before = Bench::g_allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(d.ads.GetAdParamInt("key23", 7));
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(Bench::g_allocations.load() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AdParamIntThroughManagerFacadeAndDesktopClient);

void BM_AdParamStringThroughManagerFacadeAndDesktopClient(benchmark::State& state) {
    DesktopAds d;
    for (auto _ : state) benchmark::DoNotOptimize(d.ads.GetAdParamString("surveyUrl", ""));
}
BENCHMARK(BM_AdParamStringThroughManagerFacadeAndDesktopClient);

void BM_AdParamMissingKeyThroughManager(benchmark::State& state) {
    DesktopAds d;
    for (auto _ : state)
        benchmark::DoNotOptimize(d.ads.GetAdParamBool("NotAKeyTheFileHolds", true));
}
BENCHMARK(BM_AdParamMissingKeyThroughManager);

// The params-only provider over the recording bridge: the bridge fake logs
// every call as text, so this is an upper bound of the provider's own cost.
void BM_AdParamIntThroughTheBridgeFake(benchmark::State& state) {
    KVT::Platform::Android::Testing::RecordingAndroidCallBridge bridge;
    KVT::Common::KVTAndroidAdParamsLite lite(bridge, "RummyParams");
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lite.GetInt("key23", 7));
        if (++i == 4096) {
            state.PauseTiming();
            bridge.ClearLog();
            i = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AdParamIntThroughTheBridgeFake);

// As the touch input asks it every frame: the registered manager, then the flag.
void BM_ShouldIgnoreInputBelowAd(benchmark::State& state) {
    KVT::Common::KVTAdManager ads;
    const auto before = Bench::g_allocations.load();
    for (auto _ : state) {
        const KVT::Common::KVTIAdManager* seen = KVT::Common::KVTIAdManager::instance();
        benchmark::DoNotOptimize(seen && seen->ShouldIgnoreInputBelowAd());
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(Bench::g_allocations.load() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShouldIgnoreInputBelowAd);

}  // namespace
