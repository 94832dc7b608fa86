#include "app/play/RummyPlayServiceHooks.h"

#include <cstdint>
#include <optional>
#include <string>

#include "app/RummyGameManager.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTIAnalyticsIdentity.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTConversionEventType.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/talk/RummyEmoteManager.h"
#include "meta/progression/KVTProgressionManager.h"
#include "services/ads/KVTAdManager.h"
#include "services/ads/KVTAdManagerServices.h"
#include "services/analytics/KVTAnalyticsManagerIdentity.h"
#include "services/analytics/TBXAnalyticsManager.h"
#include "services/notifications/KVTNotificationManager.h"
#include "services/remoteconfig/KVTABTestManager.h"
#include "services/remoteconfig/KVTFirebaseRemoteConfig.h"
#include "ui/menus/listview/KVTListViewController.h"
#include "ui/menus/social/KVTSocialManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

namespace {

using KVT::Common::KVTIProgressionManager;

// The progression manager while progression is on; none otherwise.
const KVT::Progression::KVTProgressionManager* Progression() {
    if (!KVTIProgressionManager::IsProgressionEnabled()) return nullptr;
    return dynamic_cast<const KVT::Progression::KVTProgressionManager*>(
        KVTIProgressionManager::instance());
}

// The identifiers: the support summary and the links read them through the
// helpers' analytics identity, the crash reporter's "TD_UUID" key through
// the game manager.
std::unique_ptr<KVT::Analytics::KVTAnalyticsManagerIdentity> AttachAnalyticsIdentity(
    RummyGameManager& manager) {
    auto* analytics = KVT::Analytics::KVTAnalyticsManager::instance();
    if (analytics == nullptr) return nullptr;
    auto identity = std::make_unique<KVT::Analytics::KVTAnalyticsManagerIdentity>(*analytics);
    manager.eventServiceUserId = [] {
        const auto* id = KVT::Common::KVTIAnalyticsIdentity::Instance();
        return id ? id->GetTreasureDataUUID().value_or(std::string()) : std::string();
    };
    // The A/B tests' user segment is an app-analytics user property.
    if (auto* abTests = KVT::Common::KVTABTestManager::instance())
        abTests->setAppAnalyticsUserProperty = [](std::string_view name, std::string_view value) {
            auto* cardGame = dynamic_cast<TBX::Analytics::TBXAnalyticsManager*>(
                KVT::Analytics::KVTAnalyticsManager::instance());
            if (cardGame && cardGame->setUserProperty) cardGame->setUserProperty(name, value);
        };
    // The app-analytics user property of the player's level.
    if (auto* cardGame = dynamic_cast<TBX::Analytics::TBXAnalyticsManager*>(analytics))
        cardGame->cardGameFacts.playerLevel = []() -> std::optional<unsigned> {
            const auto* progression = Progression();
            if (progression == nullptr) return std::nullopt;
            return progression->GetPlayerLevel();
        };
    return identity;
}

// A new level is a conversion milestone and goes to the platform's level
// leaderboard when its social manager is there.
void AttachLevelReports(RummyGameManager& manager) {
    manager.playerProfile().onLevelChanged = [](std::uint32_t level) {
        if (auto* conversions = KVT::Common::KVTIConversionValueAnalytics::instance())
            conversions->LogEvent(KVT::Common::KVTConversionEventType::LevelUp,
                                  static_cast<std::int32_t>(level));
        if (auto* social = KVT::Social::KVTSocialManager::instance())
            social->ReportLevelLeaderboardIfNeeded(static_cast<std::int32_t>(level));
    };
}

// Opening Support takes its badges away; with the device's developer option
// that ends activities in the background on, the prompt to turn it off
// shows instead of the helpdesk.
void AttachSupport(RummyGameManager& manager, KVT::UI::KVTUIManager& ui) {
    manager.removeSettingsEntryBadge = [&ui](std::string_view entryId) {
        if (auto* list = dynamic_cast<KVT::UI::KVTListViewController*>(ui.settingsMenu))
            list->ForEachEntryWithID(
                entryId, [](KVT::UI::KVTListViewEntryBase& e) { e.RemoveBadgeFromButton(); });
    };
    manager.hideSettingsButtonBadge = [&ui] { ui.SetSettingsButtonBadgeVisible(false); };
    manager.isDontKeepActivitiesEnabled = [] {
        return KVT::Common::KVTUtil::IsDontKeepActivitiesEnabled();
    };
    manager.showDontKeepActivitiesPrompt = [&ui] { ui.ShowDisableDontKeepActivitiesPrompt({}); };
}

// The settings' own entries follow the features: the goals' entries show only
// while goals are on; a style swap refreshes the emotes that stay on the table.
void AttachSettingsAndStyle(RummyGameManager& manager, KVT::UI::KVTUIManager& ui) {
    manager.updateRummySettingsEntries = [&ui] {
        auto* list = dynamic_cast<KVT::UI::KVTListViewController*>(ui.settingsMenu);
        if (list == nullptr) return;
        const bool goals = KVT::Common::KVTIGoalsManager::IsGoalsEnabled();
        for (const char* id : {"Goals", "GOAL_ANIMATIONS", "GOAL_NOTIFICATIONS"})
            list->ToggleEntrySetting(id, goals);
    };
    manager.refreshPersistentEmotes = [] {
        if (auto* emotes = Talk::RummyEmoteManager::gameInstance())
            emotes->RefreshPersistentEmotes();
    };
}

}  // namespace

RummyPlayServiceHooks::RummyPlayServiceHooks(Engine::World& world, RummyGameManager& manager,
                                             KVT::UI::KVTUIManager& ui)
    : manager_(manager), identity_(AttachAnalyticsIdentity(manager)) {
    AttachLevelReports(manager);
    AttachSupport(manager, ui);
    AttachSettingsAndStyle(manager, ui);
    // The rater asks the platform's review flow where the device's API level
    // has it (the desktop's answers that it has no store, and the rater's
    // own box shows).
    manager.appRater.googleReviewManager = &review_;
    manager.appRater.androidApiLevel = [] {
        return KVT::Common::KVTUtil::GetAndroidSDKVersionInt();
    };
    // A slow frame after an ad is reported with what the ad library cached.
    manager.frameRateLimiter.watchdog.cachedAdInfo = [] {
        const auto* ads =
            dynamic_cast<const KVT::Common::KVTAdManager*>(KVT::Common::KVTIAdManager::instance());
        return ads ? ads->GetCachedAdInfo() : std::string();
    };
    // The orientation lock turns the screen only when the views are laid out
    // the other way.
    manager.isUIPortrait = [&ui] { return ui.isPortrait(); };
    manager.isAndroidSoftNavigationBar = [] {
        return KVT::Common::KVTUtil::IsAndroidSoftNavigationBar();
    };
    // The card loader waits between its retries of a broken atlas on the
    // engine's clock.
    if (manager.cardLoader)
        manager.cardLoader->appClock = [&world] {
            return static_cast<float>(world.Clock().TimeSinceStart());
        };
    // Pause and quit reschedule the notifications when the game manager opts in.
    if (auto* notifications = KVT::Common::KVTNotificationManager::instance())
        notifications->optInRefreshNotificationsOnPause = [&manager] {
            return manager.OptInRefreshNotificationsOnPause;
        };
    // The remote configuration fetches only while the network answers.
    if (manager.firebaseRemoteConfig)
        manager.firebaseRemoteConfig->hasNetworkConnection = [] {
            return KVT::Common::KVTEngineContext::SystemInfo().internetReachable;
        };
}

RummyPlayServiceHooks::~RummyPlayServiceHooks() {
    manager_.eventServiceUserId = nullptr;
    manager_.playerProfile().onLevelChanged = nullptr;
    manager_.removeSettingsEntryBadge = nullptr;
    manager_.hideSettingsButtonBadge = nullptr;
    manager_.showDontKeepActivitiesPrompt = nullptr;
    manager_.isUIPortrait = nullptr;
    manager_.updateRummySettingsEntries = nullptr;
    if (manager_.cardLoader) manager_.cardLoader->appClock = nullptr;
    if (auto* notifications = KVT::Common::KVTNotificationManager::instance())
        notifications->optInRefreshNotificationsOnPause = nullptr;
    if (auto* abTests = KVT::Common::KVTABTestManager::instance())
        abTests->setAppAnalyticsUserProperty = nullptr;
    if (manager_.appRater.googleReviewManager == &review_)
        manager_.appRater.googleReviewManager = nullptr;
    if (auto* analytics = dynamic_cast<TBX::Analytics::TBXAnalyticsManager*>(
            KVT::Analytics::KVTAnalyticsManager::instance()))
        analytics->cardGameFacts.playerLevel = nullptr;
}

void RummyPlayServiceHooks::AddDeviceOptions(KVT::Common::KVTAdManagerServices& services) {
    services.isDontKeepActivitiesEnabled = [] {
        return KVT::Common::KVTUtil::IsDontKeepActivitiesEnabled();
    };
    services.showDisableDontKeepActivitiesPrompt = [](std::function<void()> onDismissed) {
        if (auto* ui = KVT::UI::KVTUIManager::instance())
            ui->ShowDisableDontKeepActivitiesPrompt(std::move(onDismissed));
        else if (onDismissed)
            onDismissed();
    };
}

}  // namespace Rummy::App
