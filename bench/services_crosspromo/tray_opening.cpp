// Opening the toolbar's tray when the configuration orders it: the manager
// takes the next of its orderings, rebuilds the tray's list and assigns all
// its tags again (50 promotions on 50 toolbar tags and 5 results tags, each
// with a 256x256 cached picture, four orderings of all 50). Goal: under 1 ms
// on the main thread, with no picture read twice: "reads" counts the
// pictures an opening loaded that were not loaded before it (0 expected).
//
// The configuration and the pictures come once, before the measurement,
// from a loopback server, as the manager downloads them in the app.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "content/images/KVTHttpWebImageTransfers.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTDesktopPackageManager.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "services/rest/KVTNetworkAppToken.h"
#include "services/rest/KVTNetworkingManager.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace {

using namespace KVT::CrossPromotion;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

// Drives the JSON, the scripted picture routes and the tray tags together. The steps in
// Configuration must share no factor with it, and above 51 the seed * 5 in Picture would wrap past
// 255.
constexpr int kPromotions = 50;

// The seed sets the red channel, so seeds 1 to 50 give reds 5 to 250 and no two pictures have the
// same pixels. The PNG bytes travel in a std::string because that is the body type of a scripted
// reply.
std::string Picture(int seed) {
    Engine::Texture t(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            t.SetPixel(
                x, y,
                Engine::Color32{static_cast<std::uint8_t>(seed * 5), static_cast<std::uint8_t>(x),
                                static_cast<std::uint8_t>(y), 255});
    const auto png = t.EncodePng();
    return std::string(png.begin(), png.end());
}

// The ids run from 1, and id i points at /pic/i.png under base, the same routes LoadedManager
// scripts. Both loops must keep the same range, or a promotion would ask for a picture the server
// was not given.
std::string Configuration(const std::string& base) {
    nlohmann::json tray = {{"badgeId", "b1"}};
    for (int i = 1; i <= kPromotions; ++i)
        tray["promotions"].push_back(
            {{"id", i},
             {"titleText", "App " + std::to_string(i)},
             {"imageUrl", base + "/pic/" + std::to_string(i) + ".png"},
             {"androidBundleId", "com.quorvant.app" + std::to_string(i)},
             {"androidStoreUrl", "https://store.example/app" + std::to_string(i)},
             {"iOsStoreId", std::to_string(100000 + i)},
             {"kochavaAttribution", "https://attr.example/" + std::to_string(i)},
             {"analyticsAppName", "app" + std::to_string(i)}});
    // Each ordering a permutation of all 50 (steps prime to 50).
    for (int step : {3, 7, 9, 11}) {
        nlohmann::json ids = nlohmann::json::array();
        // Step 3 gives 1, 4, 7 and so on up to 49 at i = 16, then 51 % 50 + 1 = 2 at i = 17. A
        // step of 5 would repeat the same 10 ids and no longer order the whole tray.
        for (int i = 0; i < kPromotions; ++i) ids.push_back((i * step) % kPromotions + 1);
        tray["promotionOrderings"].push_back({{"orderedPromotionIds", ids}});
    }
    // The results screen reuses the tray's promotions, so both places name the same picture URLs.
    nlohmann::json results = {{"resetIndexId", "r1"}, {"promotions", tray["promotions"]}};
    return nlohmann::json{{"validationId", "v1"}, {"tray", tray}, {"resultscreen", results}}.dump();
}

struct Ads : KVT::Testing::RecordingAdManager {
    std::string GetQVXID() override { return "qvx"; }
};

// The manager with its configuration and pictures loaded.
struct LoadedManager {
    // Runs the whole start-up in order: server routes, token, ad params, services and tags first,
    // then the manager's first update, and last the notice that the ad params have arrived. The
    // routes and the configuration URL must be in place before that notice.
    LoadedManager() {
        server.Reply("/v1/apptoken",
                     ScriptedReply{200, R"({"token":"tok","expiresAt":"2099-01-01T00:00:00Z"})"});
        for (int i = 1; i <= kPromotions; ++i)
            server.Reply("/pic/" + std::to_string(i) + ".png",
                         ScriptedReply{200, Picture(i), "image/png"});
        server.Reply("/config", ScriptedReply{200, Configuration(server.BaseUrl())});
        KVT::Platform::KVTAppConfiguration config;
        config.SetString(KVT::Common::KVTNetworkAppToken::BASE_URL_SETTING, server.BaseUrl());
        config.SetString(KVT::Common::KVTNetworkAppToken::TOKEN_REQUEST_SETTING, "/v1/apptoken");
        // Reads the server address and the token path from config, so both settings are stored in
        // it first.
        networking.quorvantNetworkAppToken =
            KVT::Common::KVTNetworkAppToken::FromConfiguration(config);
        // The instance is global but points at a member of this object, which is why the
        // destructor clears it.
        KVT::Platform::KVTIPackageManager::SetInstance(&packages);
        std::filesystem::create_directories(folder);
        // The server scripts this reply under the plain path /config, without the query given
        // here.
        ads.adParams["CpxEndpointUrl"] =
            server.BaseUrl() + "/config?promotionordering=1&v=[configValidationId]";
        ads.adParams["CpxTrayResults"] = "true";
        KVTCrossPromoManagerServices s;
        s.persistentDataPath = folder.string();
        // The callback is kept, not run at once, so the advertising id arrives after the ad
        // params, when the constructor calls idReady. The lambda captures this, so the object must
        // stay at the address where it was built.
        s.whenAdvertisingIdFetched = [this](std::function<void()> cb) { idReady = std::move(cb); };
        // This size and the two below equal the 256 x 256 that Picture draws.
        s.trayImagePixelSize = [] { return Engine::Vector2{256, 256}; };
        s.resultsImagePixelSize = [] { return Engine::Vector2{256, 256}; };
        s.getXImagePixelSize = [] { return Engine::Vector2{256, 256}; };
        s.freshInstallDateTime = [] { return std::optional<KVT::System::DateTime>(); };
        manager = std::make_unique<KVTCrossPromoManager>(std::move(s), transfers);
        // 50 tray tags here and 5 results tags below make the 55 that ready and the tags counter
        // refer to.
        for (int i = 0; i < kPromotions; ++i)
            manager->crossPromoAdTags.push_back("tray-" + std::to_string(i));
        for (int i = 0; i < 5; ++i)
            manager->crossPromoAdTags.push_back("results-" + std::to_string(i));
        manager->midSessionTrayVariationSupported = true;
        manager->resultsScreenTrayEnabled = true;
        manager->LoadMyData(store);
        manager->DoFirstUpdate();
        bool cached = false;
        manager->CrossPromoImagesCachedEvent += [&] { cached = true; };
        ads.NotifyAdParamsReceived();
        // Empty if the manager never asked for the id; calling an empty std::function would throw.
        if (idReady) idReady();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Replies arrive only as this thread polls for them, so the loop stands in for the app's
        // frames. After 60 seconds it gives up and leaves ready false, so a failed load ends in an
        // error and not in a hang.
        while (!cached && std::chrono::steady_clock::now() < deadline) {
            client.Update();
            timers.DoUpdate(KVT::Common::KVTTimeVals(0.0f, 0.0f));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Needs both the cached event and a promotion on every tag: 54 assignments for 55 tags
        // count as not loaded.
        ready = cached && manager->qvxAssignedPromos().size() == manager->crossPromoAdTags.size();
    }
    // The manager goes first, while the transfers, the ads and the folder it was given still
    // exist. The global pointer is cleared before packages is destroyed with the other members.
    ~LoadedManager() {
        manager.reset();
        KVT::Platform::KVTIPackageManager::SetInstance(nullptr);
        std::filesystem::remove_all(folder);
    }
    // Collects texture addresses, so a picture shown by several tags counts once, and a tag
    // without a picture is left out.
    std::set<const Engine::Texture*> Pictures() const {
        std::set<const Engine::Texture*> out;
        for (const auto& tag : manager->crossPromoAdTags)
            if (auto t = manager->crossPromoImage(tag)) out.insert(t.get());
        return out;
    }

    // The process id in the name keeps two runs at the same time out of each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("bench-tray-opening-" + std::to_string(::getpid()));
    ScriptedHttpServer server;
    // Declared before networking and transfers because both are built from it; members are
    // destroyed in reverse order, so it also outlives them.
    Engine::Net::HttpClient client;
    KVT::Common::KVTNetworkingManager networking{&client};
    KVT::Common::KVTHttpWebImageTransfers transfers{client};
    KVT::Timer::KVTTimerManager timers;
    KVT::Platform::KVTDesktopPackageManager packages{{}};
    Ads ads;
    KVT::Common::KVTDictionaryStorage store;
    std::function<void()> idReady;
    std::unique_ptr<KVTCrossPromoManager> manager;
    bool ready = false;
};

void BM_OpenOrderedTray(benchmark::State& state) {
    LoadedManager loaded;
    // Without variations an opening would not take the next ordering, so the run stops with an
    // error instead of timing something else.
    if (!loaded.ready || !loaded.manager->toolbarTrayIsUsingVariations()) {
        state.SkipWithError("the configuration and its pictures did not load");
        return;
    }
    double reads = 0;
    std::int64_t openings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Taken anew before each opening, so a picture is compared with the state just before it,
        // not with the first state. The timer is paused because building the set is not part of an
        // opening.
        const auto before = loaded.Pictures();
        state.ResumeTiming();
        loaded.manager->OnTrayWillOpen(false);
        state.PauseTiming();
        // Adds 1 for each address that was not there before: the same 50 pictures in a new order
        // add 0, two new ones add 2.
        for (const auto* t : loaded.Pictures()) reads += before.count(t) == 0;
        ++openings;
        // The timer must be running again here, as the next pass starts by pausing it.
        state.ResumeTiming();
    }
    state.counters["reads"] = reads / static_cast<double>(openings);
    state.counters["tags"] = static_cast<double>(loaded.manager->qvxAssignedPromos().size());
}
BENCHMARK(BM_OpenOrderedTray)->Unit(benchmark::kMicrosecond);

}  // namespace
