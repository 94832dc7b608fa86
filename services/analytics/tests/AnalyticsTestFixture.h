/*
 * Builds a complete analytics manager whose outgoing clients only record, so that a test can log
 * something and then read what each sink was given. SetUp points the process-wide event service,
 * app-analytics handler and crash reporter at this fixture, and TearDown detaches them again so
 * that nothing carries over into the next test. Make wires new managers together, and Start runs
 * the first update and answers the advertising id. Save, Make, Load and Start in that order play a
 * second run of the game. The recorders and the store outlive Make, so a test that looks at one
 * run alone clears the recorded lists itself.
 */
#pragma once
// An analytics manager over recording sinks: the maker's event service (its
// events as JSON), the app-analytics and attribution clients, the ad params,
// the advertising id (answered when the test says) and the crash reporter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/analytics/KVTDesktopFirebaseHandler.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/events/QVESManager.h"
#include "platform/tests/recorders/RecordingAdvertisingIdProvider.h"
#include "platform/tests/recorders/RecordingAppAnalyticsClient.h"
#include "platform/tests/recorders/RecordingAttributionClient.h"
#include "platform/tests/recorders/RecordingCrashReportClient.h"
#include "platform/tests/recorders/RecordingQVESClient.h"
#include "services/analytics/KVTAppsFlyerManager.h"
#include "services/analytics/KVTFirebaseAnalyticsManager.h"
#include "services/analytics/RummyAnalytics.h"
#include "services/analytics/TreasureDataManager.h"

namespace AnalyticsTest {

using KVT::Platform::AnalyticsParameters;
using KVT::Platform::AnalyticsServices;

class AnalyticsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& qvesManager = KVT::Platform::Events::QVESManager::instance();
        qvesManager.Reset();
        // The factory is set after Reset and before Initialize, so that the client in use is one
        // that writes into this fixture's qves.
        qvesManager.SetClientFactory(
            [this] { return std::make_unique<KVT::Platform::Events::RecordingQVESClient>(qves); });
        qvesManager.Initialize("Rummy", true);
        // The handler is ready before Make, so app-analytics events go straight through unless a
        // test swaps in another handler.
        handler.Initialize();
        KVT::Platform::KVTIFirebaseHandler::SetInstance(&handler);
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(crash);
        Make();
    }
    void TearDown() override {
        // The manager goes first, while the handler and clients it may still reach are in place.
        analytics.reset();
        KVT::Platform::KVTIFirebaseHandler::SetInstance(nullptr);
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
        auto& qvesManager = KVT::Platform::Events::QVESManager::instance();
        qvesManager.Reset();
        // The factory captures this fixture, so it must not stay behind in the process-wide
        // manager once the test is over.
        qvesManager.SetClientFactory(nullptr);
        Quorvant::TreasureDataAnalytics::TreasureData::ResetForTests();
    }
    // A new run: a new manager (and queue and sinks) over the same store.
    void Make() {
        // The manager holds plain pointers to the queue and the two sinks, so it has to go before
        // the lines below replace them.
        analytics.reset();
        treasureData = std::make_unique<Quorvant::TreasureDataAnalytics::TreasureDataManager>();
        treasureData->treasureDataAPIKey = "test-key";
        appAnalytics = std::make_unique<KVT::Analytics::KVTFirebaseAnalyticsManager>(&appClient);
        attribution = std::make_unique<KVT::Analytics::KVTAppsFlyerManager>(&attributionClient);
        analytics = std::make_unique<Rummy::Analytics::RummyAnalytics>();
        analytics->treasureDataManager = treasureData.get();
        analytics->firebaseAnalyticsManager = appAnalytics.get();
        analytics->appsFlyerManager = attribution.get();
        analytics->defaultTreasureDataDatabase = "db";
        analytics->defaultTreasureDataTable = "events";
        analytics->advertisingIdProvider = &ids;
        // OnCreated comes last, when the sinks, the default database and table and the id provider
        // are all set.
        analytics->OnCreated();
    }
    // The first update with the advertising id answered (the sinks start).
    void Start(const std::string& id = "ad-id") {
        // The update comes before the answer because the sinks' start waits for the id; passing an
        // empty id still answers.
        analytics->DoFirstUpdate();
        ids.Answer(id);
    }
    void Save() { analytics->SaveMyData(store); }
    void Load() { analytics->LoadMyData(store); }

    // The events the event service was given, parsed; without the first
    // update's installed-game check, which its own test looks at.
    std::vector<nlohmann::json> ServiceEvents() const {
        std::vector<nlohmann::json> events;
        for (const auto& e : qves.events) {
            auto event = nlohmann::json::parse(e);
            // The default lets an event without a name pass this filter instead of throwing;
            // ServiceEventNames, which uses at(), would throw on it.
            if (event.value("td_session_event", "") != "InstalledGameCheck")
                events.push_back(std::move(event));
        }
        return events;
    }
    std::vector<std::string> ServiceEventNames() const {
        std::vector<std::string> names;
        for (const auto& e : ServiceEvents()) names.push_back(e.at("td_session_event"));
        return names;
    }
    std::vector<std::string> AppAnalyticsNames() const {
        std::vector<std::string> names;
        for (const auto& e : appClient.events) names.push_back(e.name);
        return names;
    }
    std::vector<std::string> AttributionNames() const {
        std::vector<std::string> names;
        for (const auto& e : attributionClient.events) names.push_back(e.first);
        return names;
    }
    std::vector<std::string> Breadcrumbs() const { return crash->breadcrumbs; }

    KVT::Testing::RecordingAdManager ads;
    KVT::Platform::Events::RecordingQVESClient::Answers qves;
    KVT::Platform::KVTDesktopFirebaseHandler handler;
    // Shared because the crash reporter is handed the same object that Breadcrumbs reads.
    std::shared_ptr<KVT::Platform::RecordingCrashReportClient> crash =
        std::make_shared<KVT::Platform::RecordingCrashReportClient>();
    KVT::Platform::RecordingAppAnalyticsClient appClient;
    KVT::Platform::RecordingAttributionClient attributionClient;
    KVT::Platform::RecordingAdvertisingIdProvider ids;
    KVT::Common::KVTDictionaryStorage store;
    // Members are destroyed in reverse order, so the manager below goes first, then its sinks and
    // queue, and the clients, id provider and store above last. Keep anything that is pointed to
    // above whatever points to it.
    std::unique_ptr<Quorvant::TreasureDataAnalytics::TreasureDataManager> treasureData;
    std::unique_ptr<KVT::Analytics::KVTFirebaseAnalyticsManager> appAnalytics;
    std::unique_ptr<KVT::Analytics::KVTAppsFlyerManager> attribution;
    std::unique_ptr<Rummy::Analytics::RummyAnalytics> analytics;
};

}  // namespace AnalyticsTest
