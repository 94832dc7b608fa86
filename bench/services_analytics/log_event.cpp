// LogEvent to the event service with a full common-parameter set (about 80
// entries: the framework's, the card game's and the game's, with the game
// manager's entries standing in as plain texts), through the collection
// queue and the event service's JSON to a client that keeps nothing; and a
// flush of 1,000 held events through the desktop client to its log file.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "platform/analytics/KVTAnalyticsLog.h"
#include "platform/events/IQVESInactiveClient.h"
#include "platform/events/KVTDesktopQVESClient.h"
#include "platform/events/QVESManager.h"
#include "services/analytics/RummyAnalytics.h"
#include "services/analytics/TreasureDataManager.h"

namespace {

// An event-service client that drops what it is given.
struct NullClient : KVT::Platform::Events::IQVESInactiveClient {
    std::string GetSessionID() override { return "session"; }
    std::string GetCountryISOCode() override { return "US"; }
    void AddEvent(std::string_view json, std::string_view) override {
        benchmark::DoNotOptimize(json.data());
    }
};

void BM_LogEventToTheEventService(benchmark::State& state) {
    auto& qves = KVT::Platform::Events::QVESManager::instance();
    qves.Reset();
    qves.SetClientFactory([] { return std::make_unique<NullClient>(); });
    qves.Initialize("Rummy", true);
    Quorvant::TreasureDataAnalytics::TreasureDataManager td;
    td.treasureDataAPIKey = "bench";
    Rummy::Analytics::RummyAnalytics analytics;
    analytics.OnCreated();
    analytics.treasureDataManager = &td;
    analytics.facts.screenSize = [] { return std::pair{1080, 2340}; };
    analytics.facts.oldestAppVersionRan = [] { return std::string("1.0.0"); };
    analytics.facts.gameOverPromptEnabled = [] { return true; };
    analytics.settings = [] { return Rummy::Analytics::RummyAnalytics::Settings{}; };
    // The game manager's and the game logic's entries.
    analytics.gameManagerPlayerData = [](KVT::Common::KVTPlayerData& data) {
        for (int i = 0; i < 24; ++i) data["parameter_game_entry_" + std::to_string(i)] = i;
    };
    analytics.DoFirstUpdate();
    analytics.OnDeviceAdvertisingId("ad-id", false);
    const KVT::Platform::AnalyticsParameters parameters{{"deal", "7"}, {"round", "2"}};
    analytics.LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, "RoundDealt", &parameters);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        analytics.LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "RoundDealt",
                           &parameters);
        allocations += Bench::g_allocations.load() - before;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations/event"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["entries"] = analytics.baseTreasureParameterDictionarySize;
    qves.Reset();
    qves.SetClientFactory(nullptr);
}
BENCHMARK(BM_LogEventToTheEventService);

void BM_FlushOfAThousandHeldEvents(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("rummy-bench-analytics-" + std::to_string(::getpid()) + ".log");
    KVT::Platform::KVTAnalyticsLog log(file);
    KVT::Platform::Events::KVTDesktopQVESClient client({}, &log);
    std::string event = R"({"qves_session_event":"RoundDealt","td_session_event":"RoundDealt")";
    for (int i = 0; i < 80; ++i)
        event += ",\"parameter_entry_" + std::to_string(i) + "\":\"value\"";
    event += "}";
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) client.AddEvent(event, "t");
        state.ResumeTiming();
        client.UploadEvents();
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_FlushOfAThousandHeldEvents)->Unit(benchmark::kMillisecond);

}  // namespace
