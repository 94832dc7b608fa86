/*
 * Implements the event-manager calls common to different interfaces, so a concrete recorder passes
 * its interface as Kind and adds only what is special to it. State is set through public fields,
 * and notifications end up in counters or in resets.
 */
#pragma once
// The recording part shared by the event managers of the tests.
#include <string>
#include <vector>

#include "game/base/tests/recorders/WithoutCloudData.h"

namespace KVT::Testing {

template <typename Kind>
class RecordingEventManager : public WithoutCloudData<Kind> {
public:
    bool IsFeatureEnabled() const override { return featureEnabled; }
    void PopulatePlayerData(Common::KVTPlayerData& data) const override {
        // Overwrites matching keys in data and keeps the others.
        for (const auto& [key, value] : playerData) data[key] = value;
    }
    Common::KVTPlayerData playerData;
    bool IsPlayingEventDeal() const override { return playingEventDeal; }
    void ShowSagaMap(bool, bool) override {}
    // One entry per reset, in order, so a test can tell replays of the same deal from new deals.
    void OnEventDealReset(bool isReplayingSameDeal) override {
        resets.push_back(isReplayingSameDeal);
    }
    void OnDealComplete() override { ++dealsCompleted; }
    void ReplayOrEaseDealObjective() override { ++replaysOrEases; }
    // The one call here that changes the deal state; IsPlayingEventDeal answers false until a test
    // sets the field again.
    void ClearCurrDeal() override { playingEventDeal = false; }
    bool ShouldPlayObjectiveIntroAnimation() const override { return playObjectiveIntro; }
    bool ShouldAutoCompleteForCurrDealObjective() const override { return true; }
    bool AttemptOverrideTapToMoveLogic(Common::KVTIGameLogicBase&,
                                       Common::KVTTouchCardGroup&) override {
        return false;
    }
    // Shares its flag with ShouldPlayObjectiveIntroAnimation, so the two cannot disagree.
    bool ShouldPrepareForObjectiveIntroAnimation() const override { return playObjectiveIntro; }
    bool HasActiveEvent() const override { return activeEvent; }
    bool IsEventCompleted() const override { return eventCompleted; }

    bool featureEnabled = true;
    bool activeEvent = true;
    bool eventCompleted = false;
    bool playingEventDeal = false;
    bool playObjectiveIntro = false;
    std::vector<bool> resets;
    std::int32_t replaysOrEases = 0;
    std::int32_t dealsCompleted = 0;
};

}  // namespace KVT::Testing
