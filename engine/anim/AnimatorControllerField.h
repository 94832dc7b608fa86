#pragma once
// An animator controller as a component field of scene and template data,
// written in place, or null for none:
//
//   {"defaultState": "Idle",
//    "bools": {"Win": false}, "floats": {"Speed": 0},
//    "states": [{"name": "Intro", "clip": {...}, "speed": 1,
//                "transitions": [{"to": "Idle", "exitTime": 1,
//                                 "conditions": [{"parameter": "Win", "kind": "IsTrue"}]}]},
//               {"name": "Idle", "clip": {...}}]}
//
// A clip is written as in AnimationClipField.h (null or absent: an empty
// state). A condition's kind is IsTrue or IsFalse on a declared bool, or
// Greater or Less than its "threshold" on a declared float. State names are
// unique, every transition goes to a declared state and the default state
// is one of them; anything else fails the document at its path.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/FieldTable.h"

namespace Engine::Anim {

void ReadValue(const nlohmann::json& j, std::shared_ptr<const AnimatorController>& out,
               Engine::FieldReadContext& c);

}  // namespace Engine::Anim
