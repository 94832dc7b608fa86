/*
 * Shows the goals screen as one step of the winning sequences and reports back when that screen is
 * done. The goals manager supplies the screen through optional callbacks, so each is tested before
 * use, and without a screen the step completes at once. A tap to skip works on the screen's own
 * queue of steps: it cancels the running one, goes through the waiting ones and then brings the
 * screen to its finished look.
 */
#include "meta/goals/KVTGoalCompletedSequence.h"

#include <list>

#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/KVTIGoalsAwardScreen.h"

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
        // The callback is cleared before it runs, so a second call does nothing and the callback
        // may itself start this sequence again. The lambda holds this, so the sequence must live
        // until the screen has called it.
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
    // Reached only when a goals screen was requested; the early return above leaves tap-to-skip
    // untouched.
    if (ui != nullptr && manager_.isTapToSkipEnabled && manager_.isTapToSkipEnabled()) {
        ui->SetTapToSkipVisibility(true, false, 0.0f);
    }
}

bool KVTGoalCompletedSequence::PerformTapToSkip() {
    KVTIGoalsAwardScreen* screen =
        manager_.goalsAwardScreen ? manager_.goalsAwardScreen() : nullptr;
    if (!screen) return false;
    Common::KVTWinningSequenceQueue& queue = screen->GetWinningSequenceQueue();
    if (queue.Length() == 0) return false;
    // The running step goes; a flip of the cards is followed by the next step.
    const bool wasFlip = queue.currWinningSequence() != nullptr &&
                         queue.currWinningSequence() == screen->GetFlipAnimSequence();
    queue.CancelCurrentSequence(false);
    if (wasFlip) queue.PerformNextQueuedWinningSequence();
    // A level-up is shown, never skipped; every other step that may be
    // skipped is cancelled and leaves the queue.
    bool skipped = false;
    // A copy is walked because the loop starts and drops steps in the queue itself, which would
    // otherwise change the list under the iteration.
    const std::list<Common::KVTWinningSequenceQueue::StepPtr> waiting = queue.GetWinningSequences();
    for (const auto& step : waiting) {
        if (Common::SequenceKindOf(step.get()) == Common::KVTWinningSequenceKind::LevelUp) {
            queue.PerformNextQueuedWinningSequence();
        } else if (step->canBeSkipped()) {
            step->CancelSequence(false, true);
            queue.DropFirstWaiting();
            skipped = true;
        }
    }
    screen->OnSequencesComplete();
    screen->EnableGoalViews();
    screen->CancelProgressionAnimations();
    if (auto* ui = Common::KVTIUIManagerBase::instance()) ui->HideProgressionView();
    // True only if a waiting step was cancelled; ending just the running step gives false.
    return skipped;
}

}  // namespace KVT::Goals
