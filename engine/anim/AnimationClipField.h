#pragma once
// Animation clips as component fields of scene and template data. A clip is
// written in place, or null for none:
//
//   {"name": "in", "wrap": "Once", "length": 0.25,
//    "tracks": [{"path": "Container", "property": "LocalScale",
//                "curves": [[[0, 0.3], [0.25, 1]], [[0, 0.3], [0.25, 1]], [[0, 1]]]}],
//    "events": [{"time": 0.25, "name": "shown"}]}
//
// "wrap" is Once, Loop, PingPong or ClampForever (default Once); "length" is
// optional (the last key or event time otherwise). A track's property is
// LocalPosition, LocalEulerAngles, LocalScale, AnchoredPosition, SizeDelta,
// Color or Alpha and carries exactly that property's number of curves. A key
// is [time, value] (the curve then runs straight from key to key) or [time,
// value, inTangent, outTangent]. Anything else fails the document at its
// path. A curve field alone is a list of keys in the same form, or null.
// Include this header where a component with a clip or curve field
// describes its fields.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/FieldTable.h"

namespace Engine::Anim {

void ReadValue(const nlohmann::json& j, std::shared_ptr<const AnimationClip>& out,
               Engine::FieldReadContext& c);
void ReadValue(const nlohmann::json& j, std::shared_ptr<const AnimationCurve>& out,
               Engine::FieldReadContext& c);

}  // namespace Engine::Anim
