/*
 * Adapts the daily streak to a game of several rounds. One flag, read from the remote
 * configuration with a built-in fallback, chooses between round-end and game-end activation, and
 * both the result texts and the decision to log a deal follow it. The state of the app's screens
 * and of the game comes in through optional hooks.
 */
#include "meta/streak/TBXDailyStreakManager.h"

#include "content/localization/KVTLocalization.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::DailyStreak {

std::string TBXDailyStreakManager::dailyStreakEndResultText() const {
    using Key = Content::LocKey::KVT;
    return Content::KVTLocalization::Get(DoesActivateOnRoundComplete()
                                             ? Key::TBX_STREAK_ROUND_END_BODY
                                             : Key::TBX_STREAK_GAME_END_BODY);
}

std::string TBXDailyStreakManager::dailyStreakStartedResultText() const {
    using Key = Content::LocKey::KVT;
    // With round activation on, this is the same text as the end result; only game activation has
    // a separate start text.
    return Content::KVTLocalization::Get(DoesActivateOnRoundComplete()
                                             ? Key::TBX_STREAK_ROUND_END_BODY
                                             : Key::TBX_STREAK_GAME_START_BODY);
}

bool TBXDailyStreakManager::ShouldAvoidLoggingStreakForCurrentDeal(
    const Common::KVTDealBase*) const {
    // Under game activation an unset hasGameBeenWon hook counts as not won, so the deal is
    // skipped; under round activation no deal is skipped here.
    return DoesActivateOnlyOnGameComplete() && !(hooks.hasGameBeenWon && hooks.hasGameBeenWon());
}

bool TBXDailyStreakManager::CallOverrideUITrackerButtonAction() {
    const auto yes = [](const std::function<bool()>& hook) { return hook && hook(); };
    // Kept in a variable because it both allows the hub to open and decides whether the click is
    // logged.
    const bool results = yes(hooks.isGameResultsShowing);
    if (yes(hooks.isPlayMenuVisible) || results || yes(hooks.isLevelUpViewShowing) ||
        yes(hooks.isDailyDeal)) {
        if (results)
            if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
                analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD,
                                    "StreakGameResultsClick", nullptr);
        if (hooks.showDailyStreakHub) hooks.showDailyStreakHub(DailyStreakHubEntryPoint::PlayMenu);
    }
    // True is returned even when no listed screen was showing and no hub opened.
    return true;
}

void TBXDailyStreakManager::DoFirstUpdate() {
    KVTDailyStreakManager::DoFirstUpdate();
    ActivateRemoteConfigValues();
}

void TBXDailyStreakManager::ActivateRemoteConfigValues() {
    KVTDailyStreakManager::ActivateRemoteConfigValues();
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    firebaseDailySteakRoundActivationEnabled =
        remote ? remote->GetRemoteConfigValueBool(FIREBASE_DAILY_STREAK_ROUND_ACTIVATION_ENABLED,
                                                  defaultInAppRoundActivationValue())
               : defaultInAppRoundActivationValue();
}

}  // namespace KVT::DailyStreak
