/*
 * Hands a piece award and the queue's completion callback to the puzzle view; when the lookup
 * finds no view, the callback is kept and DoUpdate runs it instead.
 */
#include "meta/puzzles/KVTPuzzlePieceAwardSequence.h"

#include <utility>

#include "meta/puzzles/KVTIPuzzleProgressView.h"

namespace KVT::Common {

KVTPuzzlePieceAwardSequence::KVTPuzzlePieceAwardSequence(KVTPuzzleUpdateResult result,
                                                         ViewLookup view)
    : KVTTimedSequence(KVTWinningSequenceKind::PuzzlePieceAward, 0.0f, false, false),
      puzzleUpdateResult(std::move(result)),
      view_(std::move(view)) {}

void KVTPuzzlePieceAwardSequence::StartSequence(std::function<void()> onComplete) {
    KVTIPuzzleProgressView* view = view_ ? view_() : nullptr;
    // Without a view there is nothing to show: the step ends at its first update.
    if (view == nullptr) {
        endWithoutView_ = std::move(onComplete);
        return;
    }
    view->StartPieceAwardAnimationSequence(puzzleUpdateResult, std::move(onComplete));
}

void KVTPuzzlePieceAwardSequence::DoUpdate(KVTTimeVals) {
    if (!endWithoutView_) return;
    // The member is emptied before the call, so the callback runs once even if it leads back into
    // this step. The explicit null is needed because a moved-from std::function has no specified
    // content.
    auto end = std::move(endWithoutView_);
    endWithoutView_ = nullptr;
    end();
}

// Asks the view each time, so the duration is zero whenever there is no view.
float KVTPuzzlePieceAwardSequence::GetDuration() const {
    const KVTIPuzzleProgressView* view = view_ ? view_() : nullptr;
    return view ? view->GetPuzzleAwardAnimationDuration() : 0.0f;
}

void KVTPuzzlePieceAwardSequence::AdvanceAnimation(bool isScreenSizeChange) {
    if (KVTIPuzzleProgressView* view = view_ ? view_() : nullptr)
        view->AdvanceAnimation(isScreenSizeChange);
}

}  // namespace KVT::Common
