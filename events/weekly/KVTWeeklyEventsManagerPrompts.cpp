// [SECTION] Badges, decorations, prompts, the in-game button, analytics and
// the deep link of the weekly events manager.
#include <algorithm>

#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDealBase.h"

namespace KVT::Events {

using Common::KVTLogger;
using System::DateTime;

// Walks the thresholds from last to first and returns the first one reached, which relies on them
// being in ascending order. With thresholds 5, 10 and 15 and 12 deals done, 15 is skipped and 10
// matches at index 1, giving badge 2. Below the first threshold the result is NONE.
KVTWeeklyEventBadgeStatus KVTWeeklyEventsManager::GetBadgeStatusForLevel(
    std::int32_t dealsComplete) const {
    for (std::size_t i = dealsToBadgeStatus.size(); i-- > 0;) {
        if (dealsToBadgeStatus[i] > dealsComplete) continue;
        const auto badge = static_cast<std::int32_t>(i + 1);
        if (badge <= WEEKLY_EVENT_BADGE_STATUS_MAX)
            return static_cast<KVTWeeklyEventBadgeStatus>(badge);
        // A badge number above the supported maximum is logged and the walk goes on to lower ones,
        // so the player still gets the highest supported badge.
        KVTLogger::LogErrorFormat("KVTWeeklyEventBadgeStatus does not support {0} badges", badge);
    }
    return KVTWeeklyEventBadgeStatus::NONE;
}

// Reads the archive, not dealsCompleted, so it reflects the last UpdateCurrWeekData. A week with
// no entry yet counts as NONE.
KVTWeeklyEventBadgeStatus KVTWeeklyEventsManager::GetCurrentBadgeStatus() const {
    const auto* week = archives.GetArchiveForWeek(currentEventStartDate());
    return week ? week->badgeEarnedStatus : KVTWeeklyEventBadgeStatus::NONE;
}

bool KVTWeeklyEventsManager::IsDecorationLevel(std::int32_t level) const {
    return std::find(dealsToDecorationNodeStatus.begin(), dealsToDecorationNodeStatus.end(),
                     level) != dealsToDecorationNodeStatus.end();
}

// The position of the level in the decoration list is also the index of its texture. The result is
// null if the level has no decoration or the event has no resources.
std::shared_ptr<Engine::Texture> KVTWeeklyEventsManager::GetDecorationTextureByLevel(
    std::int32_t level) const {
    auto definition = GetCurrentEventDefinition();
    std::shared_ptr<Engine::Texture> texture;
    for (std::size_t i = 0; i < dealsToDecorationNodeStatus.size(); ++i)
        if (dealsToDecorationNodeStatus[i] == level && definition && definition->eventResources)
            texture = definition->eventResources->GetRevealedDecorationByIndex(static_cast<int>(i));
    return texture;
}

// At most one prompt is shown per call: the ending soon popup is tried only when the new event
// prompt was not shown.
bool KVTWeeklyEventsManager::AttemptToShowStartupPrompt() {
    return AttemptToShowNewEventPrompt() || AttemptToShowWeeklyEventsEndingSoonPopup();
}

bool KVTWeeklyEventsManager::AttemptToShowNewEventPrompt() {
    if (ShouldWeeklyEventsBeDelayed() || !KVTEventManagerServices::Ask(services.eventsEnabled) ||
        !shouldShowNewEventPopupForCurrEvent)
        return false;
    auto definition = GetCurrentEventDefinition();
    if (!definition || !services.showNewEventPrompt) return false;
    services.showNewEventPrompt(*definition);
    // Cleared only once the prompt has gone out, so an attempt that failed for lack of a
    // definition or service can be repeated later. Dealing an event game clears it too.
    shouldShowNewEventPopupForCurrEvent = false;
    return true;
}

bool KVTWeeklyEventsManager::AttemptToShowWeeklyEventsEndingSoonPopup() {
    // The remaining time must be brought up to date first, since the threshold test below compares
    // against it.
    UpdateApproxSecondsToRefreshTime();
    // Unlike the new event prompt, this one can ignore the delay when endingSoonPopupHighPriority
    // is set.
    if (ShouldWeeklyEventsBeDelayed() && !endingSoonPopupHighPriority) return false;
    if (!KVTEventManagerServices::Ask(services.eventsEnabled) ||
        hasShownEndingSoonPopupForCurrentEvent)
        return false;
    // Being exactly at the threshold is still too early: with a limit of 3600 seconds, 3600 left
    // shows nothing and 3599 does.
    if (approxSecondsToRefreshTime >= GetEndingSoonPopupSecondsLeft()) return false;
    auto definition = GetCurrentEventDefinition();
    if (!definition || !services.showEndingSoonPrompt) return false;
    services.showEndingSoonPrompt(*definition);
    hasShownEndingSoonPopupForCurrentEvent = true;
    return true;
}

// Announces the event that has just ended, hence the previous definition. The delay is not
// consulted here, and the flag is cleared only after the prompt has been shown.
bool KVTWeeklyEventsManager::AttemptToShowEndEventPrompt() {
    if (!shouldShowEndEventPopupForCurrEvent ||
        !KVTEventManagerServices::Ask(services.eventsEnabled))
        return false;
    auto definition = GetPreviousEventDefinition();
    if (!definition || !services.showEndEventPrompt) return false;
    services.showEndEventPrompt(*definition);
    shouldShowEndEventPopupForCurrEvent = false;
    return true;
}

// A remote value of at least 1 overrides the configured one. The comparison uses whole seconds, so
// with 3600.5 configured and 3600 sent, the configured 3600.5 is kept with its fraction.
float KVTWeeklyEventsManager::GetEndingSoonPopupSecondsLeft() const {
    const auto configured = static_cast<std::int32_t>(endingSoonPopupSecondsLeft);
    if (firebaseEndingSoonPopupTimerSecondsLeft >= 1 &&
        firebaseEndingSoonPopupTimerSecondsLeft != configured)
        return static_cast<float>(firebaseEndingSoonPopupTimerSecondsLeft);
    return endingSoonPopupSecondsLeft;
}

// Every condition has to hold: the feature is available with levels left, events are enabled, the
// tray leaves room, the deal type permits it, no delay is active and the game HUD is wanted.
bool KVTWeeklyEventsManager::ShouldShowPlayfieldButton() const {
    if (!IsFeatureAvailable() || eventCompleted() ||
        !KVTEventManagerServices::Ask(services.eventsEnabled))
        return false;
    // The button shares the screen with the open cross-promotion tray only
    // where the layout allows it (landscape).
    const bool landscape = KVTEventManagerServices::Ask(services.isLandscape);
    if (KVTEventManagerServices::Ask(services.isCrossPromoTrayOpen) &&
        !ShouldShowPlayfieldButtonWithCrossPromo(landscape))
        return false;
    const Common::KVTDealBase* deal = services.CurrentDeal();
    // Having no current deal does not hide the button; only tutorial and multi deals do.
    const bool dealAllows = !deal || (deal->type != Common::KVTDealBase::Type::Tutorial &&
                                      deal->type != Common::KVTDealBase::Type::Multi);
    return dealAllows && !ShouldWeeklyEventsBeDelayed() &&
           KVTEventManagerServices::Ask(services.wantsGameHUD);
}

// The button follows the player's hand setting; the first argument is deliberately unnamed because
// it has no influence.
bool KVTWeeklyEventsManager::ShouldShowPlayfieldButtonOnRight(bool, bool rightHanded) const {
    return rightHanded;
}

// Adds the event's parameters to the shared analytics data. Without a current definition nothing
// is written, not even the totals.
void KVTWeeklyEventsManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    auto definition = GetCurrentEventDefinition();
    if (!definition) return;
    // Keeps a value that is already in the data, whereas the direct assignments below overwrite
    // it. Choose between the two with care when adding a parameter.
    auto setIfAbsent = [&](const std::string& key, Common::KVTPlayerDataValue value) {
        if (data.find(key) == data.end()) data[key] = std::move(value);
    };
    if (IsPlayingEvent()) {
        setIfAbsent("parameter_current_event", definition->GetEnglishEventLocationName() + "-" +
                                                   std::to_string(currentEventStartDate().Year()));
        setIfAbsent("parameter_current_event_type", std::string("objective event"));
        setIfAbsent("parameter_objective_event_deal_number", GetCurrDealObjectiveIndex() + 1);
        setIfAbsent("parameter_is_objective_event_tutorial_deal", isTutorialActive);
        setIfAbsent("parameter_rv_watched_current_session",
                    services.rewardedVideosWatchedThisSession
                        ? services.rewardedVideosWatchedThisSession()
                        : 0);
        const auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
        // Written even without a goal, so an empty string replaces any type left in the data from
        // before.
        data["parameter_deal_objective_type"] = goal ? goal->name : std::string();
        data["parameter_current_event_week"] =
            "Week " + std::to_string(GetWeekIndexForDate(sessionStartDate) + 1);
        data["parameter_deal_objective_details"] =
            goal ? goal->GetGoalDisplayDescription(true) : std::string();
        std::int32_t blockerLevel =
            sagaMapWorldSpaceController ? sagaMapWorldSpaceController->GetBlockerLevel() : -1;
        // Without a blocker, one is assumed just past the last level so the subtraction counts all
        // remaining levels. With 20 deals and level 5 unlocked, 21 - 5 = 16; a blocker at level 8
        // gives 8 - 5 = 3, namely levels 5, 6 and 7.
        if (blockerLevel < 0) blockerLevel = dealsInCurrentEvent + 1;
        data["parameter_objective_event_deals_available"] = blockerLevel - highestUnlockedLevel();
    }
    data["stat_totalobjectiveeventscompleted"] = archives.GetTotalNumCompletedEvents();
    data["stat_badges"] = archives.GetNumBadgesEarned();
    data["stat_totalobjectivedealscompleted"] = archives.GetNumDealsCompleted();
    data["parameter_objective_event_status"] =
        std::string(ObjectiveEventStatusName(GetCurrentEventStatus()));
    setIfAbsent("parameter_num_objectives_in_event", dealsInCurrentEvent);
    if (IsWeeklyEventDealInProgress())
        data["parameter_is_weekly_event_tutorial_deal"] = isTutorialActive;
    // Archives are looked up by start date, so going back 7 or 14 days from this event's start
    // finds the two previous weeks. A week without an entry reports "0".
    auto dealsOfWeekBefore = [&](int days) {
        const auto* week = archives.GetArchiveForWeek(currentEventStartDate().AddDays(-days));
        return std::to_string(week ? week->dealsCompleted : 0);
    };
    data["parameter_last_one_event_objs_completed"] = dealsOfWeekBefore(7);
    data["parameter_last_two_event_objs_completed"] = dealsOfWeekBefore(14);
}

// Builds a fresh set for the rewarded video events, independent of PopulatePlayerData and its rule
// of keeping existing values. It is empty when there is no current definition.
Common::KVTPlayerData KVTWeeklyEventsManager::GetWeeklyEventsRVTreasureData() const {
    Common::KVTPlayerData data;
    auto definition = GetCurrentEventDefinition();
    if (!definition) return data;
    data["parameter_current_event"] = definition->GetEnglishEventLocationName() + "-" +
                                      std::to_string(currentEventStartDate().Year());
    data["parameter_current_event_type"] = std::string("objective event");
    data["parameter_objective_event_deal_number"] = GetWeekIndexForDate(sessionStartDate) + 1;
    data["parameter_is_objective_event_tutorial_deal"] = isTutorialActive;
    return data;
}

// Opens the saga map from a deep link. Cancel drops the link when the feature is unavailable or
// the map is already showing, and any refusal from the view check is passed on unchanged.
KVTWeeklyEventsManager::LinkStatus KVTWeeklyEventsManager::AttemptHandleLink(
    Common::KVTLinkManager::PendingLink&, Common::KVTLinkManager::HandlingContext) {
    // The delayed start is cleared before any check, so even a link that ends in Cancel or Wait
    // has this effect.
    delayedStartDate = DateTime::MinValue();
    if (!IsFeatureAvailable() || KVTEventManagerServices::Ask(services.isSagaMapShowing))
        return LinkStatus::Cancel;
    const LinkStatus allowed = services.CanDeepLinkToView();
    if (allowed != LinkStatus::Handle) return allowed;
    const KVTEventsTopView top = services.TopmostView();
    // Only an empty screen or the play menu may give way to the map; anything else on top makes
    // the link wait. The play menu is then dismissed before the map is shown.
    if (top != KVTEventsTopView::None && top != KVTEventsTopView::PlayMenu) return LinkStatus::Wait;
    KVTWeeklyEventsServices::Call(services.dismissPlayMenu);
    KVTWeeklyEventsServices::Call(services.showSagaMap);
    return LinkStatus::Handle;
}

}  // namespace KVT::Events
