/*
 * Passes game events on to a goal held by a plain pointer that this class does not own, so the
 * goal must outlive it. Without a goal, events are dropped. Events that carry the game logic hand
 * the goal a temporary view of it instead.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionObjective.h"

#include <memory>

#include "game/base/logic/KVTGameLogic.h"
#include "meta/achievements/TBXObjective.h"
#include "meta/goals/KVTGameLogicGoalView.h"

namespace TBX::DynamicEvent::PodiumCompetition {

namespace {

// The goals' view of the logic, when it is a card-game logic.
std::unique_ptr<KVT::Goals::KVTGameLogicGoalView> ViewOf(KVT::Common::KVTIGameLogicBase* logic) {
    // A null logic, or one of another type, gives a null view; the event is still passed on, so
    // the goal then receives null.
    auto* gameLogic = dynamic_cast<KVT::Common::KVTGameLogic*>(logic);
    return gameLogic ? std::make_unique<KVT::Goals::KVTGameLogicGoalView>(*gameLogic) : nullptr;
}

}  // namespace

bool TBXPodiumCompetitionObjective::onlyEvaluatePostMovePerformed() const {
    return objective_ && objective_->onlyEvaluatePostMovePerformed;
}

void TBXPodiumCompetitionObjective::ProcessGameDealt() {
    if (objective_) objective_->ProcessGameDealt();
}

void TBXPodiumCompetitionObjective::ProcessGameWon(KVT::Common::KVTIGameLogicBase* logic) {
    if (!objective_) return;
    // The local owns the view only until the goal returns, so the goal must not keep the pointer.
    const auto view = ViewOf(logic);
    objective_->ProcessGameWon(view.get());
}

void TBXPodiumCompetitionObjective::ProcessGameLost(KVT::Common::KVTIGameLogicBase* logic,
                                                    bool replaying) {
    if (!objective_) return;
    const auto view = ViewOf(logic);
    objective_->ProcessGameLost(view.get(), replaying);
}

void TBXPodiumCompetitionObjective::ProcessCurrentGameState(KVT::Common::KVTIGameLogicBase* logic,
                                                            bool outside) {
    if (!objective_) return;
    const auto view = ViewOf(logic);
    objective_->ProcessCurrentGameState(view.get(), outside);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
