/*
 * Runs the life of one tournament on top of the shared event base: it draws the bracket at the
 * start, decides when the event may leave its slots, deals games through the subclass hooks and
 * grants a rematch. Progress lives in the archive, while the manager tells which event is in focus
 * and whether a tournament game is running. Leaving a slot needs a trusted clock or an end that
 * was already seen. A rematch is checked when it is asked for and again when its reward arrives.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyEventInstance.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "content/localization/KVTLocalization.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "game/base/services/KVTRewardedAdEventParams.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"

namespace TBX::DynamicEvent::TimedTourney {

using KVT::Common::KVTLogger;
using KVT::System::DateTime;
using Config = TBXDynamicEventCollectionConfiguration;

TBXTimedTourneyEventInstance::TBXTimedTourneyEventInstance(
    TBXTimedTourneyManager* manager, TBXTimedTourneyEventDefinition* definition,
    TBXTimedTourneyScheduleDefinition* schedule)
    : TBXDynamicEventInstanceBase(manager, definition, schedule) {}

void TBXTimedTourneyEventInstance::StartNewEvent(DateTime startDate, DateTime endDate,
                                                 DateTime currentTime) {
    TBXDynamicEventInstanceBase::StartNewEvent(startDate, endDate, currentTime);
    // Generate draws the participants into the archive. Without them there is no bracket to play,
    // so a failed draw marks the tournament as forfeited.
    if (!progressArchive().Generate(KVT::Extensions::defaultRandom())) {
        progressArchive().didForfeitTournament = true;
        KVTLogger::LogErrorFormatAsException(
            "Failed to generate participants in TTO, forfeiting tournament");
    }
}

void TBXTimedTourneyEventInstance::OnFinishedWidgetClicked() {
    TBXDynamicEventInstanceBase::OnFinishedWidgetClicked();
    ShowEventScreen(ENTRY_POINT_PLAYFIELD_FINISHED, nullptr, nullptr, false);
}

// True only means that the clock may be believed; the callers still compare the time themselves.
// The method is const but may write the seen-end flag into the archive. The flag is read before it
// is set, so the first crossing of the end needs a trusted clock: after a trusted check at 18:05
// for an end at 18:00, later untrusted checks pass too.
bool TBXTimedTourneyEventInstance::MayLeaveSlot(DateTime currentTime,
                                                bool isTimeTrustedAndOnline) const {
    auto& archive = progressArchive();
    if (!isTimeTrustedAndOnline && !archive.didPreviouslyReachEndOfExpirationTime) return false;
    if (currentTime >= GetExpirationDate()) archive.didPreviouslyReachEndOfExpirationTime = true;
    return true;
}

bool TBXTimedTourneyEventInstance::IsEventReadyToBeRemovedFromActiveEvents(
    DateTime currentTime, bool isTimeTrustedAndOnline) const {
    // Asked before the game check, so a reached end is recorded even while a running tournament
    // game holds the slot. That game keeps the event active past its end, whereas a completed
    // bracket frees the slot early.
    if (!MayLeaveSlot(currentTime, isTimeTrustedAndOnline)) return false;
    if (TBXTimedTourneyManager::IsTournamentGameActive()) return false;
    if (progressArchive().IsCompleted()) return true;
    return currentTime >= GetExpirationDate();
}

bool TBXTimedTourneyEventInstance::IsEventReadyToBeRemovedFromFinishedEvents(
    bool, DateTime currentTime, bool isTimeTrustedAndOnline) const {
    if (!MayLeaveSlot(currentTime, isTimeTrustedAndOnline)) return false;
    // A result that still has to be shown keeps the finished event in its slot even past the end.
    if (isViewingCompletionOfEventThisSession) return false;
    return currentTime >= GetExpirationDate();
}

void TBXTimedTourneyEventInstance::GetEventNotifications(
    std::vector<KVT::Common::KVTNotification>& list) {
    auto* owner = manager();
    // Only the active event reminds; a finished one adds nothing, even when it is the event in
    // focus.
    if (!owner || owner->GetActiveEvent().get() != this) return;
    if (!TBXTimedTourneyManager::IsTournamentGameActive() &&
        !owner->HasSuspendedTournamentGameSaved())
        return;
    const std::string appTitle[] = {
        KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::Game::APPTITLE)};
    const std::string body =
        KVT::Content::LocString(KVT::Content::LocKey::TBX::TBX_TTO_NOTIFICATION_HOUR_AFTER_CLOSING)
            .Get(appTitle);
    // The hour runs from the moment this list is built, not from the event's end: built at 14:20
    // server time, the reminder is set for 15:20.
    list.push_back(TBX::Notifications::TBXNotificationManager::GenerateNotification(
        static_cast<std::int32_t>(KVT::Common::KVTRequestCodes::TimedTourneyContinue),
        TBXTimedTourneyManager::NOTIFICATION_FLAG, "DynamicEventsNotificationChannelID", "", body,
        "", Config::CurrentServerTime().AddHours(1), ""));
}

void TBXTimedTourneyEventInstance::ForfeitCurrentMatch() {
    progressArchive().ForfeitUserMatch(KVT::Extensions::defaultRandom());
}

bool TBXTimedTourneyEventInstance::IsEligibleToStartANewTournamentGame() const {
    return !TBXTimedTourneyManager::IsTournamentGameActive() && !progressArchive().IsCompleted();
}

// Tests nothing itself, so callers ask IsEligibleToStartANewTournamentGame first. The flag set
// here later decides whether the tournament earns an award and whether its expiry calls for a
// popup. The preparing hook runs before the deal.
bool TBXTimedTourneyEventInstance::AttemptToStartNewTournamentGame() {
    progressArchive().didEnterAnyTournamentGame = true;
    OnNewLeaguesGameStarted();
    DealNewLeaguesRound();
    return true;
}

// The tournament was already entered, so this deals without the preparing hook or the flag.
bool TBXTimedTourneyEventInstance::AttemptToStartNextTournamentRound() {
    DealNewLeaguesRound();
    return true;
}

// Needs a completed bracket that the user did not win. With a maximum of 1 retry, 0 used retries
// pass and 1 used retry fails.
bool TBXTimedTourneyEventInstance::IsEligibleToStartARVReplay() const {
    auto* owner = manager();
    const auto& archive = progressArchive();
    return owner && owner->allowsRVReplay() && owner->focusedEvent().get() == this &&
           archive.IsCompleted() && !archive.IsTournamentWinner() &&
           archive.numberOfRetries < eventDefinition()->GetMaximumRetries();
}

void TBXTimedTourneyEventInstance::OnRVReplayRewarded(const std::function<void()>& onCompletion) {
    // Asked a second time because the event may have lost focus or used its retry while the video
    // ran. If so, nothing is replayed, but onCompletion still runs so that the caller can go on.
    if (IsEligibleToStartARVReplay()) {
        auto* owner = manager();
        // The eligibility check has just shown that the focused event is this one; focusedEvent()
        // supplies the shared pointer to it.
        owner->ReactivateEvent(owner->focusedEvent());
        progressArchive().Retry(KVT::Extensions::defaultRandom());
        isViewingCompletionOfEventThisSession = false;
    }
    if (onCompletion) onCompletion();
}

void TBXTimedTourneyEventInstance::ActivateRVReplay(std::function<void()> onCompletion) {
    if (!IsEligibleToStartARVReplay()) return;
    auto rewarded = [this, onCompletion] { OnRVReplayRewarded(onCompletion); };
    auto* ads = KVT::Common::KVTIAdManager::instance();
    // With ads missing or turned off the rematch is granted at once, without a video.
    if (!ads || !ads->AreAdsEnabled()) {
        rewarded();
        return;
    }
    std::string location = RV_LOCATION_ANALYTICS_NAME_FORMATTER;
    // The 3 is the length of "{0}". With one stage completed the location reads "Daily Tournament1
    // Rematch".
    location.replace(location.find("{0}"), 3,
                     std::to_string(progressArchive().numberOfStagesCompleted));
    KVT::Common::KVTRewardedAdEventParams parameters(location, location, 1);
    ads->DisplayRewardedVideo(
        nullptr, rewarded, [ads] { ads->ShowNoSkippingAdMessage(nullptr); },
        [ads] { ads->ShowAdNotAvailableMessage(nullptr); }, &parameters);
}

}  // namespace TBX::DynamicEvent::TimedTourney
