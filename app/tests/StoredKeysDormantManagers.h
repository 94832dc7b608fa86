#pragma once
// The dormant managers' stand-ins the stored-key tests make where a manager
// is abstract.
#include <memory>

#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace AppTest {

// The brain-training manager with no mini-game of its own.
class StandInBrainTrainingManager final
    : public KVT::Events::BrainTraining::KVTBrainTrainingEventsManager {
public:
    KVT::MiniGames::KVTMiniGameBase* GetMiniGame() const override { return nullptr; }
};

// The card-game goals manager over an empty library, without the extra slot.
class StandInCardGameGoalsManager final : public TBX::Goals::TBXGoalsManager {
public:
    StandInCardGameGoalsManager()
        : TBXGoalsManager(std::make_shared<KVT::Goals::KVTGoalLibrary>(), false) {}
};

}  // namespace AppTest
