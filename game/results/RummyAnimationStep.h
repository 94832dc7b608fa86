#pragma once
// The timing of one step of a presentation: how long it runs, how long after
// the previous step it starts, and its easing. Read from data, never written.
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Rummy::Results {

struct RummyAnimationStep {
    using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

    float duration = 0.0f;
    float delay = 0.0f;
    KVT::UI::KVTTweenerBase::TweenEasing tweenEasing = KVT::UI::KVTTweenerBase::TweenEasing::Linear;

    float GetDelay() const { return delay; }
    float GetDuration() const { return duration; }
};

}  // namespace Rummy::Results
