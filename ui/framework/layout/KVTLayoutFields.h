#pragma once
// How layouts and presentation parameters are written in screen templates:
//   "layoutType": [device, orientation, aspectRatio, platform]  (-1 = any)
//   "present": {"duration": 0.2, "easing": 0, "type": 0, "from": 8, "to": 1}
#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldTable.h"
#include "ui/framework/views/KVTPresentationParams.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {

void ReadValue(const nlohmann::json& j, KVT::UI::KVTLayout& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, KVT::UI::KVTPresentationParameter& out,
               FieldReadContext& c);

}  // namespace Engine
