/*
 * Stands in for souvenir events on top of the shared event recorder. Attaching tokens is counted
 * without touching a card, while drags and token removal leave no trace.
 */
#pragma once
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

class RecordingTravelSouvenirEventsManager
    : public RecordingEventManager<Common::KVTITravelSouvenirEventsManager> {
public:
    void OnCardsDragStarted(Common::KVTTouchCardGroup&) override {}
    void RemoveAllTokens(bool) override {}
    void AttachTokensToCards() override { ++tokensAttached; }
    void DismissSagaMap() override { ++sagaMapDismissals; }
    void HandleSagaMapScreenSizeChanged() override { ++sagaMapResizes; }
    int sagaMapResizes = 0;
    bool IsTransitionPlaying() const override { return transitionPlaying; }
    Common::KVTPlayerData GetRewardedVideoAnalyticsData() const override {
        return rewardedVideoData;
    }
    Common::KVTPlayerData rewardedVideoData;
    // Counts calls, not tokens, and RemoveAllTokens does not lower it.
    std::int32_t tokensAttached = 0;
    int sagaMapDismissals = 0;
    // Stays as the test sets it; no call here starts or ends a transition.
    bool transitionPlaying = false;
};

}  // namespace KVT::Testing
