#pragma once
// The generic event instance every kind derives from: times, progress,
// attempt and prompt flags, the reward status, and the display hooks the hub
// and its screens read. The kind supplies its number of levels and the
// factory of its reward status.
//
// Time states read the app clock at each call and are strict: at the very
// tick of the start or of the end no state holds.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

#include "events/framework/KVTEventInstanceSupport.h"
#include "events/framework/KVTEventRewards.h"
#include "events/framework/KVTIEventAssets.h"
#include "events/framework/KVTIEventDefinition.h"
#include "events/framework/KVTIEventInstance.h"
#include "events/framework/KVTIEventRewardsStatus.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::Events {

template <typename TEventDefinition, typename TEventRewards, typename TEventRewardsStatus>
class KVTEventInstance : public KVTIEventInstance {
public:
    using DefinitionLookup = std::function<std::shared_ptr<TEventDefinition>(std::int32_t)>;

    static constexpr const char* EVENT_DEFINITION_KEY = "EventDefinition";
    static constexpr const char* START_TIME_KEY = "StartTime";
    static constexpr const char* END_TIME_KEY = "EndTime";
    static constexpr const char* EVENT_PROGRESS_KEY = "EventProgress";
    static constexpr const char* HAS_EVENT_BEEN_ATTEMPTED_KEY = "HasEventBeenAttempted";
    static constexpr const char* REWARD_STATUS_PREFIX = "Reward_";

    // An instance for loading: it finds its definition by id when it loads.
    explicit KVTEventInstance(DefinitionLookup lookup)
        : GetEventDefinitionByID(std::move(lookup)) {}

    // --- Definition, status and art
    std::int32_t eventDefinitionId() const final { return eventDefinitionId_; }
    const KVTIEventDefinition* GetDefinition() const final { return eventDefinition_.get(); }
    KVTIEventRewardsStatus* GetRewardsStatus() const final { return rewardsStatus_.get(); }
    const std::shared_ptr<TEventDefinition>& eventDefinition() const { return eventDefinition_; }
    const std::shared_ptr<TEventRewardsStatus>& rewardsStatus() const { return rewardsStatus_; }
    // The definition's rewards as the kind's type; none without rewards. A
    // rewards object of another type is a programming error (std::bad_cast).
    const TEventRewards* rewards() const {
        const KVTEventRewards* r = eventDefinition_ ? eventDefinition_->rewards() : nullptr;
        if (!r) return nullptr;
        return &dynamic_cast<const TEventRewards&>(*r);
    }

    std::string GetEventHubIcon() const override {
        const auto* a = Assets();
        if (!a) return {};
        return IsEventCompleted() && ShouldShowCompletedIconInEventsHub()
                   ? a->eventHubIconCompleted()
                   : a->eventHubIcon();
    }
    std::string GetEventHubIconShadow() const override {
        return Assets() ? Assets()->eventHubIconShadow() : std::string();
    }
    std::string GetEventHubIconLockedOverlay() const override {
        return Assets() ? Assets()->eventHubLockedOverlay() : std::string();
    }
    std::string GetEventHubBackground() const override {
        return Assets() ? Assets()->eventHubBackground() : std::string();
    }
    std::string GetPlayfieldButtonIcon() const override {
        return Assets() ? Assets()->playfieldButtonIcon() : std::string();
    }
    std::string GetEventPromptIcon() const override {
        return Assets() ? Assets()->eventPromptIcon() : std::string();
    }
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override {
        if (!eventDefinition_) return std::nullopt;
        return eventDefinition_->GetEventHubTheme();
    }
    std::string GetEventHubBarIcon(std::int32_t argIndex) const override {
        return Assets() ? Assets()->GetEventHubBarIcon(argIndex) : std::string();
    }
    bool ShouldShowCompletedIconInEventsHub() const override { return false; }
    bool ShouldShowProgressBarInEventsHub() const override { return true; }
    bool ShouldShowIconProgressBarInEventsHub() const override { return false; }
    std::int32_t GetMaxNumberOfIconsToDisplayInEventsHub() const override { return 0; }
    std::string GetEventCardButtonText() const override {
        return EventInstanceSupport::CardButtonText(*this, HasEventBeenAttempted());
    }
    bool IsEventCardInteractable() const override {
        return IsEventInProgress() && !IsEventCompleted();
    }

    // --- Times
    void SetEventStartTime(System::DateTime argStartTime) final { startTime = argStartTime; }
    System::DateTime GetEventStartTime() const final { return startTime; }
    void SetEventEndTime(System::DateTime argEndTime) final { endTime = argEndTime; }
    System::DateTime GetEventEndTime() const final { return endTime; }
    System::TimeSpan GetEventDuration() const final { return endTime - startTime; }
    System::TimeSpan GetTimeUntilEventStarts() const final {
        return startTime - Common::KVTDateTime::Now();
    }
    System::TimeSpan GetTimeRemainingInEvent() const final {
        return endTime - Common::KVTDateTime::Now();
    }
    bool IsEventUpcoming() const final { return Common::KVTDateTime::Now() < startTime; }
    bool IsEventInProgress() const final {
        return Common::KVTDateTime::Now() > startTime && Common::KVTDateTime::Now() < endTime;
    }
    bool IsEventExpired() const final { return Common::KVTDateTime::Now() > endTime; }

    // --- Flags
    void MarkHasShownSignOfDisengagement() final { hasUserShownSignOfDisengagement = true; }
    bool HasUserShownSignOfDisengagement() const final { return hasUserShownSignOfDisengagement; }
    bool HasSeenEventStartedPopup() const override { return hasSeenEventStartedPopup; }
    bool HasSeenEventEndedPopup() const final { return hasSeenEventEndedPopup; }
    bool HasEventBeenAttempted() const override { return hasEventBeenAttempted; }
    void MarkEventAttempted() override {
        hasEventBeenAttempted = true;
        EventInstanceSupport::ReportAttemptToHub();
    }
    void ResetEventEndedPopupSeenFlag() { hasSeenEventEndedPopup = false; }
    void ResetEventAttemptedFlag() { hasEventBeenAttempted = false; }

    // --- Progress
    bool IsEventCompleted() const override { return eventProgress >= GetNumberOfLevelsInEvent(); }
    bool HasMadeProgressInEvent() const override { return eventProgress > 0; }
    std::int32_t GetEventProgress() const override { return eventProgress; }
    // The share of levels completed, within 0 and 1. An event without levels
    // counts 1 when completed and 0 otherwise (there is nothing to divide).
    float GetEventProgressPercentage() const override {
        const std::int32_t levels = GetNumberOfLevelsInEvent();
        if (levels <= 0) return IsEventCompleted() ? 1.0f : 0.0f;
        const float p = static_cast<float>(eventProgress) / static_cast<float>(levels);
        return p < 0 ? 0.0f : std::min(p, 1.0f);
    }
    bool IncrementEventProgress() override {
        if (IsEventCompleted()) return false;
        SetEventProgress(eventProgress + 1);
        return true;
    }
    void SetEventProgress(std::int32_t argProgress) override {
        const std::int32_t n = GetNumberOfLevelsInEvent();
        eventProgress = argProgress < 0 ? 0 : (argProgress > n ? n : argProgress);
    }
    virtual void ResetEventProgress() {
        SetEventProgress(0);
        hasEventBeenAttempted = false;
        rewardsStatus_ = std::shared_ptr<TEventRewardsStatus>(CreateRewardsStatus());
        hasSeenEventStartedPopup = false;
        hasSeenEventEndedPopup = false;
        hasUserShownSignOfDisengagement = false;
    }

    // --- The in-game button and the hub card
    bool ShouldShowPlayfieldButtonDuringSuppression() const override { return false; }
    bool ShouldShowPlayfieldButtonDuringFTUE() const override { return false; }
    bool ShouldShowPlayfieldButtonForWinSequence() const override { return false; }
    std::int32_t GetPlayfieldButtonBadgeNumber() const override { return 0; }
    std::int32_t GetEventHubBadgeNumber() const override { return 0; }

    // Has a definition and both times.
    virtual bool IsValid() const {
        return eventDefinition_ != nullptr && startTime.Ticks() != 0 && endTime.Ticks() != 0;
    }

    // The five base keys, then the reward status under "Reward_". The id
    // written is the instance's own, so an instance whose definition was not
    // found keeps its id through a save.
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        writer.SetDateTime(START_TIME_KEY, startTime);
        writer.SetDateTime(END_TIME_KEY, endTime);
        writer.SetInt(EVENT_PROGRESS_KEY, eventProgress);
        writer.SetInt(EVENT_DEFINITION_KEY, eventDefinitionId_);
        writer.SetBool(HAS_EVENT_BEEN_ATTEMPTED_KEY, hasEventBeenAttempted);
        if (rewardsStatus_) writer.SaveMyDataWithPrefix(*rewardsStatus_, REWARD_STATUS_PREFIX);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        startTime = reader.GetDateTime(START_TIME_KEY, System::DateTime());
        endTime = reader.GetDateTime(END_TIME_KEY, System::DateTime());
        eventProgress = reader.GetInt(EVENT_PROGRESS_KEY, 0);
        eventDefinitionId_ = reader.GetInt(EVENT_DEFINITION_KEY, 0);
        if (GetEventDefinitionByID) eventDefinition_ = GetEventDefinitionByID(eventDefinitionId_);
        hasEventBeenAttempted = reader.GetBool(HAS_EVENT_BEEN_ATTEMPTED_KEY, false);
        rewardsStatus_ = std::shared_ptr<TEventRewardsStatus>(CreateRewardsStatus());
        reader.LoadMyDataWithPrefix(*rewardsStatus_, REWARD_STATUS_PREFIX);
    }

protected:
    // An instance of the definition, with a new reward status of the kind.
    // The kind's factory must be used although the base is still being
    // built, so the kind calls InitWithDefinition from its own constructor.
    KVTEventInstance() = default;
    void InitWithDefinition(std::shared_ptr<TEventDefinition> argEventDefinition) {
        eventDefinition_ = std::move(argEventDefinition);
        eventDefinitionId_ = eventDefinition_ ? eventDefinition_->definitionId() : 0;
        rewardsStatus_ = std::shared_ptr<TEventRewardsStatus>(CreateRewardsStatus());
    }
    virtual std::unique_ptr<TEventRewardsStatus> CreateRewardsStatus() const = 0;

    System::DateTime startTime{};
    System::DateTime endTime{};
    std::int32_t eventProgress = 0;
    bool hasEventBeenAttempted = false;
    bool hasSeenEventStartedPopup = false;
    bool hasSeenEventEndedPopup = false;
    bool hasUserShownSignOfDisengagement = false;
    DefinitionLookup GetEventDefinitionByID;

private:
    const KVTIEventAssets* Assets() const {
        return eventDefinition_ ? eventDefinition_->assets() : nullptr;
    }

    std::int32_t eventDefinitionId_ = 0;
    std::shared_ptr<TEventDefinition> eventDefinition_;
    std::shared_ptr<TEventRewardsStatus> rewardsStatus_;
};

}  // namespace KVT::Events
