/*
 * Stands in for travel events on top of the shared event recorder, answering from fields the test
 * sets and counting saga map calls.
 */
#pragma once
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

class RecordingTravelEventsManager : public RecordingEventManager<Common::KVTITravelEventsManager> {
public:
    std::int32_t GetNumDealsCompleted() const override { return numDealsCompleted; }
    void DismissSagaMap() override { ++sagaMapDismissals; }
    void HandleSagaMapScreenSizeChanged() override { ++sagaMapResizes; }
    Common::KVTPlayerData GetRewardedVideoAnalyticsData() const override {
        return rewardedVideoData;
    }
    Common::KVTPlayerData rewardedVideoData;
    int sagaMapResizes = 0;
    // Set by the test; nothing here raises it when a deal is completed.
    std::int32_t numDealsCompleted = 0;
    int sagaMapDismissals = 0;
};

}  // namespace KVT::Testing
