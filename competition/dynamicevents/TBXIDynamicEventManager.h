/*
 * Declares the calls that take one kind of event through its life: updating the states, activating
 * a new event, clearing a finished one and showing its screen. Next to these stand the questions
 * other features ask, about badges, notifications, history, schedule and analytics. The active and
 * the finished event are asked for separately, and the calls on state and schedule take the
 * current time from the caller.
 */
#pragma once
// One kind of dynamic event as the collection and the rest of the game see
// its manager. The manager base implements most of it; the kinds supply the
// rest.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXIDynamicEventInstance.h"
#include "content/localization/LocString.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTNotification.h"
#include "game/base/services/KVTPlayerData.h"

namespace TBX::DynamicEvent {

// Named only in declarations here, which works for incomplete types; code that calls
// GetUpcomingEvents or fills the statistics list needs the full structs.
struct ScheduledEventOccurrence;
struct TBXDynamicEventArchiveStatLine;
class TBXDynamicEventHistoricArchiveBase;

// The play-menu button of a kind, as the play menu's button value.
using TBXPlayMenuButton = std::int32_t;
// The leagues hub's animation conditions, by value.
using TBXLeaguesAnimationConditions = std::vector<std::int32_t>;
using TBXInstancePtr = std::shared_ptr<TBXIDynamicEventInstance>;

class TBXIDynamicEventManager : public virtual KVT::Common::KVTISaveable {
public:
    virtual bool IsUserEligibleToActivateANewEventOfType() const = 0;
    virtual bool AreEventsViewable() const = 0;
    virtual void ToggleEventsViewable() = 0;
    virtual void DoFirstUpdate() = 0;
    virtual void AttemptToAddAndUpdateAllEventStates(KVT::System::DateTime currentTime) = 0;
    virtual void AttemptToActivateNewEvent(KVT::System::DateTime currentTime,
                                           bool shouldTransferFinishedEventsInSameSchedule) = 0;
    virtual bool AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(
        std::function<void()> onContinueHubAnimations,
        const TBXLeaguesAnimationConditions& previousConditions, int currentActionDepth) = 0;
    virtual bool AttemptToDoDynamicEventActionsOnPlayerTurn() = 0;
    virtual bool HasSeenEventsAtLeastOnce() const = 0;
    virtual void DoUpdate(KVT::Common::KVTTimeVals timeVals) = 0;
    // A date does not show whether it can be relied on, so trust and connection are passed beside
    // it.
    virtual void AttemptToClearFinishedEvents(bool isFirstRun, KVT::System::DateTime currentTime,
                                              bool isTimeTrustedAndOnline) = 0;
    virtual void RemoveFinishedEvent() = 0;
    virtual bool HasEventHubEverBeenViewed() const = 0;
    // The podium card passes both callbacks empty, so an implementation has to test them first:
    // calling an empty std::function throws.
    virtual void ShowEventScreen(TBXDynamicEventDefinitionBase* definition, TBXInstancePtr instance,
                                 const std::string& argEntryLocation,
                                 std::function<void()> onComplete,
                                 std::function<void()> onEventAnimationsComplete,
                                 bool suppressSpecialTransitions) = 0;
    virtual void LogEventPageOpened(TBXIDynamicEventInstance* instance,
                                    const std::string& argEntryPoint,
                                    std::optional<TBXAnalyticsParameters> parameters) = 0;
    virtual bool IsResultsBannerAllowedToBeShown(
        const TBXIDynamicEventInstance* instance) const = 0;
    virtual bool SupportsHistory() const = 0;
    // Takes the caller's list, so that several kinds can add to one; clearing it would drop the
    // entries of the others.
    virtual void AddStatisticsEntriesIfAny(
        std::vector<TBXDynamicEventArchiveStatLine>& entries) = 0;
    virtual void AddEventNotifications(std::vector<KVT::Common::KVTNotification>& list) = 0;
    virtual bool ShouldBadgeToolbarPlayButton() const = 0;
    virtual void DidOpenPlayMenu() = 0;
    virtual bool ShouldBadgePlayMenuEntry() const = 0;
    virtual bool SupportsWidgets() const = 0;
    virtual std::string GetEventTypeId() const = 0;
    virtual KVT::Content::LocString GetEventScheduleTitle() const = 0;
    // Any number could be a button value, so a kind without a button answers with an empty
    // optional and not with a special number.
    virtual std::optional<TBXPlayMenuButton> GetEventPlayMenuButton() const = 0;
    virtual KVT::System::DateTime GetStartDateOfNextEvent(KVT::System::DateTime currentTime) = 0;
    virtual std::vector<ScheduledEventOccurrence> GetUpcomingEvents(
        KVT::System::DateTime currentTime) = 0;
    virtual TBXInstancePtr GetActiveEvent() const = 0;
    // The widget compares this pointer with its own event, so it has to be the very instance that
    // was handed out; an equal copy would not match.
    virtual TBXInstancePtr GetFinishedEvent() const = 0;
    virtual bool ReactivateEvent(const TBXInstancePtr& instance) = 0;
    // A plain pointer gives the caller no share in the history, unlike the event getters above.
    virtual TBXDynamicEventHistoricArchiveBase* GetHistory() const = 0;
    virtual void AddEventStatusForAnalytics(TBXAnalyticsParameters& parameters) const = 0;
    virtual std::string GetEntryPointParameterForAnalytics() const = 0;
    virtual std::vector<TBXDynamicEventDefinitionBase*> GetAllEventDefinitions() const = 0;
    virtual void PopulatePlayerData(KVT::Common::KVTPlayerData& data) = 0;
    virtual void LoadFirebaseRemoteCallback(bool isFirstRun) = 0;
};

}  // namespace TBX::DynamicEvent
