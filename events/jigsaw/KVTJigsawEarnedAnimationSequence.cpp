/*
 * Opens the popup when the step starts, then waits for its collect callback or the timeout counted
 * in DoUpdate. Both lead through HandleCollectPressed to Complete, guarded by running_.
 */
#include "events/jigsaw/KVTJigsawEarnedAnimationSequence.h"

#include "events/jigsaw/KVTJigsawEventsManager.h"

namespace KVT::Events::Jigsaw {

KVTJigsawEarnedAnimationSequence::KVTJigsawEarnedAnimationSequence()
    : KVTTimedSequence(Common::KVTWinningSequenceKind::JigsawEarned,
                       std::numeric_limits<float>::max(), false, false) {}

void KVTJigsawEarnedAnimationSequence::StartSequence(std::function<void()> onComplete) {
    onSequenceComplete = std::move(onComplete);
    // Must be set before the popup opens: HandleCollectPressed ignores calls while this is false,
    // so a collection reported at once would be lost.
    running_ = true;
    elapsed_ = 0.0f;
    auto* m = KVTJigsawEventsManager::instance();
    if (!m || !m->activeEvent() || !m->jigsawServices.showPieceEarnedPopup) {
        Complete();
        return;
    }
    m->jigsawServices.showPieceEarnedPopup([this] { HandleCollectPressed(); });
}

void KVTJigsawEarnedAnimationSequence::DoUpdate(Common::KVTTimeVals timeVals) {
    if (!running_) return;
    elapsed_ += timeVals.deltaRealTime();
    if (elapsed_ >= TIMEOUT_SECONDS) HandleCollectPressed();
}

void KVTJigsawEarnedAnimationSequence::HandleCollectPressed() {
    if (!running_) return;
    if (auto* m = KVTJigsawEventsManager::instance())
        KVTJigsawServices::Run(m->jigsawServices.dismissPieceEarnedPopup);
    Complete();
}

void KVTJigsawEarnedAnimationSequence::Complete() {
    running_ = false;
    completed_ = true;
    // Moving the callback out first lets it start the sequence again without its new callback
    // being cleared here.
    auto done = std::move(onSequenceComplete);
    onSequenceComplete = nullptr;
    if (done) done();
}

}  // namespace KVT::Events::Jigsaw
