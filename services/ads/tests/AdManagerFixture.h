/*
 * Runs a KVTAdManager against an ad library, clock, analytics and services that the test controls.
 * The constructor installs the process-wide hooks, Make or Started then creates a manager, and the
 * destructor takes the manager down before it clears the hooks. Events from the ad library are
 * fired through the client's listener and take effect on the main thread once the queue in threads
 * is updated, which ParamsArrive and Frame both do. The service lambdas read the fixture's flags
 * when they are called, so a flag changed in mid-test counts from the next call on.
 */
#pragma once
// An ad manager on a recording ad library, with the main-thread dispatch, the
// timers, a driven app clock, recording analytics, conversion events and UI.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/recorders/RecordingConversionValueAnalytics.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "services/adcontrol/AdControl2ClientFactory.h"
#include "services/adcontrol/tests/recorders/RecordingAdControl2Client.h"
#include "services/ads/KVTAdManager.h"

namespace AdsTest {

using namespace KVT::Common;
using Quorvant::Engine::AdControl2::AdControl2ClientFactory;
using Quorvant::Engine::AdControl2::IAdControl2Listener;
using Quorvant::Engine::AdControl2::Testing::RecordingAdControl2Client;
using Kind = RecordingAdControl2Client::Kind;

struct AdManagerFixture : ::testing::Test {
    AdManagerFixture() {
        // The clock source captures this, so moving now moves the time for all code that reads
        // KVTDateTime, and the destructor must clear it before the fixture's memory goes.
        KVTDateTime::SetUtcSourceForTests([this] { return now; });
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        AdControl2ClientFactory::SetDesktopClientMaker(
            [this](IAdControl2Listener* l, const std::string& name) {
                auto c = std::make_unique<RecordingAdControl2Client>(l);
                c->texts["getLastAdNets"] = "NetA,NetB";
                c->texts["getRewardTierNames"] = R"({"arraydata":["Gold","Silver"]})";
                // The flag is copied when the client is made. Changing interstitialShows later has
                // no effect on an existing client, unlike online or freshInstall; change the
                // client's bools instead.
                c->bools["displayAd"] = interstitialShows;
                c->bools["displayInternalRewardedAd"] = true;
                paramsNames.push_back(name);
                // The raw pointer is noted before ownership leaves with the return, so it is
                // usable only as long as the receiver keeps that client.
                clients.push_back(c.get());
                return c;
            });
        services.isInternetAvailable = [this] { return online; };
        services.rememberRestoreOrientation = [this] { log.push_back("remember orientation"); };
        services.lockScreenOrientationAuto = [this] { log.push_back("lock auto"); };
        services.restoreScreenToSupportedOrientation = [this] {
            log.push_back("restore orientation");
        };
        services.setAdLoadingOverlayActive = [this](bool on) {
            log.push_back(on ? "overlay on" : "overlay off");
        };
        services.connectionType = [] { return std::string("Wifi"); };
        services.addLifetimeRVWatched = [this] { ++lifetimeRVWatched; };
        services.isFreshInstall = [this] { return freshInstall; };
    }
    ~AdManagerFixture() override {
        // The manager goes first, while the analytics instance and the clock it may still use are
        // in place.
        ads.reset();
        AdControl2ClientFactory::SetDesktopClientMaker({});
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        KVTDateTime::SetUtcSourceForTests({});
    }
    // On a second call the new manager is constructed while the old one still exists, since the
    // assignment destroys the old one only after make_unique has returned. A test uses this to
    // play the next session.
    KVTAdManager& Make() {
        ads = std::make_unique<KVTAdManager>(services);
        ads->Start();
        return *ads;
    }
    // The start-up the game manager runs: first update, then ads with loading.
    KVTAdManager& Started() {
        Make();
        ads->DoFirstUpdate();
        ads->InitializeAds(true, false);
        return *ads;
    }
    // Needs a start with loading before it, because back() on an empty vector is undefined. After
    // a forced restart it is the newest client.
    RecordingAdControl2Client& client() { return *clients.back(); }
    void ParamsArrive() {
        client().FireFromLibraryThread([](IAdControl2Listener& l) { l.FireAdParamsReady(); });
        threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    }
    // One frame of `seconds` on the app clock: the timers, then the queue.
    void Frame(float seconds) {
        // The clock moves before the timers so that a timer callback sees the new time, and the
        // queue comes last so that work posted by a timer still runs in the same frame.
        now = now.AddSeconds(seconds);
        timers.DoUpdate(KVTTimeVals(seconds, seconds));
        threads.DoUpdate(KVTTimeVals(seconds, seconds));
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }
    const KVT::Platform::RecordingAnalyticsManager::Event* LastEvent(
        const std::string& name, KVT::Platform::AnalyticsServices s) const {
        // Searches from the newest event backwards, so a repeated name gives its latest
        // occurrence. The pointer leads into analytics.events and should not be kept while more
        // events are recorded.
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
            if (it->name == name && it->services == s) return &*it;
        return nullptr;
    }

    KVT::System::DateTime now{2025, 6, 2, 12, 0, 0, KVT::System::DateTimeKind::Utc};
    KVTThreadManager threads;
    KVT::Timer::KVTTimerManager timers;
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Testing::RecordingConversionValueAnalytics conversions;
    KVT::Testing::RecordingUIManager ui;
    KVTAdManagerServices services;
    std::unique_ptr<KVTAdManager> ads;
    std::vector<RecordingAdControl2Client*> clients;
    std::vector<std::string> paramsNames;
    std::vector<std::string> log;
    bool online = true;
    bool interstitialShows = true;
    bool freshInstall = false;
    int lifetimeRVWatched = 0;
};

}  // namespace AdsTest
