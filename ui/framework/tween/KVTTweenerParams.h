#pragma once
// The timing of one animation step, as a screen keeps it in its data.
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

struct KVTTweenerParams {
    float duration = 1.0f;
    float delay = 0.0f;
    KVTTweenerBase::TweenEasing easing = KVTTweenerBase::TweenEasing::Linear;
};

}  // namespace KVT::UI
