#include "events/map/KVTEventsHubSagaMapNodeButtonBase.h"

#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"

namespace KVT::Events {

void KVTEventsHubSagaMapNodeButtonBase::PlayUnlockAnimation(float /*delay*/,
                                                            std::function<void()> done) {
    if (done) done();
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

void KVTEventsHubSagaMapNodeButtonBase::Play(const char* hook) const {
    if (host_.services) host_.services->Play(hook);
}

}  // namespace KVT::Events
