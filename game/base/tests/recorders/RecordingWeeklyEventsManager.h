/*
 * Answers the weekly-events interface with fixed values or with public fields a test sets before
 * running the code under test. The definition getters return null, so that code takes its path for
 * a missing event. Two calls hand control back to the test or caller: OnAppResume runs a hook, and
 * the saga map transition runs its completion callback before it returns.
 * SetEndingSoonPopupHighPriority writes its argument to a field for the test to read afterwards.
 */
#pragma once
// A weekly-events manager for tests: no event, no badges and no saga map
// steps of its own; a marker walk completes at once.
#include <functional>
#include <string>

#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

// A definition with fixed pictures and place name.
struct FixedWeeklyEventDefinition : Common::KVTIWeeklyEventDefinition {
    // Not explicit and with defaults throughout, so a definition can be made from nothing, or
    // converted from a single std::string that becomes the badge path.
    FixedWeeklyEventDefinition(std::string badge = {}, std::string location = {},
                               std::string marker = {})
        : badgeTexturePath(std::move(badge)),
          locationName(std::move(location)),
          markerSpritePath(std::move(marker)) {}
    std::string GetEventLocationName() const override { return locationName; }
    std::string GetBadgeTexturePath() const override { return badgeTexturePath; }
    std::string GetMarkerSpritePath() const override { return markerSpritePath; }
    // Members are initialized in this order, which the constructor's list follows.
    std::string badgeTexturePath, locationName, markerSpritePath;
};

class RecordingWeeklyEventsManager : public RecordingEventManager<Common::KVTIWeeklyEventsManager> {
public:
    const Common::KVTIWeeklyEventDefinition* GetCurrentEventDefinition() const override {
        return nullptr;
    }
    const Common::KVTIWeeklyEventDefinition* GetCurrentOrComingSoonEventDefinition()
        const override {
        return nullptr;
    }
    bool WillNextDealEase() const override { return false; }
    // The hook is optional; calling an empty std::function would throw std::bad_function_call,
    // hence the check.
    void OnAppResume() override {
        if (onAppResume) onAppResume();
    }
    std::function<void()> onAppResume;
    std::int32_t GetCurrentWeekIndex() const override { return weekIndex; }
    std::string GetObjectiveText() const override { return {}; }
    std::string GetDealObjectiveSoftFailPopupBodyText() const override { return {}; }
    const Common::KVTIWeeklyEventDefinition* GetPreviousEventDefinition() const override {
        return nullptr;
    }
    bool ShouldWeeklyEventsBeDelayed() const override { return false; }
    void ForceDelayedStartHasPassed() override {}
    void PlayNextLevelOnSagaMap(bool) override {}
    int GetBadgeStatus(int) const override { return 0; }
    // The callback runs inside this call, so the caller's state must be ready for it beforehand.
    // An empty callback is accepted.
    void TransitionSagaMapFromLastLevelToCurrentLevel(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    // A constant path, so a test can compare it with what a popup was given.
    std::string GetBlockerImagePath() const override {
        return "Message Box Images/Img_Popup_Icon_MessageBox_level-blocked";
    }
    int GetNumBadgesEarned() const override { return 0; }
    void AttemptBadgeCollectionRestoreFromUrl(const std::string&, const std::string&) override {}
    int GetHighestUnlockedLevel() const override { return highestUnlockedLevel; }
    int GetDealsInCurrentEvent() const override { return dealsInCurrentEvent; }
    System::DateTime GetCurrentEventStartDate() const override { return currentEventStartDate; }
    Common::KVTISagaMapWorldSpace* GetSagaMapWorldSpaceController() const override {
        return sagaMapWorldSpaceController;
    }
    Common::KVTPlayerData GetRewardedVideoAnalyticsData() const override {
        return rewardedVideoData;
    }
    Common::KVTPlayerData rewardedVideoData;
    // Holds the last value passed; an earlier call with another value leaves no trace.
    void SetEndingSoonPopupHighPriority(bool highPriority) override {
        endingSoonPopupHighPriority = highPriority;
    }

    int highestUnlockedLevel = 0;
    int dealsInCurrentEvent = 0;
    bool endingSoonPopupHighPriority = false;
    std::int32_t weekIndex = 0;
    System::DateTime currentEventStartDate;
    // Borrowed: this class does not delete it, so the test keeps the object alive for as long as
    // the getter may be used.
    Common::KVTISagaMapWorldSpace* sagaMapWorldSpaceController = nullptr;
};

}  // namespace KVT::Testing
