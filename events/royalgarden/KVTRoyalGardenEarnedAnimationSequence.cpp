/*
 * Opens the cans-earned screen through the events manager's services and reports completion once
 * the player collects, or at once if the screen cannot be shown.
 */
#include "events/royalgarden/KVTRoyalGardenEarnedAnimationSequence.h"

#include "events/royalgarden/KVTRoyalGardenEventsManager.h"

namespace KVT::Events::RoyalGarden {

void KVTRoyalGardenEarnedAnimationSequence::StartSequence(std::function<void()> argOnComplete) {
    onSequenceComplete = std::move(argOnComplete);
    auto* m = KVTRoyalGardenEventsManager::instance();
    // Completing here keeps the surrounding sequence from waiting for a collect that can never
    // come.
    if (!m || !m->activeEvent() || !m->gardenServices.showCansEarnedScreen) {
        OnAnimationComplete();
        return;
    }
    // The callback captures this object, which must outlive the screen.
    m->gardenServices.showCansEarnedScreen([this] { HandleCollectPressed(); }, nullptr);
}

void KVTRoyalGardenEarnedAnimationSequence::HandleCollectPressed() {
    if (auto* m = KVTRoyalGardenEventsManager::instance())
        KVTRoyalGardenServices::Run(m->gardenServices.dismissCansEarnedScreen);
    OnAnimationComplete();
}

void KVTRoyalGardenEarnedAnimationSequence::OnAnimationComplete() {
    // The callback is moved out and cleared before it runs, so a second collect does nothing and
    // the callback may safely start this sequence again.
    auto done = std::move(onSequenceComplete);
    onSequenceComplete = nullptr;
    if (done) done();
}

}  // namespace KVT::Events::RoyalGarden
