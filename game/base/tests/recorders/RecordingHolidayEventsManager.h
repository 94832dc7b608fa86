/*
 * Stands in for holiday events on top of the shared event recorder, answering from fields the test
 * sets and counting the popup and saga map calls. The fields are independent of one another, so a
 * test has to set up a consistent combination itself.
 */
#pragma once
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

class RecordingHolidayEventsManager
    : public RecordingEventManager<Common::KVTIHolidayEventsManager> {
public:
    void ShowEventFailedPopup() override { ++failedPopupsShown; }
    std::int32_t GetNumDealsCompleted() const override { return 0; }
    std::int32_t GetCurrentWeekIndex() const override { return weekIndex; }
    bool HasReplacedWeeklyEventsDealAfterMigration() const override {
        return hasReplacedWeeklyEventsDealAfterMigration;
    }
    // The flag stays set however often it is read and falls only here, so a test can tell whether
    // the game logic acknowledged the replaced deal.
    void ClearReplacedWeeklyEventsDealAfterMigration() override {
        hasReplacedWeeklyEventsDealAfterMigration = false;
    }
    void DismissSagaMap() override { ++sagaMapDismissals; }
    void HandleSagaMapScreenSizeChanged() override { ++sagaMapResizes; }
    // Returns a copy, so a caller may add to it without changing what the next call gets.
    Common::KVTPlayerData GetRewardedVideoAnalyticsData() const override {
        return rewardedVideoData;
    }
    Common::KVTPlayerData rewardedVideoData;
    bool IsHighestUnlockedLevelAChallengeLevel() const override { return challengeReached; }
    bool challengeReached = false;
    bool IsCurrentObjectiveAChallenge() const override { return challengeObjective; }
    bool challengeObjective = false;
    int sagaMapResizes = 0;
    std::int32_t failedPopupsShown = 0;
    int sagaMapDismissals = 0;
    std::int32_t weekIndex = 0;
    bool hasReplacedWeeklyEventsDealAfterMigration = false;
};

}  // namespace KVT::Testing
