#pragma once
// The app's analytics on the desktop: the analytics log in the data folder
// ("analytics.log", one JSON line per event and sink), the desktop clients of
// the three sinks, the advertising id kept in the engine preferences, the
// crash client writing to "crash_reports.log" once the app-services client
// is ready, and the game's analytics manager over them, attached to the game
// manager. Undone when destroyed (before the game manager goes).
#include <filesystem>
#include <memory>

#include "platform/analytics/KVTAnalyticsLog.h"
#include "platform/analytics/KVTDesktopAdvertisingIdProvider.h"
#include "platform/analytics/KVTDesktopAppAnalyticsClient.h"
#include "platform/analytics/KVTDesktopAttributionClient.h"
#include "platform/crash/KVTDesktopCrashReportClient.h"
#include "services/analytics/KVTAppsFlyerManager.h"
#include "services/analytics/KVTFirebaseAnalyticsManager.h"
#include "services/analytics/RummyAnalytics.h"
#include "services/analytics/TreasureDataManager.h"

namespace Rummy::App {

class RummyGameManager;
class RummyLoadingScreen;
class RummyPlayDataCollection;

class RummyPlayAnalytics {
public:
    // The desktop clients honour the collection's privacy flags.
    RummyPlayAnalytics(const std::filesystem::path& dataFolder, RummyGameManager& manager,
                       RummyLoadingScreen& loading, RummyPlayDataCollection& collection);
    ~RummyPlayAnalytics();
    RummyPlayAnalytics(const RummyPlayAnalytics&) = delete;
    RummyPlayAnalytics& operator=(const RummyPlayAnalytics&) = delete;

    // Once a frame: the collection queue's flush countdown, the attribution
    // sink's delayed start and the attribution client's answers (the game
    // manager's frame order has no analytics step).
    void Update(KVT::Common::KVTTimeVals timeVals) {
        analytics_.DoUpdate(timeVals);
        attributionClient_.Poll();
    }

private:
    RummyGameManager& manager_;
    const KVT::Platform::KVTDesktopPrivacyFlags& privacy_;
    KVT::Platform::KVTAnalyticsLog log_;
    KVT::Platform::KVTDesktopAppAnalyticsClient appAnalyticsClient_;
    KVT::Platform::KVTDesktopAttributionClient attributionClient_;
    KVT::Platform::KVTDesktopAdvertisingIdProvider advertisingIds_;
    std::shared_ptr<KVT::Platform::KVTDesktopCrashReportClient> crashClient_;
    Quorvant::TreasureDataAnalytics::TreasureDataManager treasureData_;
    KVT::Analytics::KVTFirebaseAnalyticsManager appAnalytics_;
    KVT::Analytics::KVTAppsFlyerManager attribution_;
    Rummy::Analytics::RummyAnalytics analytics_;
};

}  // namespace Rummy::App
