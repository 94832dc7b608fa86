#include "events/map/KVTEventsHubSagaMapPathSegment.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

void KVTEventsHubSagaMapPathSegment::SetLockedState(bool locked) {
    locked_ = locked;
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

void KVTEventsHubSagaMapPathSegment::StartPathFill(float duration, float delay,
                                                   ::KVT::UI::KVTTweenerBase::TweenEasing easing,
                                                   std::function<void()> onComplete) {
    path_ = GetBezierPath();
    duration_ = std::max(duration, 0.0f);
    delay_ = std::max(delay, 0.0f);
    easing_ = easing;
    elapsed_ = progress_ = 0.0f;
    filling_ = true;
    begun_ = false;
    onComplete_ = std::move(onComplete);
    Update(0.0f);
}

void KVTEventsHubSagaMapPathSegment::HandleCleanupPathFillTween() {
    trailRenderer = Trail{};
    SetLockedState(false);
    lockedPathSprite.mask = unlockedPathSprite.mask = MaskInteraction::None;
}

void KVTEventsHubSagaMapPathSegment::Update(float seconds) {
    if (!filling_) return;
    elapsed_ += seconds;
    if (elapsed_ < delay_) return;
    if (!begun_) {
        begun_ = true;
        trailRenderer.active = trailRenderer.emitting = true;
        trailRenderer.lifetime = duration_;
        if (path_) trailRenderer.position = path_->GetPointOnPath(0.0f);
        lockedPathSprite.mask =
            keepLockedPathEnabled ? MaskInteraction::None : MaskInteraction::VisibleOutsideMask;
        unlockedPathSprite.mask = MaskInteraction::VisibleInsideMask;
        lockedPathSprite.active = unlockedPathSprite.active = true;
    }
    const float t = duration_ > 0.0f ? std::min((elapsed_ - delay_) / duration_, 1.0f) : 1.0f;
    progress_ = ::KVT::UI::KVTTweenerBase::EaseValue(easing_, t);
    if (path_) trailRenderer.position = path_->GetPointOnPath(progress_);
    if (t < 1.0f) return;
    filling_ = false;
    HandleCleanupPathFillTween();
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (!done) return;
    try {
        done();
    } catch (const std::exception& e) {
        Common::KVTLogger::LogError(e.what());
    }
}

}  // namespace KVT::Events
