#include "events/map/KVTEventsHubSagaMapNodeButtonBase.h"

#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "game/base/KVTWorldSpaceButton2D.h"

namespace KVT::Events {

void KVTEventsHubSagaMapNodeButtonBase::PlayUnlockAnimation(float /*delay*/,
                                                            std::function<void()> done) {
    if (done) done();
}

void KVTEventsHubSagaMapNodeButtonBase::CancelButtonClick() {
    clickCancelled = true;
    if (auto* b = worldButton.Get()) b->CancelButtonClick();
}

void KVTEventsHubSagaMapNodeButtonBase::TakeLevelNumber(std::int32_t levelNumber) {
    if (levelNumber == displayedLevelNumber) return;
    displayedLevelNumber = levelNumber;
    UpdateLevelNumberText(levelNumber);
}

void KVTEventsHubSagaMapNodeButtonBase::AfterDelay(float seconds,
                                                   std::function<void()> done) const {
    // Without the map's clock the wait is skipped rather than lost.
    if (host_.countdowns)
        host_.countdowns->Start(seconds, std::move(done));
    else if (done)
        done();
}

void KVTEventsHubSagaMapNodeButtonBase::OpenLock(float& clipTime, bool& clipPlaying,
                                                 float clipLength, float delay,
                                                 std::function<void()> done) {
    clipTime = 0.0f;
    clipPlaying = true;
    const bool challenge = services() && services()->Ask(services()->holidayChallengeLevelReached);
    Play(challenge ? "challengeLevelUnlockOpen" : "sagaMapUnlockOpen");
    AfterDelay(clipLength + delay, [&clipTime, &clipPlaying, clipLength, done = std::move(done)] {
        clipTime = clipLength;
        clipPlaying = false;
        if (done) done();
    });
}

void KVTEventsHubSagaMapNodeButtonBase::Play(const char* hook) const {
    if (host_.services) host_.services->Play(hook);
}

}  // namespace KVT::Events
