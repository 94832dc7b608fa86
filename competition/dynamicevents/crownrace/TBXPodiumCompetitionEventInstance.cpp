/*
 * Carries one crown race from the drawing of its field to the trophy and the end popup. Points
 * arrive through a delegate on the definition's objective, rivals move on during updates, and both
 * change the progress archive, which the ranks, popups, notifications and analytics read.
 * Finishing has a fixed order: the objective is detached, the rivals get a last update and the
 * field is sorted, and only then do the completed archive, the reward and the results popup have
 * final ranks to use.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventInstance.h"

#include <algorithm>

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionCompletedArchive.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEndPopups.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionManager.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenController.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionStartPopup.h"
#include "content/localization/KVTLocalization.h"
#include "content/localization/LocString.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "meta/achievements/TBXObjective.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"
#include "meta/rewards/TBXUnlockableRewardsManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using Config = TBXDynamicEventCollectionConfiguration;
using KVT::Common::KVTLogger;
using KVT::System::DateTime;

TBXPodiumCompetitionEventInstance::TBXPodiumCompetitionEventInstance(
    TBXPodiumCompetitionManager* manager, TBXPodiumCompetitionEventDefinition* definition,
    TBXPodiumCompetitionScheduleDefinition* schedule)
    : TBXDynamicEventInstanceBase(manager, definition, schedule) {
    // The archive gets a pointer back to this race and one into the manager's game access, neither
    // of them owned. Without a manager the access stays null, so readers have to check it.
    auto& archive = progressArchive();
    archive.Init(this);
    archive.access = manager ? &manager->gameAccess : nullptr;
}

TBXPodiumCompetitionEventInstance::~TBXPodiumCompetitionEventInstance() {
    // The definition shares ownership of the objective, which can therefore outlive this race. The
    // delegate bound to this object has to be gone before the object is.
    UnsubscribeObjective();
}

std::shared_ptr<TBXPodiumCompetitionEventInstance> TBXPodiumCompetitionEventInstance::Self() const {
    auto* owner = manager();
    if (!owner) return nullptr;
    // Looks for this object in the manager's two slots and returns the manager's own shared
    // pointer. Wrapping the raw pointer in a new one would create a second owner and a double
    // delete.
    for (const auto& race : {owner->activeEventOfKind(), owner->finishedEventOfKind()})
        if (race.get() == this) return race;
    return nullptr;
}

std::int32_t TBXPodiumCompetitionEventInstance::PlayerRank() const {
    const auto* human = progressArchive().GetHumanParticipant();
    // 0 lies below the first placement, so a race without a human participant never qualifies for
    // a trophy.
    return human ? human->rank : 0;
}

// ---------------------------------------------------------------------------------------
// Start, load and the field

void TBXPodiumCompetitionEventInstance::StartNewEvent(DateTime start, DateTime end, DateTime now) {
    TBXDynamicEventInstanceBase::StartNewEvent(start, end, now);
    // The field is drawn before the objective is attached, because AwardPointsForMetObjective
    // refuses points while there are no participants.
    progressArchive().GenerateParticipants(now, manager()->GetScoreRanges());
    LoadObjective();
}

void TBXPodiumCompetitionEventInstance::ResumeEvent() {
    // Only the objective is attached again; the field and the scores stay as they are in the
    // archive.
    LoadObjective();
}

void TBXPodiumCompetitionEventInstance::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXDynamicEventInstanceBase::LoadMyData(reader);
    auto& archive = progressArchive();
    // A complete field is kept as loaded. Otherwise a new one is drawn as of the scheduled start,
    // not the moment of loading, and the default score ranges stand in when there is no manager.
    if (archive.HasCompleteField()) return;
    KVTLogger::LogErrorFormatAsException("Regenerating participants, missing certain participants");
    archive.GenerateParticipants(archive.scheduledStartDate,
                                 manager() ? manager()->GetScoreRanges()
                                           : std::vector<TargetScoreRange>(defaultScoreRanges()));
}

void TBXPodiumCompetitionEventInstance::LoadObjective() {
    auto* goal = eventDefinition() ? eventDefinition()->GetObjective() : nullptr;
    if (!goal) return;
    // Detaching first leaves one subscription however often this runs. With two, a single
    // completed objective would award its points twice.
    UnsubscribeObjective();
    goal->Initialize();
    goal->awardPointsForMetObjective.Subscribe(KVT::Common::KVTDelegate<std::int32_t>(
        this, &TBXPodiumCompetitionEventInstance::AwardPointsForMetObjective));
    subscribed_ = true;
    // GetObjective hands out a raw pointer to this wrapper, so a pointer taken before another load
    // must not be used after it.
    objective_ = std::make_unique<TBXPodiumCompetitionObjective>(goal);
}

void TBXPodiumCompetitionEventInstance::UnsubscribeObjective() {
    if (!subscribed_) return;
    // The flag makes a second call do nothing, which matters because both WillFinishEvent and the
    // destructor come through here. The delegate below must name the same object and method as the
    // one subscribed in LoadObjective.
    subscribed_ = false;
    if (auto* goal = eventDefinition() ? eventDefinition()->GetObjective() : nullptr)
        goal->awardPointsForMetObjective.Unsubscribe(KVT::Common::KVTDelegate<std::int32_t>(
            this, &TBXPodiumCompetitionEventInstance::AwardPointsForMetObjective));
}

TBXIDynamicEventObjective* TBXPodiumCompetitionEventInstance::GetObjective() {
    return objective_.get();
}

void TBXPodiumCompetitionEventInstance::AwardPointsForMetObjective(std::int32_t points) {
    auto& archive = progressArchive();
    auto* human = archive.GetHumanParticipant();
    if (!human || archive.participants.empty()) {
        KVTLogger::LogErrorFormatAsException(
            "Trying to award points for an event that has not finished initializing.");
        return;
    }
    // Points count only for the race in the manager's active slot. A finished race that is still
    // held for its results is refused here, which keeps its final score fixed.
    if (!manager() || manager()->GetActiveEvent().get() != this) {
        KVTLogger::LogErrorFormatAsException("Trying to award points for a non active event.");
        return;
    }
    // The sum is formed in 64 bits so it cannot overflow before the clamp. 2147483640 plus 10
    // becomes 2147483647, and 5 plus -8 becomes 0.
    const std::int64_t sum = static_cast<std::int64_t>(archive.collectionAmount) + points;
    archive.collectionAmount =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
    // The participant keeps a score of its own beside the archive's total, so both are updated.
    // The sort comes last because it has to see the new score.
    human->AddCollectionAmount(points);
    archive.GetSortedParticipants(true);
}

// ---------------------------------------------------------------------------------------
// Rival updates

void TBXPodiumCompetitionEventInstance::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    TBXDynamicEventInstanceBase::DoUpdate(timeVals);
    // Returning before the timestamp is set means that a wait for the server clock does not use up
    // the minute.
    if (!Config::IsCurrentServerTimeTrusted()) return;
    const std::int64_t ticks = Config::CurrentServerTime().Ticks();
    // Both sides are in 100-ns ticks, whatever the field's name says. A call 59 seconds after the
    // last run gives 590000000, less than 600000000, and returns. The timestamp starts at 0, so
    // the first call that gets this far runs the rivals at once.
    if (ticks - lastBotRequestTimestamp < timeBetweenBotRequestCheckedMs) return;
    lastBotRequestTimestamp = ticks;
    RunBotUpdates();
}

void TBXPodiumCompetitionEventInstance::RunBotUpdates() {
    // Checked here as well because WillFinishEvent calls this directly, past the check and the
    // one-minute wait in DoUpdate.
    if (!Config::IsCurrentServerTimeTrusted()) return;
    auto& archive = progressArchive();
    const auto* human = archive.GetHumanParticipant();
    if (!human) return;
    const DateTime now = Config::CurrentServerTime();
    // The cast picks out the rivals and passes over the human. Every rival in a run gets the same
    // time, so the order in the list gives none of them a later clock.
    for (const auto& participant : archive.participants)
        if (auto* bot = dynamic_cast<TBXPodiumCompetitionParticipantBot*>(participant.get()))
            bot->AttemptToRunScoreUpdate(archive.scheduledStartDate, now, archive.scheduledEndDate,
                                         *human);
}

void TBXPodiumCompetitionEventInstance::WillFinishEvent() {
    // Detached first so that no points can arrive while the result is being settled. The rivals'
    // last update has to come before the sort, since PlayerRank is read afterwards for the
    // completed archive, the trophy and the popup.
    UnsubscribeObjective();
    RunBotUpdates();
    progressArchive().GetSortedParticipants(true);
}

std::shared_ptr<TBXDynamicEventCompletedArchiveBase>
TBXPodiumCompetitionEventInstance::GenerateCompletedArchive() {
    auto* history = manager() ? manager()->GetHistory() : nullptr;
    const auto& archive = progressArchive();
    // The history makes the record when there is a manager; otherwise a plain one is built here.
    // Both carry the scheduled end, not the time at which the race was actually closed.
    auto completed =
        history ? history->CreateCompletedArchive(archive.scheduledEndDate)
                : std::make_shared<TBXPodiumCompetitionCompletedArchive>(archive.scheduledEndDate);
    // The record is held by its base type, so the race's own values need the cast. A record of
    // another type is returned without them.
    if (auto* race = dynamic_cast<TBXPodiumCompetitionCompletedArchive*>(completed.get())) {
        race->engagedWithEvent = archive.hasViewedEventHub;
        race->finalPlacement = PlayerRank();
        race->collectionAmount = archive.collectionAmount;
    }
    return completed;
}

// ---------------------------------------------------------------------------------------
// Widget and popups

void TBXPodiumCompetitionEventInstance::OnFinishedWidgetClicked() {
    TBXDynamicEventInstanceBase::OnFinishedWidgetClicked();
    ShowEventScreen(ENTRY_PLAYFIELD_FINISHED, nullptr, nullptr, false);
}

bool TBXPodiumCompetitionEventInstance::ShouldSuppressWidget() const {
    return TBXDynamicEventInstanceBase::ShouldSuppressWidget() ||
           (manager() && manager()->ShouldCurrentStateSuppressAllFeatureUI());
}

void TBXPodiumCompetitionEventInstance::OnClickEventInfoButton() {
    // Uses the same path as the first showing, so the sound, the shown mark and the analytics
    // entry apply here too. With no callbacks given, the buttons run no further action.
    ShowEventStartScreen(true, false, nullptr, nullptr);
}

bool TBXPodiumCompetitionEventInstance::ShowEventStartScreen(bool, bool showTryLater,
                                                             std::function<void()> onLetsGo,
                                                             std::function<void()> onTryLater) {
    const auto* owner = manager();
    if (!owner) return false;
    // The sound's name is copied into the callback, which runs later and then needs nothing from
    // this call or the manager. An empty action is allowed and skipped.
    auto confirm = [sound = owner->GetAudioHooks().letsGoButtonPressed,
                    action = std::move(onLetsGo)] {
        TBXPodiumCompetitionAudioHooks::Play(sound);
        if (action) action();
    };
    auto tryLater = [action = std::move(onTryLater)] {
        if (action) action();
    };
    std::string popupName;
    if (!PresentStartPopup(showTryLater, std::move(confirm), std::move(tryLater), popupName))
        return false;
    // Reached only once the popup is up. After a failed attempt the shown mark is unchanged and
    // nothing is played or logged.
    TBXPodiumCompetitionAudioHooks::Play(owner->GetAudioHooks().eventStartingPopupShow);
    progressArchive().hasShownStartPopup = true;
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        KVT::Platform::AnalyticsParameters parameters{{"parameter_popup_name", popupName}};
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "PopupShown",
                            &parameters);
    }
    return true;
}

std::shared_ptr<Rewards::TBXAvatarTrophyReward>
TBXPodiumCompetitionEventInstance::GiveEventRewardIfQualified(DateTime finishTime) {
    const auto* definition = eventDefinition();
    const std::int32_t rank = PlayerRank();
    // Placements count from 1 and the list from 0. With three trophies, rank 3 takes index 2,
    // while rank 4 and the rank 0 of a missing player get nothing.
    if (!definition || rank < 1 ||
        rank > static_cast<std::int32_t>(definition->topXTrophies.size()))
        return nullptr;
    auto trophy = definition->topXTrophies[static_cast<std::size_t>(rank - 1)];
    if (!trophy) return nullptr;

    const DateTime expiry = GetRewardExpiry(finishTime);
    // A trophy the player does not get is no reward: the loss popup follows.
    auto* rewards = Rewards::TBXUnlockableRewardsManager::instance();
    if (!rewards) {
        KVTLogger::LogErrorFormatAsException("Game does not support unlockable rewards");
        return nullptr;
    }
    rewards->UnlockReward(*trophy, expiry);
    // Success is read back from the rewards manager, so a refused unlock is noticed here and not
    // reported as a win.
    if (!rewards->IsRewardUnlocked(*trophy)) {
        KVTLogger::LogErrorFormat("The crown race's trophy {0} could not be unlocked",
                                  trophy->rewardKey());
        return nullptr;
    }
    return trophy;
}

DateTime TBXPodiumCompetitionEventInstance::GetRewardExpiry(DateTime finishTime) const {
    const auto utc = [](DateTime date) {
        // The maximum date means "no limit" here. It is only relabelled as UTC, so no time zone
        // offset can move it.
        if (date == DateTime::MaxValue())
            return DateTime::SpecifyKind(date, KVT::System::DateTimeKind::Utc);
        return date.ToUniversalTime();
    };
    const auto* definition = eventDefinition();
    DateTime expiry =
        utc(finishTime.AddDays(definition ? definition->maxDaysToKeepAvatarTrophy : 0));
    if (auto* owner = manager()) {
        // Limits that do not apply stay at the maximum date and so cannot win the minimum below.
        // With a finish on 10 March and a life of 7 days, the trophy would last until 17 March; a
        // next race ending on 16 March cuts it to that day.
        DateTime otherRaceExpiry = DateTime::MaxValue();
        if (auto active = owner->GetActiveEvent(); active && active.get() != this)
            otherRaceExpiry = active->GetExpirationDate();
        DateTime nextEnd = owner->schedule().GetEndDateOfNextEvent(finishTime);
        if (!TBXDynamicEventProgressArchiveBase::IsSet(nextEnd)) nextEnd = DateTime::MaxValue();
        expiry = std::min({expiry, utc(otherRaceExpiry), utc(nextEnd)});
    }
    return DateTime::SpecifyKind(expiry, KVT::System::DateTimeKind::Utc);
}

void TBXPodiumCompetitionEventInstance::ShowEventResultsPopup(
    std::shared_ptr<Rewards::TBXAvatarTrophyReward> reward, std::function<void()> onClose) {
    const std::int32_t placement = PlayerRank();
    // The placement is captured once, so the closing sound matches the result that was shown. The
    // callback also holds this race by raw pointer, so the race must exist for as long as the
    // popup can be closed.
    auto button = [this, placement, onClose] {
        PlayEventEndCloseAudio(placement);
        if (onClose) onClose();
    };
    std::string popupName;
    // The caller's next step hangs on onClose, so it runs at once when no popup appears. No sound
    // is played and nothing is logged in that case.
    if (!PresentEndPopup(reward, placement, button, popupName)) {
        if (onClose) onClose();
        return;
    }
    if (const auto* owner = manager())
        TBXPodiumCompetitionAudioHooks::Play(
            owner->GetAudioHooks().GetResultsPopupShowAudioForRank(placement));
    LogCaptureTheCrownsEndPopupEvent(popupName);
}

void TBXPodiumCompetitionEventInstance::PlayEventEndCloseAudio(std::int32_t rank) const {
    if (const auto* owner = manager())
        TBXPodiumCompetitionAudioHooks::Play(
            owner->GetAudioHooks().GetResultsPopupCloseAudioForRank(rank));
}

bool TBXPodiumCompetitionEventInstance::PresentStartPopup(bool showTryLater,
                                                          std::function<void()> onLetsGo,
                                                          std::function<void()> onTryLater,
                                                          std::string& popupName) {
    auto* owner = manager();
    auto* ui = owner ? owner->uiManager : nullptr;
    auto* world = owner ? owner->GetViewsWorld() : nullptr;
    const auto* definition = eventDefinition();
    const auto self = Self();
    // The popup is given shared ownership through Self, so a race that has left both of the
    // manager's slots cannot show it.
    if (!ui || !world || !definition || !self) return false;
    auto* popup = KVT::UI::InstantiateMultiLayoutUI<TBXPodiumCompetitionStartController>(
        *ui, *world, definition->GetStartPopupControllerPrefab());
    if (!popup) return false;
    popup->uiManager = ui;
    // Filled before ShowView, so the popup has its race and its button actions by the time it
    // appears.
    popup->Populate(self, std::move(onLetsGo), showTryLater, std::move(onTryLater));
    popupName = popup->GetObject().Name();
    // Over the race screen the popup comes with the usual sound; during play
    // it comes silently (its own sound follows).
    const bool overRaceScreen = ui->IsViewTypeDisplayed<TBXPodiumCompetitionScreenController>();
    ui->ShowView(popup, nullptr, {}, true, overRaceScreen, false);
    return true;
}

namespace {
// The popup's object name, as the analytics log it.
template <typename Popup>
std::string PopupName(const Popup& popup) {
    return popup.GetObject().Name();
}
}  // namespace

bool TBXPodiumCompetitionEventInstance::PresentEndPopup(
    const std::shared_ptr<Rewards::TBXAvatarTrophyReward>& reward, std::int32_t placement,
    std::function<void()> onButton, std::string& popupName) {
    auto* owner = manager();
    auto* ui = owner ? owner->uiManager : nullptr;
    auto* world = owner ? owner->GetViewsWorld() : nullptr;
    const auto* definition = eventDefinition();
    if (!ui || !world || !definition) return false;
    // The button dismisses the popup without the default sound, then closes.
    const auto present = [&](auto* popup) {
        if (!popup) return false;
        popup->uiManager = ui;
        popupName = PopupName(*popup);
        return true;
    };
    // Builds the button's action for a given view. Everything is captured by value because it runs
    // after this method has returned; the view goes first, then the closing sound and onClose
    // follow through onButton.
    const auto closing = [ui, onButton](KVT::UI::KVTIPresentableUIView* view) {
        return [ui, view, onButton] {
            ui->DismissView(view, nullptr, {}, true, true, false);
            if (onButton) onButton();
        };
    };
    // The reward decides between the two popups, not the placement. A first place whose trophy
    // could not be unlocked gets the loss popup.
    if (reward) {
        auto* popup = KVT::UI::InstantiateMultiLayoutUI<TBXPodiumCompetitionEndWinController>(
            *ui, *world, definition->GetEndWonPopupControllerPrefab());
        if (!present(popup)) return false;
        popup->Init(*this, placement, reward->expirationTimeUTC(), closing(popup));
        ui->ShowView(popup, nullptr, {}, true, true, false);
        return true;
    }
    auto* popup = KVT::UI::InstantiateMultiLayoutUI<TBXPodiumCompetitionEndLossController>(
        *ui, *world, definition->GetEndLossPopupControllerPrefab());
    if (!present(popup)) return false;
    // The next start is looked up from this race's scheduled end, so it does not depend on when
    // the player gets to see the popup.
    popup->Init(*this, owner->GetStartDateOfNextEvent(progressArchive().scheduledEndDate),
                closing(popup));
    ui->ShowView(popup, nullptr, {}, true, true, false);
    return true;
}

// ---------------------------------------------------------------------------------------
// Notifications

DateTime TBXPodiumCompetitionEventInstance::SetDateTime(DateTime date, int hour) {
    // The kind is carried over, so a UTC date stays UTC. 14 May 17:45:30 with hour 10 becomes 14
    // May 10:00:00.
    return DateTime(date.Year(), date.Month(), date.Day(), hour, 0, 0, date.Kind());
}

void TBXPodiumCompetitionEventInstance::GetEventNotifications(
    std::vector<KVT::Common::KVTNotification>& list) {
    using KVT::Common::KVTRequestCodes;
    using KVT::Content::LocKey;
    const auto& archive = progressArchive();
    const DateTime now = Config::CurrentServerTime();
    const DateTime startAt = SetDateTime(archive.scheduledStartDate, NOTIFICATION_HOUR);
    const DateTime finalDayAt =
        SetDateTime(archive.scheduledEndDate.AddDays(-1), NOTIFICATION_HOUR);

    std::optional<DateTime> startNotification;
    // Compared with the notification hour, not the start itself. For a race starting at 08:00, a
    // call at 09:00 that day still announces this race at 10:00; a call at 11:00 looks for the
    // next one, and without a next date no start notice is added.
    if (now < startAt) {
        startNotification = startAt;
    } else if (auto* owner = manager()) {
        const DateTime next = owner->schedule().GetStartDateOfNextEvent(now);
        if (TBXDynamicEventProgressArchiveBase::IsSet(next))
            startNotification = SetDateTime(next, NOTIFICATION_HOUR);
    }
    // Null when the race was built without a manager. The final day's text then gets an empty
    // string in place of the emoji.
    const auto* access = archive.access;
    if (startNotification) {
        const std::string appTitle[] = {KVT::Content::KVTLocalization::Get(LocKey::Game::APPTITLE)};
        list.push_back(TBX::Notifications::TBXNotificationManager::GenerateNotification(
            static_cast<std::int32_t>(KVTRequestCodes::CaptureTheCrownsHasStarted),
            NOTIFICATION_STARTED_CODE, NOTIFICATION_CHANNEL, "",
            KVT::Content::LocString(LocKey::TBX::CTC_FIRST_DAY_NOTIFICATION_BODY).Get(appTitle), "",
            *startNotification, ""));
    }
    // The final day's reminder always goes to the notification service, which
    // schedules nothing for a time already past.
    const std::string emoji[] = {access && access->gameEmojiText ? access->gameEmojiText()
                                                                 : std::string()};
    list.push_back(TBX::Notifications::TBXNotificationManager::GenerateNotification(
        static_cast<std::int32_t>(KVTRequestCodes::CaptureTheCrownsFinalDay),
        NOTIFICATION_FINAL_DAY_CODE, NOTIFICATION_CHANNEL, "",
        KVT::Content::LocString(LocKey::TBX::CTC_LAST_DAY_NOTIFICATION_BODY).Get(emoji), "",
        finalDayAt, ""));
}

// ---------------------------------------------------------------------------------------
// Analytics

void TBXPodiumCompetitionEventInstance::AddRoundEndAnalyticsParametersToDictionary(
    TBXAnalyticsParameters& dict) {
    TBXDynamicEventInstanceBase::AddRoundEndAnalyticsParametersToDictionary(dict);
    auto& archive = progressArchive();
    const auto* human = archive.GetHumanParticipant();
    if (!human) return;
    // An entry that is already in the dictionary keeps its value, since try_emplace does not
    // overwrite.
    dict.try_emplace("parameter_crown", std::to_string(human->lastCollectionIncrement));
    dict.try_emplace("parameter_crown_position", std::to_string(human->rank));
    dict.try_emplace("parameter_opponent_highest_crown_score",
                     std::to_string(archive.GetHighestBotScore()));
    dict.try_emplace("parameter_opponent_highest_crown_score_range",
                     std::to_string(archive.botRangeMaximum));
}

void TBXPodiumCompetitionEventInstance::LogCaptureTheCrownsEndPopupEvent(
    const std::string& popupName) const {
    auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
    if (!analytics) return;
    const auto& archive = progressArchive();
    KVT::Platform::AnalyticsParameters parameters{{"parameter_popup_name", popupName}};
    // Only the position depends on the human participant. The rivals' figures are logged without
    // one, unlike in the round-end parameters, where all four are left out.
    if (const auto* human = archive.GetHumanParticipant())
        parameters["parameter_crown_position"] = std::to_string(human->rank);
    parameters["parameter_opponent_highest_crown_score"] =
        std::to_string(archive.GetHighestBotScore());
    parameters["parameter_opponent_highest_crown_score_range"] =
        std::to_string(archive.botRangeMaximum);
    analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "PopupShown", &parameters);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
