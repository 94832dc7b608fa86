#pragma once
// The community event's two blocks on the framework's results screen (this
// game shows its own results screens, so only a game that shows the
// framework's uses them): the header with the reward track, which catches
// up with the newest community value when the screen is shown, and the
// details with the time left and the helper ranking.
//
// Data fields: the block's layout fields; the header's "rewardView"
// (KVTCommunityEventRewardGroupView id); the details' "countdownLabel"
// (Label id) and "rankingView" (KVTCommunityEventRankingView id).
#include "competition/timedevents/KVTCommunityEventRewardTrack.h"
#include "competition/timedevents/KVTTimedEventCountdownTimer.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/results/KVTResultsModularContent.h"

namespace Engine {
class World;
}

namespace KVT::TimedEvents {

class KVTCommunityEventResultsScreenHeaderComponentView : public UI::KVTResultsModularContent {
public:
    static void DescribeFields(
        Engine::FieldTable<KVTCommunityEventResultsScreenHeaderComponentView>& t);

    // Stops the screen's puzzle-piece timer and builds the track.
    void Init(UI::KVTResultsController& controller) override;
    void ContainerWasShown(UI::KVTResultsController& controller) override;
    void ContainerWasDismissed(UI::KVTResultsController& controller) override;

    Engine::Handle<KVTCommunityEventRewardGroupView> rewardView;
};

class KVTCommunityEventResultsScreenDetailsComponentView : public UI::KVTResultsModularContent {
public:
    static void DescribeFields(
        Engine::FieldTable<KVTCommunityEventResultsScreenDetailsComponentView>& t);

    void Init(UI::KVTResultsController& controller) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override { countdownTimer.DoUpdate(timeVals); }

    KVTTimedEventCountdownTimer countdownTimer;
    Engine::Handle<Engine::UI::Label> countdownLabel;
    Engine::Handle<KVTCommunityEventRankingView> rankingView;
    KVTCommunityEventData* eventData = nullptr;
};

// Registers the two blocks' component types (and the popups' they use).
void RegisterCommunityEventResultsTypes(Engine::World& world);

}  // namespace KVT::TimedEvents
