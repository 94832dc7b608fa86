// The promotion zone's side facing the user: its steps when the leagues hub
// opens (the first-time information popup, the resolution of an ended
// frame with its popup, the notification opt-in prompt), the opt-in itself
// and the one notification it schedules, a warning at the moment rivals are
// expected to push the user out of the zone.
#include <algorithm>
#include <memory>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsPromotionZoneLogic.h"
#include "competition/services/TBXILeaguesUIManager.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"

namespace TBX::Leagues {

using KVT::System::DateTime;
using KVT::System::TimeSpan;

namespace {
DateTime Now() {
    return KVT::Common::KVTDateTime::Now();
}
}  // namespace

// Runs the steps in a fixed order and lets at most one of them claim this opening. True means a
// step took over the continuation; on false the caller goes on by itself. Each step gets a copy of
// the callback, so one that declines leaves it intact for the next.
bool TBXLeaguesChampionsPromotionZoneLogic::HandleLeaguesHubOpened(
    std::function<void()> onContinueHubAnimations, const AnimationConditions& /*previous*/,
    int /*depth*/) {
    if (TryShowChampionsFTUEPopup(onContinueHubAnimations)) return true;
    if (AttemptToUpdatePromotionTimeframeOnLeaguesHubOpened(onContinueHubAnimations)) return true;
    if (AttemptToShowNotificationPrompt(onContinueHubAnimations)) return true;
    RefreshNotifications();
    return false;
}

bool TBXLeaguesChampionsPromotionZoneLogic::TryShowChampionsFTUEPopup(
    std::function<void()> onContinueHubAnimations) {
    if (!Leagues().IsInChampionsTierWithPromotionZone() || hasSeenChampionsFTUEPopup) return false;
    ShowChampionsFTUEPopup(std::move(onContinueHubAnimations));
    return true;
}

void TBXLeaguesChampionsPromotionZoneLogic::ShowChampionsFTUEPopup(
    std::function<void()> onCompletion) {
    // Marked before the UI is looked up, so the popup counts as seen even when there is no UI
    // manager and the continuation runs straight away.
    hasSeenChampionsFTUEPopup = true;
    if (auto* ui = Leagues().GetUIManager())
        ui->ShowChampionsInfoPopup(std::move(onCompletion));
    else if (onCompletion)
        onCompletion();
}

// The order inside matters: the promoting list is built first, since CanPromotePlayer answers from
// it, and is cleared only after the result has been applied.
bool TBXLeaguesChampionsPromotionZoneLogic::AttemptToUpdatePromotionTimeframeOnLeaguesHubOpened(
    std::function<void()> onContinueHubAnimations) {
    if (!IsReadyToUpdatePromotionTimeFrame()) return false;
    auto& leagues = Leagues();
    GeneratePromotingParticipants();
    const auto user = leagues.humanPlayerParticipantData;
    const bool shouldPromote = user && user->ShouldPromote();
    // Rank and promotion are read before the call changes anything, so the popup reports the
    // placement of the ended frame. Without a user entry the placement is 0.
    UpdateChampionsTimeEndedDataAndDisplayChampionsTimeEndedPopup(
        user ? user->currentRankInTier : 0, shouldPromote, std::move(onContinueHubAnimations));
    ClearPromotingParticipants();
    if (auto* ui = leagues.GetUIManager()) ui->RefreshHubUI(true, false);
    RefreshNotifications();
    return true;
}

void TBXLeaguesChampionsPromotionZoneLogic::
    UpdateChampionsTimeEndedDataAndDisplayChampionsTimeEndedPopup(
        std::int32_t playerPlacement, bool shouldPromote, std::function<void()> onCompletion) {
    // Taken before the promotion update, which may change the roster this list is filtered from.
    const ParticipantList promotableBots = GetBotParticipantsWhoArePromoting();
    auto& leagues = Leagues();
    leagues.UpdateLeaguesPromotionParticipantLogic(shouldPromote);
    auto* manager = &leagues;
    ShowChampionsTimeEndedPopup(playerPlacement, shouldPromote, promotableBots,
                                [manager, onCompletion = std::move(onCompletion)] {
                                    // The UI manager is fetched again at closing time, as it may
                                    // be gone by then. A visible hub is refreshed in place,
                                    // otherwise it is opened; the caller's continuation runs last.
                                    if (auto* ui = manager->GetUIManager()) {
                                        if (ui->IsShowingHub())
                                            ui->RefreshHubUI(true, false);
                                        else
                                            ui->ShowLeaguesHubUI(false, true, false);
                                    }
                                    if (onCompletion) onCompletion();
                                });
}

void TBXLeaguesChampionsPromotionZoneLogic::ShowChampionsTimeEndedPopup(
    std::int32_t playerPlacement, bool shouldPromote, const ParticipantList& promotableBots,
    std::function<void()> onCompletion) {
    auto* ui = Leagues().GetUIManager();
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        KVT::Platform::AnalyticsParameters parameters{
            {"parameter_popup_name", "champions_time_end_popup"}};
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, "PopupShown",
                            &parameters);
    }
    Leagues().RefreshAllAvatars();
    if (ui)
        ui->ShowChampionsTimeEndedPopup(playerPlacement, shouldPromote, promotableBots,
                                        std::move(onCompletion));
    else if (onCompletion)
        onCompletion();
}

// --- The notification prompt
// ------------------------------------------------------------------------

bool TBXLeaguesChampionsPromotionZoneLogic::AttemptToShowNotificationPrompt(
    std::function<void()> onCloseCallback) {
    if (notificationsEnabled) return false;
    // The same as a count at or above the maximum: once that many refusals are stored, the prompt
    // stops appearing.
    if (notificationPopupDeniedCount > MAX_NOTIFICATION_POPUP_DENIED_COUNT - 1) return false;
    // The wait is seven days after exactly two refusals and one day for other counts. A date never
    // stored loads as MinValue, so the first prompt is not delayed.
    const double wait = notificationPopupDeniedCount == 2 ? 7.0 : 1.0;
    if (!(Now() > lastNotificationPopupSeenTime.AddDays(wait))) return false;
    if (!IsPlayerInThePromotionZone()) return false;
    ShowNotificationPrompt(std::move(onCloseCallback));
    return true;
}

void TBXLeaguesChampionsPromotionZoneLogic::ShowNotificationPrompt(
    std::function<void()> onDismissedCallback) {
    // Stamped before the UI check, so an attempt without a UI manager also starts the waiting
    // period.
    lastNotificationPopupSeenTime = Now();
    auto* ui = Leagues().GetUIManager();
    if (!ui) {
        if (onDismissedCallback) onDismissedCallback();
        return;
    }
    // The popup's callbacks may be copied, and copies of a std::function would each carry their
    // own continuation. Sharing one holder and emptying it on first use makes the continuation run
    // at most once.
    auto once = std::make_shared<std::function<void()>>(std::move(onDismissedCallback));
    TBXLeaguesChoicePopup popup;
    popup.title = LeaguesText("NOTIFICATIONS");
    popup.body = LeaguesText("LEAGUE_CHAMPION_NOTIFICATION_PROMPT_CONTENT");
    popup.image = "Message Box Images/img_messagebox_happy_king";
    popup.button1 = LeaguesText("CANCEL");
    popup.button1Color = TBXLeaguesChoicePopup::Color::Grey;
    // The cancel button and onCancel share one counter, which sets both the wait and the cut-off
    // in AttemptToShowNotificationPrompt. The lambdas capture this, so the logic object must
    // outlive the popup.
    popup.onButton1 = [this] { ++notificationPopupDeniedCount; };
    popup.button2 = LeaguesText("LEAGUE_CHAMPION_NOTIFICATION_PROMPT_ENABLE");
    popup.button2Color = TBXLeaguesChoicePopup::Color::Blue;
    popup.onButton2 = [this] { EnableNotifications([](bool) {}, true); };
    popup.cancelable = true;
    popup.onCancel = [this] { ++notificationPopupDeniedCount; };
    popup.onDismissed = [once] {
        if (auto done = std::exchange(*once, nullptr)) done();
    };
    ui->ShowLeaguesChoicePopup(popup);
}

// Everything runs through one handler. It is passed to the notification manager when permission
// must be asked for, or called at once with true when permission is not required or no manager
// exists.
void TBXLeaguesChampionsPromotionZoneLogic::EnableNotifications(
    std::function<void(bool)> onRequestProcessed, bool onlyEnableIfPermissionGranted) {
    auto handler = [this, onRequestProcessed = std::move(onRequestProcessed)](bool enabled) {
        // When notifications are already on, the answer changes nothing here and is only reported;
        // a refusal then opens no further prompt either.
        if (!notificationsEnabled) {
            if (enabled) {
                notificationsEnabled = true;
                RefreshNotifications();
            } else {
                ShowOpenOSNotificationPagePrompt();
            }
        }
        if (onRequestProcessed) onRequestProcessed(enabled);
    };
    auto* notifications = KVT::Common::KVTINotificationManager::instance();
    if (onlyEnableIfPermissionGranted && notifications)
        notifications->RegisterForLocalNotifications(handler);
    else
        handler(true);
}

void TBXLeaguesChampionsPromotionZoneLogic::ShowOpenOSNotificationPagePrompt() {
    auto* ui = Leagues().GetUIManager();
    if (!ui) return;
    TBXLeaguesChoicePopup popup;
    popup.title = LeaguesText("ALLOW_NOTIFICATIONS_TITLE");
    popup.body = LeaguesText("ALLOW_NOTIFICATIONS_MESSAGE");
    popup.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
    popup.button1 = LeaguesText("NO_THANKS");
    popup.button1Color = TBXLeaguesChoicePopup::Color::Red;
    popup.onButton1 = [this] { ++notificationPopupDeniedCount; };
    popup.button2 = LeaguesText("YES");
    popup.button2Color = TBXLeaguesChoicePopup::Color::Green;
    popup.onButton2 = [this] {
        notificationsEnabled = true;
        RefreshNotifications();
        KVT::Common::KVTUtil::OpenAppNotificationsPage();
    };
    ui->ShowLeaguesChoicePopup(popup);
}

// --- Notifications
// ------------------------------------------------------------------------------------

void TBXLeaguesChampionsPromotionZoneLogic::RefreshNotifications() {
    if (!notificationsEnabled) return;
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
        notifications->RefreshLocalNotifications();
}

std::vector<KVT::Common::KVTNotification>
TBXLeaguesChampionsPromotionZoneLogic::GetLocalNotificationsToSchedule() {
    std::vector<KVT::Common::KVTNotification> list;
    if (notificationsEnabled) AddChampionsNotifications(list);
    return list;
}

// Estimates when each rival now behind the user will overtake, and picks the overtaking that
// pushes the user past the last promoting place. Nothing is added unless the frame is running and
// the user is inside the zone.
void TBXLeaguesChampionsPromotionZoneLogic::AddChampionsNotifications(
    std::vector<KVT::Common::KVTNotification>& list) {
    auto& leagues = Leagues();
    const auto tier = CurrentTier();
    if (!leagues.IsInChampionsTierWithPromotionZone() || !tier || !IsPromotionTimeFrameActive() ||
        !notificationsEnabled || !IsPlayerInThePromotionZone())
        return;
    const std::int32_t p = tier->numPromotingParticipants;
    const std::int32_t h = UserPoints();
    const DateTime now = Now();
    std::int32_t above = 0;
    std::vector<DateTime> times;
    const bool gameActive = leagues.IsLeaguesGameActive();
    for (const auto& entry : leagues.sortedParticipantsInTier) {
        if (!entry || entry->isHumanPlayer) continue;
        // Only a strictly higher score counts as ahead; a rival level with the user still has to
        // gain a point.
        if (entry->currentPoints > h) {
            ++above;
            continue;
        }
        // Seated rivals are left out because an unforced TryUpdateBotPoints does not move their
        // points during a game.
        if (gameActive && IsSeatedInLeaguesGame(*entry)) continue;
        const auto& data = entry->championsData;
        // A target not above the user's score cannot overtake. The check also keeps the divisor
        // below positive, as the rival's points are at most h and the target is above h.
        if (data.targetScore <= h) continue;
        const DateTime from =
            now > data.dateTimeToStartSimulations ? now : data.dateTimeToStartSimulations;
        // Share of the remaining climb needed to stand one point ahead. With the user at 1000, a
        // rival at 900 and a target of 1100 it is 101 / 200 = 0.505; with 20 hours to go, the pass
        // falls 10.1 hours after from.
        const double fraction = static_cast<double>(h + 1 - entry->currentPoints) /
                                static_cast<double>(data.targetScore - entry->currentPoints);
        const auto climb =
            static_cast<double>((data.dateTimeToReachTargetScore - from).Ticks()) * fraction;
        const DateTime pass = from.AddTicks(static_cast<std::int64_t>(climb));
        const std::int32_t interval = areBotsInChaseMode || IsBotAChallenger(*entry)
                                          ? TIME_FRAME_BUFFER_CHALLENGER_BOT_POINTS_UPDATE_HOURS
                                          : TIME_FRAME_BUFFER_GENERAL_BOT_POINTS_UPDATE_HOURS;
        // Unforced updates come at least one interval after the last one, so an overtaking shows
        // no sooner than that; the later of the two times is kept.
        const DateTime nextUpdate = data.lastTimeChampionPointsUpdated.AddHours(interval);
        times.push_back(pass > nextUpdate ? pass : nextUpdate);
    }
    // Overtakings the user can take before dropping out, plus the one that does it. With 5
    // promoting places and 2 rivals ahead, the third overtaking puts the user in sixth place, so
    // the third earliest time is the one.
    const std::int32_t needed = p - above;
    if (needed <= 0 || static_cast<std::int32_t>(times.size()) < needed) return;
    std::sort(times.begin(), times.end());
    const DateTime when = times[static_cast<std::size_t>(needed - 1)];
    list.push_back(TBX::Notifications::TBXNotificationManager::GenerateNotification(
        static_cast<std::int32_t>(KVT::Common::KVTRequestCodes::ChampionPromoteZoneLoss),
        std::string(NOTIFICATION_CODE), std::string(NOTIFICATION_CHANNEL), "",
        LeaguesTextFormat("LEAGUE_CHAMPION_PROMOTION_ZONE_NOTIFICATION",
                          LeaguesText(tier->tierTitle)),
        "", when, ""));
}

}  // namespace TBX::Leagues
