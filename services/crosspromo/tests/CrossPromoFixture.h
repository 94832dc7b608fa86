/*
 * Runs the real cross-promotion manager against a scripted HTTP server, with recorders in place of
 * ads, analytics and the URL opener. The constructor installs the process-wide instances and the
 * server's replies, Make() builds and loads a manager, and ParamsAndIdArrive() fires the two
 * events that let it download. Nothing moves by itself after that: replies and timers are handled
 * only while a test pumps them, and the app clock stays put until a test advances it. Storage
 * lives in the fixture rather than the manager, so Save() followed by Make() plays an app restart.
 */
#pragma once
// The cross-promotion manager as the app runs it, against a real HTTP server
// on the loopback address: the REST layer with its application token, the
// image cache's transfers, a driven app clock, a recording ad manager (its
// ad params and cross-app id), recording analytics, a URL opener, the
// desktop package manager and the timers.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/images/KVTHttpWebImageTransfers.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTDesktopPackageManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "services/rest/KVTNetworkAppToken.h"
#include "services/rest/KVTNetworkingManager.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace CrossPromoTest {

using namespace KVT::CrossPromotion;
using KVT::Common::KVTDateTime;
using KVT::Common::KVTDictionaryStorage;
using KVT::System::DateTime;
using KVT::System::TimeSpan;
using Services::Testing::RecordedRequest;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

// Adds a settable cross-app id to the recording ad manager; it stays empty until a test assigns
// one.
struct Ads : KVT::Testing::RecordingAdManager {
    std::string qvxId;
    std::string GetQVXID() override { return qvxId; }
};

// Encodes a real picture, so the image cache receives bytes that decode, not just a reply with an
// image content type.
inline std::string PngBytes(int w = 4, int h = 4) {
    Engine::Texture picture(w, h);
    const auto png = picture.EncodePng();
    return std::string(png.begin(), png.end());
}

// A promotion of the configuration with every field a spot needs.
inline nlohmann::json PromotionJson(int id, const std::string& picture, bool sortBack = false) {
    // Titles, package ids and links are all derived from the id: id 3 gives "App 3",
    // "com.quorvant.app3" and the store page ending in "app3". A test can therefore tell from any
    // one field which promotion it is looking at.
    return {{"id", id},
            {"titleText", "App " + std::to_string(id)},
            {"imageUrl", picture},
            {"androidBundleId", "com.quorvant.app" + std::to_string(id)},
            {"androidStoreUrl", "https://store.example/app" + std::to_string(id)},
            {"iOsStoreId", "12345"},
            {"kochavaAttribution", "https://attr.example/" + std::to_string(id)},
            {"clientSortWhenInstalled", sortBack},
            {"analyticsAppName", "app" + std::to_string(id)}};
}

// Each test gets its own server, storage and data directory, but the instances set here are
// process-wide. Whatever the constructor installs, the destructor must take out again, or the next
// test would reach into a destroyed fixture.
struct CrossPromoFixture : ::testing::Test {
    CrossPromoFixture() {
        // The clock reads `now` at each call, so changing the field moves the app's time at once
        // without reinstalling the source.
        KVTDateTime::SetUtcSourceForTests([this] { return now; });
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
        KVT::Platform::KVTIPackageManager::SetInstance(&packages);
        errorListener = KVT::Common::KVTLogger::AddErrorListener(
            [this](const std::string& line) { errors.push_back(line); });
        // The token's expiry lies years after the fixture's clock of June 2026, so a token fetched
        // in a test does not run out unless the test advances the clock that far.
        server.Reply("/v1/apptoken",
                     ScriptedReply{200, R"({"token":"tok","expiresAt":"2030-01-01T00:00:00Z"})"});
        server.Reply("/pic/a.png", ScriptedReply{200, PngBytes(), "image/png"});
        server.Reply("/pic/b.png", ScriptedReply{200, PngBytes(), "image/png"});
        server.Reply("/pic/c.png", ScriptedReply{200, PngBytes(), "image/png"});
        server.Reply("/pic/d.png", ScriptedReply{200, PngBytes(), "image/png"});
        server.Reply("/pic/e.png", ScriptedReply{200, PngBytes(), "image/png"});
        server.Reply("/track", ScriptedReply{200, "ok", "text/plain"});
        KVT::Platform::KVTAppConfiguration config;
        // The server's address is known only at run time, so the token settings are built here and
        // not read from a file.
        config.SetString(KVT::Common::KVTNetworkAppToken::BASE_URL_SETTING, server.BaseUrl());
        config.SetString(KVT::Common::KVTNetworkAppToken::TOKEN_REQUEST_SETTING, "/v1/apptoken");
        networking.quorvantNetworkAppToken =
            KVT::Common::KVTNetworkAppToken::FromConfiguration(config);
        std::filesystem::create_directories(dataDir);
        // The configuration address points at the loopback server. Tests script the reply for
        // "/config" themselves, because the constructor gives that path none.
        ads.adParams["CpxEndpointUrl"] = Url("/config?v=[configValidationId]");
        ads.adParams["CpxTrayResults"] = "true";
    }
    ~CrossPromoFixture() override {
        // The manager goes first, while the recorders, the clock source and the data directory it
        // was given still exist.
        manager.reset();
        KVT::Common::KVTLogger::RemoveErrorListener(errorListener);
        KVT::Platform::KVTIPackageManager::SetInstance(nullptr);
        KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        // An empty source drops the lambda that captured this fixture, which is about to be gone.
        KVTDateTime::SetUtcSourceForTests({});
        std::filesystem::remove_all(dataDir);
    }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // Most of these lambdas read fixture fields when they are called, so a test can change
    // `installed`, `promoteOnLoading` or `videoBuild` after Make() and the running manager sees
    // it.
    KVTCrossPromoManagerServices Services() {
        KVTCrossPromoManagerServices s;
        s.persistentDataPath = dataDir.string();
        // The callback is only kept, not run, which lets a test decide when the advertising id
        // arrives. A new manager's callback replaces the one before it.
        s.whenAdvertisingIdFetched = [this](std::function<void()> cb) {
            idCallback = std::move(cb);
        };
        // The three sizes differ and have fractions, one of them under a pixel (0.4), so swapped
        // or differently rounded sizes give different numbers.
        s.getXImagePixelSize = [] { return Engine::Vector2{100.5f, 200.5f}; };
        s.trayImagePixelSize = [] { return Engine::Vector2{101.5f, 300.0f}; };
        s.resultsImagePixelSize = [] { return Engine::Vector2{0.4f, 2.5f}; };
        s.appTitle = [] { return std::string("Rummy"); };
        s.freshInstallDateTime = [this] { return installed; };
        s.shouldAttemptToShowCPXLoadingViewNextSession = [this] { return promoteOnLoading; };
        s.noThanksText = [] { return std::string("No Thanks"); };
        s.playNowText = [] { return std::string("Play Now"); };
        // Returning true tells the manager that the popup was shown. The popup is kept with its
        // callbacks, so a test can press its buttons later.
        s.showGetXPopup = [this](KVTCrossPromoGetXPopup p) {
            popups.push_back(std::move(p));
            return true;
        };
        s.showNetworkNotAvailableMessageBox = [this] { ++networkMessages; };
        // The function is looked up at each call, so a test may set it after the manager exists;
        // without one the answer is "None".
        s.resultsTrayOpenAnimationType = [this] {
            return resultsTrayAnimation ? resultsTrayAnimation() : std::string("None");
        };
        s.buildPlaysVideoCreatives = [this] { return videoBuild; };
        s.ownPackageId = "com.quorvant.Rummy";
        return s;
    }

    // A manager loaded from `store` and given its first update, with tags.
    KVTCrossPromoManager& Make(std::vector<std::string> tags = {"tray-0", "tray-1", "results-0"}) {
        // The old manager is destroyed before the new one is built, so two never share the
        // storage, the transfers and the instances.
        manager.reset();
        manager = std::make_unique<KVTCrossPromoManager>(Services(), transfers);
        manager->crossPromoAdTags = std::move(tags);
        // These switches are copied into the manager, unlike the values the service lambdas read.
        // Set them before Make(); later changes reach only the next manager.
        manager->shouldTrackCrossPromoInstalls = trackInstalls;
        manager->requestTimeOutSeconds = timeOutSeconds;
        manager->animatedPromosSupported = animatedPromos;
        manager->animatedPromoMaskMaterial = maskMaterial;
        // Loading comes before the first update, so that update already works on the saved state.
        manager->LoadMyData(store);
        manager->DoFirstUpdate();
        return *manager;
    }
    void Save() { manager->SaveMyData(store); }

    // Both preconditions of a download.
    void ParamsAndIdArrive() {
        ads.NotifyAdParamsReceived();
        // The callback exists once a manager has asked for the id, so Make() must come first. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(idCallback);
        idCallback();
    }

    // Runs replies and timers until `done` holds (false after 20 s).
    template <typename Pred>
    bool PumpUntil(Pred done) {
        // The limit uses the real clock, not the driven one, since the replies come over a real
        // socket. A condition that already holds returns true without pumping anything.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client.Update();
            // A frame of zero seconds runs the timer manager without adding time, so waiting for
            // the network does not bring delayed timers closer. TimerFrame() is the way to let
            // timer time pass.
            timers.DoUpdate(KVT::Common::KVTTimeVals(0.0f, 0.0f));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::vector<RecordedRequest> Requests(const std::string& path) {
        std::vector<RecordedRequest> out;
        // The result holds copies in the order the server recorded them, and the match is on the
        // path alone; query parameters are in the request's `query`.
        for (auto& r : server.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // Waits until `count` requests reached `path` and their replies are handled.
    bool AwaitRequests(const std::string& path, std::size_t count) {
        // A request is recorded when it reaches the server, before the client has handled the
        // reply, hence the settling afterwards. More than `count` requests also pass, so a test
        // that needs an exact number must compare it itself. Settling is skipped when the wait
        // times out.
        return PumpUntil([&] { return Requests(path).size() >= count; }) && Settle();
    }
    // Lets every reply in flight arrive.
    bool Settle() {
        // Fifty rounds of 2 ms give replies at least 100 ms to arrive. No timers run here, and the
        // result is always true so that the call can be chained with &&.
        for (int i = 0; i < 50; ++i) {
            client.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void AdvanceClock(TimeSpan span) { now = now + span; }
    // One timer frame of `seconds`.
    void TimerFrame(float seconds) { timers.DoUpdate(KVT::Common::KVTTimeVals(seconds, seconds)); }
    // Looks for a part of a line, so a test need not repeat the whole logged text.
    bool LoggedErrorContaining(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    // The process id and the test's name keep test processes running side by side out of each
    // other's files.
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() /
        ("crosspromo-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Noon on 3 June 2026. The default install time below is 33 days earlier, and an empty one
    // stands for an unknown install time.
    DateTime now{2026, 6, 3, 12, 0, 0, KVT::System::DateTimeKind::Utc};
    std::optional<DateTime> installed = DateTime(2026, 5, 1, 12, 0, 0);
    // The game manager's wish for a promotion on the next loading screen.
    bool promoteOnLoading = false;
    ScriptedHttpServer server;
    // The networking manager and the transfers below are built on this client, so it has to be
    // declared before them.
    Engine::Net::HttpClient client;
    KVT::Common::KVTNetworkingManager networking{&client};
    KVT::Common::KVTHttpWebImageTransfers transfers{client};
    KVT::Timer::KVTTimerManager timers;
    Ads ads;
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Platform::RecordingUrlOpener opener;
    // Starts with no installed apps. Tests assign a new list into this object, which keeps the
    // registered instance pointer valid.
    KVT::Platform::KVTDesktopPackageManager packages{{}};
    KVTDictionaryStorage store;
    std::function<void()> idCallback;
    std::vector<KVTCrossPromoGetXPopup> popups;
    int networkMessages = 0;
    // What the results tray's impression reports as its open animation.
    std::function<std::string()> resultsTrayAnimation;
    bool trackInstalls = false;
    int timeOutSeconds = 60;
    // A build that plays video creatives, the scene's switch for them and
    // the material laid over them.
    bool videoBuild = false;
    bool animatedPromos = false;
    std::string maskMaterial;
    std::vector<std::string> errors;
    KVT::Common::KVTLogger::ListenerId errorListener = 0;
    std::unique_ptr<KVTCrossPromoManager> manager;
};

}  // namespace CrossPromoTest
