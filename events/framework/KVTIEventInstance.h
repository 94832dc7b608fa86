/*
 * Declares the abstract contract through which an event occurrence is scheduled, shown and
 * progressed. The weekly manager base creates an instance, sets its start and end, then moves it
 * from the upcoming to the active to the expired list by asking its time tests. The completion,
 * attempt and popup answers decide whether the new-event prompt may appear.
 */
#pragma once
// One occurrence of a limited-time event as the hub, its screens, the prompts
// and the reward collection see it. Images are resource paths (empty: none).
#include <cstdint>
#include <optional>
#include <string>

#include "events/framework/KVTEventHubWidgetThemeDefinition.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events {

class KVTIEventDefinition;
class KVTIEventRewardsStatus;

class KVTIEventInstance : public Common::KVTISaveable {
public:
    // The weekly base treats two instances with the same id as the same week, which keeps it from
    // queuing or starting a week again.
    virtual std::int32_t eventDefinitionId() const = 0;
    virtual const KVTIEventDefinition* GetDefinition() const = 0;
    virtual KVTIEventRewardsStatus* GetRewardsStatus() const = 0;
    virtual std::string GetEventHubIcon() const = 0;
    virtual std::string GetEventHubIconShadow() const = 0;
    virtual std::string GetEventHubIconLockedOverlay() const = 0;
    virtual std::string GetEventHubBackground() const = 0;
    virtual std::string GetPlayfieldButtonIcon() const = 0;
    virtual std::string GetEventPromptIcon() const = 0;
    virtual std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const = 0;
    virtual std::string GetEventHubBarIcon(std::int32_t argIndex) const = 0;
    virtual bool ShouldShowCompletedIconInEventsHub() const = 0;
    virtual bool ShouldShowProgressBarInEventsHub() const = 0;
    virtual bool ShouldShowIconProgressBarInEventsHub() const = 0;
    virtual std::int32_t GetMaxNumberOfIconsToDisplayInEventsHub() const = 0;
    virtual std::string GetEventCardButtonText() const = 0;
    virtual bool IsEventCardInteractable() const = 0;
    // The weekly base sets both start and end right after creating an instance, before it enters a
    // list, because the list checks depend on the window.
    virtual void SetEventStartTime(System::DateTime argStartTime) = 0;
    virtual System::DateTime GetEventStartTime() const = 0;
    virtual void SetEventEndTime(System::DateTime argEndTime) = 0;
    virtual System::DateTime GetEventEndTime() const = 0;
    virtual System::TimeSpan GetEventDuration() const = 0;
    virtual System::TimeSpan GetTimeUntilEventStarts() const = 0;
    virtual System::TimeSpan GetTimeRemainingInEvent() const = 0;
    // Once this turns false, the weekly base drops the instance from its upcoming list.
    virtual bool IsEventUpcoming() const = 0;
    virtual bool IsEventInProgress() const = 0;
    // When this is true for the active event, the weekly base moves it to the expired list.
    virtual bool IsEventExpired() const = 0;
    virtual void MarkHasShownSignOfDisengagement() = 0;
    virtual bool HasUserShownSignOfDisengagement() const = 0;
    // The contract only reads this mark; the weekly base sets it on its concrete instance type
    // after showing the prompt.
    virtual bool HasSeenEventStartedPopup() const = 0;
    virtual bool HasSeenEventEndedPopup() const = 0;
    // A completed event no longer counts as in progress for the weekly manager, even if its time
    // window is still open.
    virtual bool IsEventCompleted() const = 0;
    virtual bool HasEventBeenAttempted() const = 0;
    virtual void MarkEventAttempted() = 0;
    virtual bool HasMadeProgressInEvent() const = 0;
    virtual std::int32_t GetEventProgress() const = 0;
    virtual float GetEventProgressPercentage() const = 0;
    virtual std::int32_t GetNumberOfLevelsInEvent() const = 0;
    virtual bool IncrementEventProgress() = 0;
    virtual void SetEventProgress(std::int32_t argProgress) = 0;
    virtual bool ShouldShowPlayfieldButtonDuringSuppression() const = 0;
    virtual bool ShouldShowPlayfieldButtonDuringFTUE() const = 0;
    virtual bool ShouldShowPlayfieldButtonForWinSequence() const = 0;
    virtual std::int32_t GetPlayfieldButtonBadgeNumber() const = 0;
    virtual std::int32_t GetEventHubBadgeNumber() const = 0;
};

}  // namespace KVT::Events
