#include "meta/goals/KVTGoalCompletedSequence.h"

#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/goals/KVTGoalsManager.h"

namespace KVT::Goals {

bool KVTGoalCompletedSequence::DoesSequenceSupportSimpleGoalsAnimationSkip() const {
    return Common::KVTIGoalsManager::IsGoalsEnabled() &&
           manager_.SupportsSimpleGoalsAnimationSkip();
}

bool KVTGoalCompletedSequence::canBeSkipped() const {
    return DoesSequenceSupportSimpleGoalsAnimationSkip();
}

void KVTGoalCompletedSequence::StartSequence(std::function<void()> argOnComplete) {
    onComplete_ = std::move(argOnComplete);
    auto* ui = Common::KVTIUIManagerBase::instance();
    if (ui != nullptr) ui->HideProgressionView();
    auto done = [this] {
        if (onComplete_) std::exchange(onComplete_, nullptr)();
    };
    if (!manager_.showGoalsScreenForAward) {
        done();  // no goals screen: nothing to wait for
        return;
    }
    manager_.showGoalsScreenForAward(done, [] {
        // The player left the results to play a goal's game.
        if (auto* gm = Common::KVTGameManagerBase::instance()) {
            if (auto* logic = gm->gameLogicBase()) logic->ForceCancelWinningSequences(false);
        }
    });
    if (ui != nullptr && manager_.isTapToSkipEnabled && manager_.isTapToSkipEnabled()) {
        ui->SetTapToSkipVisibility(true, false, 0.0f);
    }
}

bool KVTGoalCompletedSequence::PerformTapToSkip() {
    if (!manager_.skipGoalsScreenAwardSteps) return false;
    const bool skipped = manager_.skipGoalsScreenAwardSteps();
    if (auto* ui = Common::KVTIUIManagerBase::instance()) ui->HideProgressionView();
    return skipped;
}

}  // namespace KVT::Goals
