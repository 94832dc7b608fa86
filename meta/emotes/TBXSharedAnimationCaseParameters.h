#pragma once
// The timings of one swap case of the emote picker: the copy's flight, the
// shrink of copies and emotes, and the emotes' growth back (seconds). Read
// from a template as an object with these member names.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldTable.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace TBX::Customization {

struct SharedAnimationCaseParameters {
    using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

    Easing moveTileEasing = Easing::Linear;
    float moveTileDelay = 0.0f;
    float moveTileDuration = 0.4f;
    Easing scaleDownEasing = Easing::Linear;
    float scaleDownDelay = 0.1f;
    float scaleDownDuration = 0.4f;
    Easing scaleUpEasing = Easing::Linear;
    float scaleUpDelay = 0.5f;
    float scaleUpDuration = 0.2f;
};

void ReadValue(const nlohmann::json& j, SharedAnimationCaseParameters& out,
               Engine::FieldReadContext& c);

}  // namespace TBX::Customization
