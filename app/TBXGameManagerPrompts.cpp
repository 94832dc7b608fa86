// The game manager's start-up and resume prompts: at most one prompt a pass,
// tried in a fixed order. Features this game lacks have no attempt registered
// and are skipped.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/TBXDailyChallengeExpirationServices.h"
#include "app/TBXGameManager.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::Common {

namespace {

// Another of the maker's apps and the card back its players are given.
struct CardBackReward {
    const char* appId;
    const char* rewardKey;
};
// The order is the priority: the reward loop stops at the first entry that is both installed and
// unlocked.
constexpr CardBackReward kCardBackRewards[] = {
    {"com.quorvant.solitaire", "CardBack_Solitaire"},
    {"com.quorvant.spades", "CardBack_Spades"},
    {"com.quorvant.hearts", "CardBack_Hearts"},
    {"com.quorvant.gin", "CardBack_Gin"},
};

// Without a timer manager the function runs at once, inside this call, so callers can't rely on
// their next lines running first.
void AfterFrames(int frames, std::function<void()> run) {
    if (auto* timers = Timer::KVTTimerManager::instance())
        timers->StartFrameTimer(frames, [run = std::move(run)](auto&&...) { run(); });
    else
        run();
}

}  // namespace

// Setting a name again replaces its attempt, and an empty function switches it off, since
// Attempt() treats it like a name with nothing registered.
void TBXGameManager::SetPromptAttempt(std::string_view name, std::function<bool()> attempt) {
    if (!IsPromptAttemptName(name))
        throw std::invalid_argument("no prompt of the game manager asks for \"" +
                                    std::string(name) + "\"");
    promptAttempts_[std::string(name)] = std::move(attempt);
}

// Keeps two cases apart: a name outside the known list throws to the caller, while a known name
// without an attempt just answers false. An exception from the attempt itself is logged and counts
// as "not shown", so one failing feature doesn't stop the rest of the pass.
bool TBXGameManager::Attempt(std::string_view name) {
    if (!IsPromptAttemptName(name))
        throw std::logic_error("a prompt asks for the unknown attempt \"" + std::string(name) +
                               "\"");
    auto it = promptAttempts_.find(name);
    if (it == promptAttempts_.end() || !it->second) return false;
    try {
        return it->second();
    } catch (...) {
        KVTLogger::LogCurrentException("ManagerCallbackFailed", name);
        return false;
    }
}

void TBXGameManager::ShowBeforeStartupPrompts(std::function<void()> onPromptsDismissed) {
    auto next = [this, done = std::move(onPromptsDismissed)] {
        if (ShouldShowOSNotificationPromptStartup())
            ShowOSNotificationPromptStartup(done);
        else if (done)
            done();
    };
    // This platform never offers the tracking permission: the popup keeps the
    // continuation and answers false, so the chain goes straight on.
    if (!AttemptToShowUserTrackingPopup(next, false)) next();
}

bool TBXGameManager::AttemptToShowUserTrackingPopup(std::function<void()> onPopupDismissed,
                                                    bool shouldShowPrePopup) {
    return userTrackingPopup.AttemptToShow(std::move(onPopupDismissed), shouldShowPrePopup);
}

bool TBXGameManager::AttemptToShowGetXPopup() {
    const auto* promo = KVTICrossPromoManager::instance();
    const auto* serverTime = KVTServerTimeManager::instance();
    if (promo == nullptr || serverTime == nullptr || !promo->IsCpxBurstEnabled()) return false;
    // Not before a whole day has passed since the install.
    if ((KVTDateTime::Now() - freshInstallDateTime).TotalDays() < 1.0) return false;
    return KVTICrossPromoManager::instance()->DisplayGetXPromotionForDate(
        serverTime->currentTime());
}

bool TBXGameManager::ShouldShowOSNotificationPromptStartup() {
    // The attempt is asked only on a fresh install, as the flag is tested first.
    return isFreshInstall && Attempt("KVTNotificationManager.ShouldShowOSPromptAtFirstLaunch");
}

void TBXGameManager::ShowOSNotificationPromptStartup(std::function<void()> onPromptDismissed) {
    auto* notifications = KVTINotificationManager::instance();
    if (notifications == nullptr) {
        // The continuation must run here too, or whatever waits for the prompts to end would never
        // start.
        if (onPromptDismissed) onPromptDismissed();
        return;
    }
    // The system's prompt answers when the person has chosen (a later frame
    // on most platforms): the choice is logged and the chain goes on then.
    notifications->RegisterForLocalNotifications(
        [alive = std::weak_ptr<int>(aliveToken),
         done = std::move(onPromptDismissed)](bool enabled) {
            // The answer may come after the manager is gone. The expired token then stops
            // everything, including the continuation.
            if (alive.expired()) return;
            // Allowed: the reminders are scheduled now, not at the next pause.
            if (auto* current = KVTINotificationManager::instance(); current && enabled)
                current->RefreshLocalNotifications();
            KVTPromptServices::Log(enabled ? "ClickedAllowOSNotificationPrompt"
                                           : "ClickedDontAllowOSNotificationPrompt");
            if (done) done();
        });
}

// Before initialization is done the pass is put off by one frame. The flag is not tested again
// then, so the pass runs whatever its value.
void TBXGameManager::AttemptToShowStartupPrompts() {
    if (isInitialized)
        ShowStartupPrompts();
    else
        AfterFrames(1, [this] { ShowStartupPrompts(); });
}

// The order of the calls is the priority: the first that answers true ends the pass, and those
// after it wait for another one. The answer tells whether a prompt was shown, the play menu not
// included.
bool TBXGameManager::ShowStartupPrompts() {
    // Queued ahead of every return, so these links are handled on a fresh install and after a
    // shown prompt as well.
    AfterFrames(1, [this] { Attempt("KVTLinkManager.HandleAfterStartupPromptsLinks"); });
    if (isFreshInstall) return false;
    // The result is ignored on purpose of flow: an opened play menu does not end the pass, and a
    // prompt may still follow it.
    TryShowPlayMenuOnStartUp();
    if (termsOfServicePrompt.AttemptToShow(promptServices, GetAppTitle())) return true;
    if (ShouldShowPrivacyPolicyPrompt() && promptServices.CanShow()) {
        // Closing the policy box tries only the new-feature popups. The rest of the list is not
        // resumed from here.
        privacyPolicyPrompt.ShowPrivacyPolicyMessageBox(
            [this] { AttemptToShowNewFeaturesPopups(); });
        return true;
    }
    if (Attempt("KVTLinkManager.HandleInterruptStartupPromptsLinks")) return true;
    if (AttemptShowDailyStreakHubStartup()) return true;
    if (AttemptToShowOrientationLockSettingRemovedPopup()) return true;
    if (AttemptToShowNewFeaturesPopups()) return true;
    if (AttemptToShowRevertedCustomizationPopup()) return true;
    if (AttemptToShowDarkModePopup()) return true;
    if (AttemptToShowDisableDarkModePopup()) return true;
    if (AttemptToShowGetXPopup()) return true;
    for (const char* feature :
         {"Sponsorship.StartupPrompt", "KVTTimedEventLibraryManager.StartupPrompts",
          "HolidayEvents.EventExpiredPrompt", "TravelEvents.EventExpiredPrompt",
          "TravelSouvenirs.EventExpiredPrompt", "WeeklyEvents.EndEventPrompt",
          "EventsHub.StartupPrompt", "WeeklyEvents.StartupPrompt",
          "KVTDailyChallengesManager.CampaignMessage", "KVTProgressionManager.EventMessage",
          "KVTDailyChallengesManager.InGameReminder"})
        if (Attempt(feature)) return true;
    if (AttemptDisplayDailyChallengeMonthExpirationPopup()) return true;
    if (updateAppPrompt.AttemptToShow(promptServices, KVTUtil::AndroidGetVersionCode(),
                                      KVTDateTime::Now(), [this] { LaunchAppStorePage(); }))
        return true;
    if (AttemptToShowCardBackRewardPopup()) return true;
    if (themeEventSpecifications &&
        themeEventPrompts.AttemptToShowThemeEventMessageBox(isFreshInstall))
        return true;
    return Attempt("KVTDynamicContentManager.Promotion");
}

bool TBXGameManager::TryShowPlayMenuOnStartUp() {
    // The play menu needs the switch on and no deal in progress. Without the isGameInProgress
    // callback no deal is assumed.
    if (!canShowPlayMenuOnStartUpWhenNoDealInProgress) return false;
    if (isGameInProgress && isGameInProgress()) return false;
    return Attempt("KVTUIManager.ShowPlayMenu");
}

bool TBXGameManager::AttemptToShowNewFeaturesPopups() {
    // The second popup is tried only when the first answers false, so the two never open together.
    return Attempt("TravelSouvenirs.NewFeaturePopup") || Attempt("CloudSave.NewFeaturePopup");
}

bool TBXGameManager::AttemptToShowOrientationLockSettingRemovedPopup() {
    if (!orientationLockSettingWasReset) return false;
    // Cleared before the attempt, so the notice gets one try: if the popup can't be shown now,
    // later passes skip it, and nothing is logged.
    orientationLockSettingWasReset = false;
    if (!Attempt("KVTUIManager.ShowOrientationSettingRemovedPopup")) return false;
    KVTPromptServices::Log("OrientationSettingRemovedPopupShown", true);
    return true;
}

bool TBXGameManager::AttemptToShowRevertedCustomizationPopup() {
    auto* logic = gameLogicBase();
    if (!logic) return false;
    // Both reverted: the background notice (type 2) only.
    if (logic->revertedBgToDefault) return Attempt("KVTUIManager.ShowCustomizationResetNotice2");
    if (logic->revertedCardBackToDefault)
        return Attempt("KVTUIManager.ShowCustomizationResetNotice1");
    return false;
}

bool TBXGameManager::AttemptToShowDarkModePopup() {
    auto* logic = gameLogicBase();
    // Missing game logic counts as dark mode being unavailable. New users qualify only through
    // showDarkModePromptToNewUsers.
    return darkModePrompt.AttemptToShowDarkModeMessageBox(
        logic && logic->darkModeAvailable(), isExistingUser || showDarkModePromptToNewUsers,
        baseSettings.isDarkModeEnabled);
}

bool TBXGameManager::AttemptToShowDisableDarkModePopup() {
    auto* logic = gameLogicBase();
    // Depends on hasShownDarkModePrompt, which belongs to the other prompt. When that prompt is
    // shown the pass ends, so this one is reached in a later pass at the earliest.
    return disableDarkModePrompt.AttemptShowDisableDarkModeMessageBox(
        logic && logic->darkModeAvailable(), darkModePrompt.hasShownDarkModePrompt,
        baseSettings.isDarkModeEnabled);
}

bool TBXGameManager::AttemptDisplayDailyChallengeMonthExpirationPopup() {
    auto* warning = DailyChallengeMonthExpiration();
    return warning && warning->AttemptToShow();
}

// Built on first use and kept by the manager, so callers must not delete the result. Null while
// there is no daily challenges manager, which callers have to check.
UI::Popups::KVTDailyChallengeMonthExpirationNotification*
TBXGameManager::DailyChallengeMonthExpiration() {
    auto* dailyChallenges = KVTDailyChallengesManager::instance();
    if (!dailyChallenges) return nullptr;
    if (!dailyChallengeMonthExpirationNotification) {
        // Made before the notification, whose constructor takes it. Both are built from the same
        // guard, so they are created as a pair.
        dailyChallengeExpirationServices =
            std::make_unique<TBXDailyChallengeExpirationServices>(*dailyChallenges, *this);
        dailyChallengeMonthExpirationNotification =
            std::make_unique<UI::Popups::KVTDailyChallengeMonthExpirationNotification>(
                *dailyChallengeExpirationServices);
    }
    return dailyChallengeMonthExpirationNotification.get();
}

bool TBXGameManager::AttemptToShowCardBackRewardPopup() {
    if (isFreshInstall || cardBackPrompted || !isAppInstalled || !unlockCardBackReward)
        return false;
    for (const auto& reward : kCardBackRewards) {
        // The unlock is called only for installed apps, and a false answer moves on to the next
        // entry. With spades and gin installed and the spades unlock answering true, gin is not
        // reached.
        if (!isAppInstalled(reward.appId) || !unlockCardBackReward(reward.rewardKey)) continue;
        // Set only after a successful unlock: a pass without a reward leaves later passes free to
        // try again, while a reward stops them.
        cardBackPrompted = true;
        return true;
    }
    return false;
}

// Can't go through Attempt(), whose functions take no arguments, because the hub needs a callback
// for its closing. It therefore catches and logs exceptions itself in the same way.
bool TBXGameManager::AttemptShowDailyStreakHubStartup() {
    if (!attemptShowDailyStreakHubStartup) return false;
    try {
        // Once the hub is closed the whole pass runs again.
        return attemptShowDailyStreakHubStartup([this] { DailyStreakHubStartupWasDismissed(); });
    } catch (...) {
        KVTLogger::LogCurrentException("ManagerCallbackFailed",
                                       "KVTUIManager.AttemptShowDailyStreakHubStartup");
        return false;
    }
}

// The new pass starts from the top and asks the hub again, so the prompts behind it are reached
// only once the hub answers false. Without timers it starts at once instead of after 0.2 seconds.
void TBXGameManager::DailyStreakHubStartupWasDismissed() {
    if (auto* timers = Timer::KVTTimerManager::instance())
        timers->StartCountdownTimer(0.2f, [this](auto&&...) { ShowStartupPrompts(); });
    else
        ShowStartupPrompts();
}

// A callback that isn't set blocks nothing, and without game logic the answer is yes. Otherwise
// the game must be in its Normal state, with no winning sequence, replay or auto-complete running,
// as any one of them is enough to refuse.
bool TBXGameManager::CanShowResumePrompts() {
    if (isViewDisplayed && isViewDisplayed()) return false;
    if (isLoadingBackgroundVisible && isLoadingBackgroundVisible()) return false;
    auto* logic = gameLogicBase();
    if (!logic) return true;
    return logic->gameState() == KVTGameLogic::State::Normal && !logic->IsDoingWinningSequence() &&
           !logic->IsGameBeingReplayed() && !logic->IsAutoCompleteRunning();
}

}  // namespace KVT::Common
