/*
 * Switches a path segment between its locked and unlocked looks and animates the change frame by
 * frame. GetPathFillTween only prepares the fill; once its caller starts it, Update waits out the
 * delay, turns on the trail and the masks, and moves the trail by eased progress. At the end
 * HandleCleanupPathFillTween leaves the segment unlocked, and the completion runs last.
 */
#include "events/map/KVTEventsHubSagaMapPathSegment.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

void KVTEventsHubSagaMapPathSegment::SetLockedState(bool locked) {
    locked_ = locked;
    // With keepLockedPathEnabled set, an unlocked segment has both sprites active.
    lockedPathSprite.active = locked || keepLockedPathEnabled;
    unlockedPathSprite.active = !locked;
}

void KVTEventsHubSagaMapPathSegment::SetPathColors(Engine::Color base, Engine::Color filled) {
    lockedPathSprite.color = base;
    unlockedPathSprite.color = filled;
}

std::optional<Common::KVTBezierPath> KVTEventsHubSagaMapPathSegment::GetBezierPath() const {
    return splinePath.GetBezierSplinePath();
}

KVTEventsHubSagaMapPathSegment::FillTween& KVTEventsHubSagaMapPathSegment::GetPathFillTween(
    float duration, float delay, ::KVT::UI::KVTTweenerBase::TweenEasing easing,
    std::function<void()> onComplete) {
    // A fill made before is dropped without its onComplete being called. The returned reference is
    // to this same member, so one kept from an earlier call now refers to the new fill.
    fill_ = FillTween{};
    fill_.made_ = true;
    fill_.path_ = GetBezierPath();
    fill_.duration_ = std::max(duration, 0.0f);
    fill_.delay_ = std::max(delay, 0.0f);
    fill_.easing_ = easing;
    fill_.onComplete_ = std::move(onComplete);
    progress_ = 0.0f;
    return fill_;
}

void KVTEventsHubSagaMapPathSegment::HandleCleanupPathFillTween() {
    trailRenderer = Trail{};
    SetLockedState(false);
    lockedPathSprite.mask = unlockedPathSprite.mask = MaskInteraction::None;
}

void KVTEventsHubSagaMapPathSegment::Update(float seconds) {
    FillTween& f = fill_;
    if (!filling()) return;
    f.elapsed_ += seconds;
    if (f.elapsed_ < f.delay_) return;
    if (!f.begun_) {
        f.begun_ = true;
        trailRenderer.active = trailRenderer.emitting = true;
        trailRenderer.lifetime = f.duration_;
        if (f.path_) trailRenderer.position = f.path_->GetPointOnPath(0.0f);
        lockedPathSprite.mask =
            keepLockedPathEnabled ? MaskInteraction::None : MaskInteraction::VisibleOutsideMask;
        unlockedPathSprite.mask = MaskInteraction::VisibleInsideMask;
        lockedPathSprite.active = unlockedPathSprite.active = true;
    }
    // With delay 0.5, duration 1 and 1.25 elapsed, t is 0.75. A zero duration gives 1 at once and
    // avoids the division.
    const float t =
        f.duration_ > 0.0f ? std::min((f.elapsed_ - f.delay_) / f.duration_, 1.0f) : 1.0f;
    progress_ = ::KVT::UI::KVTTweenerBase::EaseValue(f.easing_, t);
    if (f.path_) trailRenderer.position = f.path_->GetPointOnPath(progress_);
    if (t < 1.0f) return;
    // The callback is moved out and the fill reset before the call, so a callback that makes a new
    // fill on this segment does not have it wiped afterwards.
    auto done = std::move(f.onComplete_);
    f = FillTween{};
    HandleCleanupPathFillTween();
    if (!done) return;
    try {
        done();
    } catch (const std::exception& e) {
        Common::KVTLogger::LogError(e.what());
    }
}

}  // namespace KVT::Events
