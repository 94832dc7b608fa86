// The online manager's adverts, notifications and its calls on the card-game
// UI: the rewarded-video ticket flow for a game whose online starts cost a
// video, the interstitial after an online round, the online local
// notifications, the forfeit warning before an online start and the
// toolbar's glow.
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTNotification.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "game/base/services/KVTRewardedAdEventParams.h"
#include "online/manager/TBXOnlineAnalyticsKeys.h"
#include "online/manager/TBXOnlineGameManager.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"
#include "ui/shell/cardgame/TBXUIManager.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/playmenu/TBXPlayMenuFlow.h"

namespace TBX::Online {

namespace Keys = TBXOnlineAnalyticsKeys;
using KVT::Common::KVTRequestCodes;

// --- The rewarded-video ticket flow -------------------------------------------------

void TBXOnlineGameManager::StartRewardedAdBeforeStartingOnlineGame(const std::string& location) {
    // Open views are closed before the ad manager is looked up, so they are gone on the fallback
    // path as well.
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->DismissAllViewsImmediately();
    auto* ads = KVT::Common::KVTIAdManager::instance();
    if (!ads) {
        HandleAdNotAvailable();
        return;
    }
    // An empty location is replaced by the unknown constant, so the event does not carry a blank
    // one. The reward is one ticket.
    KVT::Common::KVTRewardedAdEventParams parameters(
        location.empty() ? Keys::REWARDED_AD_LOCATION_UNKNOWN : location,
        Keys::REWARDED_AD_REWARD_TYPE_TICKET, 1);
    // Only the finished callback leads to a ticket here. The one after it just shows the
    // no-skipping message, which leaves the player without a ticket and without a game. The last
    // one hands over to HandleAdNotAvailable, the same path as a missing ad manager.
    ads->DisplayRewardedVideo(
        nullptr, [this] { OnRewardedAdFinishedShowing(); },
        [] {
            if (auto* a = KVT::Common::KVTIAdManager::instance()) a->ShowNoSkippingAdMessage({});
        },
        [this] { HandleAdNotAvailable(); }, &parameters);
}

// Shared end of a watched video and of the free ticket given when no video was available, so both
// record the ad as the ticket source. The game does not start here: StartOnlineGame runs only from
// the confirmation popup. Without a UI manager the source is still recorded but nothing is shown.
void TBXOnlineGameManager::OnRewardedAdFinishedShowing() {
    DispenseTicketAfterWatchingAd();
    if (uiManager) uiManager->ShowMatchmakingConfirmationPopup([this] { StartOnlineGame(); });
}

// Sorts out why there was no video, and the order of the checks matters. The device option comes
// first, then the connection, and each returns. The error is therefore logged only when the device
// is online and the option is off, where a video was expected.
void TBXOnlineGameManager::HandleAdNotAvailable() {
    if (KVT::Common::KVTUtil::IsDontKeepActivitiesEnabled()) {
        ShowDisableDontKeepActivitiesPrompt();
        return;
    }
    // A retry goes back through OnPlayerInitiatesOnlineGameThroughUI, so the whole start sequence
    // and its checks run again instead of only the video. The popup's action keeps just the
    // location pointer, so pass only strings that outlive the popup, as the two constants used
    // below do.
    const auto retry = [this](const char* location) {
        if (uiManager)
            uiManager->ShowMatchmakingTryAgainNoInternetPopup(
                [this, location] { OnPlayerInitiatesOnlineGameThroughUI(location); });
    };
    if (!IsInternetReachable()) {
        retry(Keys::REWARDED_AD_LOCATION_RETRY_INTERNET);
        return;
    }
    KVT::Common::KVTLogger::LogError("TBX - Ad unavailable when it should have been");
    // On by default. The ticket that follows is recorded with the ad source although no video ran,
    // so the event logged here is what tells the two cases apart.
    if (rewardedAdGiveFreeTicketOnFailure) {
        LogOnlineEvent(Keys::REWARDED_AD_FREE_TICKET, nullptr);
        OnRewardedAdFinishedShowing();
        return;
    }
    LogOnlineEvent(Keys::REWARDED_AD_PREVENTED_PLAY, nullptr);
    // Uses the same popup as a lost connection; only the location passed on differs, which keeps
    // the two kinds of retry distinguishable.
    retry(Keys::REWARDED_AD_LOCATION_RETRY_UNAVAILABLE);
}

void TBXOnlineGameManager::ShowDisableDontKeepActivitiesPrompt() {
    if (auto* ui = KVT::UI::KVTUIManager::instance()) ui->ShowDisableDontKeepActivitiesPrompt({});
}

bool TBXOnlineGameManager::IsInternetReachable() const {
    return KVT::Common::KVTEngineContext::SystemInfo().internetReachable;
}

// --- The interstitial after a round ---------------------------------------------------

void TBXOnlineGameManager::DisplayOnlineGameAd(std::function<void()> onCompletion) {
    // Read before the ad manager check, so the stored insets are refreshed even when no
    // interstitial can be shown.
    androidWindowInsets = KVT::Common::KVTUtil::GetAndroidWindowInsets();
    auto* ads = KVT::Common::KVTIAdManager::instance();
    // Without an ad manager the completion runs at once, inside this call, so callers must be
    // ready for it before DisplayOnlineGameAd returns.
    if (!ads) {
        if (onCompletion) onCompletion();
        return;
    }
    // Holds its own copy of the action, since the ad may end long after this call has returned,
    // and accepts an empty one. It is passed twice below so that both outcomes continue the same
    // way.
    const auto done = [onCompletion] {
        if (onCompletion) onCompletion();
    };
    ads->DisplayAd(
        [this] {
            // Without an online UI manager the open views are left alone.
            if (!uiManager) return;
            if (auto* ui = KVT::Common::KVTIUIManagerBase::instance())
                ui->DismissAllViewsImmediately();
        },
        done, done, [] { return 0; });
}

// --- The card-game UI ----------------------------------------------------------------------

void TBXOnlineGameManager::AttemptForfeitWarningBeforeStartingOnlineGame(
    std::function<void()> onAgreed) {
    auto* ui = TBX::UI::TBXUIManager::TBXInstance();
    // The flow is null when there is no card-game UI manager, when it has no play-menu flow and
    // when that flow is of another type. In all three cases the start goes ahead without a
    // warning.
    auto* flow = ui ? dynamic_cast<TBX::UI::TBXPlayMenuFlow*>(ui->playMenuFlow) : nullptr;
    if (!flow) {
        if (onAgreed) onAgreed();
        return;
    }
    flow->AttemptForfeitWarningBeforeStartingOnlineGame(std::move(onAgreed));
}

// --- The toolbar -------------------------------------------------------------------------

void TBXOnlineGameManager::StopToolbarPlayButtonGlow() {
    if (auto* ui = KVT::UI::KVTUIManager::instance()) ui->StopPlayButtonGlow();
}

// --- Notifications -----------------------------------------------------------------------

std::vector<KVT::Common::KVTNotification> TBXOnlineGameManager::GetLocalNotificationsToSchedule() {
    // supportsNotifications is false unless a concrete game overrides it, so by default the list
    // is returned empty.
    std::vector<KVT::Common::KVTNotification> notifications;
    if (supportsNotifications()) AddOnlineGameNotifications(notifications);
    return notifications;
}

void TBXOnlineGameManager::AddOnlineGameNotifications(
    std::vector<KVT::Common::KVTNotification>& notifications) const {
    if (!IsOnlineEnabled() || !KVT::Common::KVTISmartNotificationScheduler::IsCapabilityEnabled())
        return;
    using Kvt = KVT::Content::LocKey::KVT;
    // The three texts are variants under one request code, and all of them are added.
    for (const Kvt text : {Kvt::TBX_NOTI_MULTIPLAYER_AVAILABLE_GENERIC_1,
                           Kvt::TBX_NOTI_MULTIPLAYER_AVAILABLE_GENERIC_2,
                           Kvt::TBX_NOTI_MULTIPLAYER_AVAILABLE_GENERIC_3})
        notifications.push_back(
            CreateOnlineNotification(KVTRequestCodes::OnlineGame_Available, text));
    // Depends on the last result set by OnOnlineGameWon or OnOnlineGameLost. After a win the list
    // gains six entries, three for availability and three for the victory; otherwise it gains only
    // the first three.
    if (!lastMatchResult.WasWinner()) return;
    for (const Kvt text :
         {Kvt::TBX_NOTI_MULTIPLAYER_WON_GENERIC_1, Kvt::TBX_NOTI_MULTIPLAYER_WON_GENERIC_2,
          Kvt::TBX_NOTI_MULTIPLAYER_WON_GENERIC_3})
        notifications.push_back(
            CreateOnlineNotification(KVTRequestCodes::OnlineGame_PostVictory, text));
}

KVT::Common::KVTNotification TBXOnlineGameManager::CreateOnlineNotification(
    KVTRequestCodes code, KVT::Content::LocKey::KVT text) const {
    const auto* game = KVT::Common::KVTGameManagerBase::instance();
    // The title is used only as the argument for the localized body. Without a game manager it is
    // empty and the body is still built.
    const std::string title = game ? game->GetAppTitle() : std::string();
    const std::string body = KVT::Common::FormatLenient(KVT::Content::LocString(text).Get(), title);
    // Each code other than OnlineGame_Available gets the victory name, so a further request code
    // needs its own case here.
    const char* name = code == KVTRequestCodes::OnlineGame_Available ? "OnlineGame_Available"
                                                                     : "OnlineGame_PostVictory";
    return TBX::Notifications::TBXNotificationManager::GenerateNotification(
        static_cast<std::int32_t>(code), name, "ComeBackNotificationChannelID", "", body, "",
        KVT::Common::KVTDateTime::Now(), "");
}

}  // namespace TBX::Online
