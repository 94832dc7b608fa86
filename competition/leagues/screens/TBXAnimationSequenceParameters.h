#pragma once
// One animation step as set in a template: how long it runs, how long it
// waits first, and its easing.
#include "ui/framework/tween/KVTTweenerBase.h"

namespace TBX {

struct TBXAnimationSequenceParameters {
    float duration = 0.0f;
    float delay = 0.0f;
    KVT::UI::KVTTweenerBase::TweenEasing easing = KVT::UI::KVTTweenerBase::TweenEasing::Linear;
};

}  // namespace TBX
