#pragma once
// Easings as the results' data files name them ("QuadInOut").
#include <optional>
#include <string_view>

#include "ui/framework/tween/KVTTweenerBase.h"

namespace Rummy::Results {

std::optional<KVT::UI::KVTTweenerBase::TweenEasing> EasingFromName(std::string_view name);

}  // namespace Rummy::Results
