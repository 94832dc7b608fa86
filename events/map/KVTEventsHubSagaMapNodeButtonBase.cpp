/*
 * Gives node buttons their shared default behaviour: scale, marker transform, click cancelling,
 * level number, delays and the lock opening. Scale and marker place come from the world button's
 * object when one is attached, and the scale otherwise from a plain stored value. OpenLock ties
 * several of these together: it starts the clip and a sound hook, waits through AfterDelay, then
 * poses the lock open and reports back.
 */
#include "events/map/KVTEventsHubSagaMapNodeButtonBase.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "events/map/KVTEventsHubSagaMapButtonParts.h"
#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "game/base/KVTWorldSpaceButton2D.h"

namespace KVT::Events {

// The base has no animation, so the delay is ignored and done runs before this returns.
void KVTEventsHubSagaMapNodeButtonBase::PlayUnlockAnimation(float /*delay*/,
                                                            std::function<void()> done) {
    if (done) done();
}

Engine::Transform* KVTEventsHubSagaMapNodeButtonBase::GetNodeButtonScaleTweenTransform() const {
    auto* own = worldButton.Get();
    return own ? &own->GetObject().GetTransform() : nullptr;
}

KVTSagaMapTransform KVTEventsHubSagaMapNodeButtonBase::GetMarkerPosition() const {
    auto* own = worldButton.Get();
    return own ? KVTSagaMapTransform(&own->GetObject()) : KVTSagaMapTransform();
}

// The stored scale takes x alone, so callers are expected to pass the same value on all axes. It
// is kept even without a world button, for GetButtonLocalScale to return.
void KVTEventsHubSagaMapNodeButtonBase::SetNodeButtonLocalScale(Engine::Vector3 s) {
    scale = s.x;
    if (auto* t = GetNodeButtonScaleTweenTransform()) t->SetLocalScale(s);
}

// Reads the transform when there is one, so a scale-up that starts midway through another begins
// from the size on screen and not from the stored value.
Engine::Vector3 KVTEventsHubSagaMapNodeButtonBase::GetButtonLocalScale() const {
    auto* own = worldButton.Get();
    return own ? own->GetObject().GetTransform().LocalScale()
               : Engine::Vector3{scale, scale, scale};
}

void KVTEventsHubSagaMapNodeButtonBase::CancelButtonClick() {
    // The flag covers clicks that come through the node's Click, and the call below covers those
    // of the world button.
    clickCancelled = true;
    if (auto* b = worldButton.Get()) b->CancelButtonClick();
}

// The text is rebuilt only for a new number. The number is stored first, so UpdateLevelNumberText
// already sees it as the displayed one.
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

// The lock and the animation handle are captured by reference until the wait ends, so both must
// live that long, as must the button; the clip is shared and kept alive by the callback. done is
// called even if the level changed in between.
void KVTEventsHubSagaMapNodeButtonBase::OpenLock(
    KVTSagaMapClipTween& lock,
    const Engine::Handle<Engine::Anim::ClipAnimationComponent>& animation,
    const std::shared_ptr<const Engine::Anim::AnimationClip>& clip, float delay,
    std::function<void()> done) {
    // The lock animation's default clip plays; the button's own opening
    // clip stands in for a component without one.
    const auto playing = SagaMap::PlayLockOpening(lock, animation, clip);
    const bool challenge = services() && services()->Ask(services()->holidayChallengeLevelReached);
    Play(challenge ? "challengeLevelUnlockOpen" : "sagaMapUnlockOpen");
    // With no clip playing only the delay remains. A clip of 0.5 seconds and a delay of 0.25 give
    // a wait of 0.75.
    const float length = playing ? playing->Length() : 0.0f;
    // A button given another level meanwhile keeps that level's look.
    AfterDelay(length + delay, [this, &lock, &animation, clip = playing,
                                level = displayedLevelNumber, done = std::move(done)] {
        if (displayedLevelNumber == level) PoseLock(lock, animation, clip, true);
        if (done) done();
    });
}

void KVTEventsHubSagaMapNodeButtonBase::PoseLock(
    KVTSagaMapClipTween& lock,
    const Engine::Handle<Engine::Anim::ClipAnimationComponent>& animation,
    const std::shared_ptr<const Engine::Anim::AnimationClip>& clip, bool open) {
    SagaMap::PoseLock(lock, animation, clip, open);
}

// Without services the hook is silently skipped.
void KVTEventsHubSagaMapNodeButtonBase::Play(const char* hook) const {
    if (host_.services) host_.services->Play(hook);
}

}  // namespace KVT::Events
