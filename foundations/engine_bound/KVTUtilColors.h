#pragma once
// The colour pick of KVTUtil's random family: it returns an engine colour, so
// it lives above the engine.
#include "engine/math/Color.h"

namespace KVT::Common::KVTUtil {

// Red, green and blue drawn in that order from the shared generator, each
// uniform in [argMinVal, argMaxVal] with both bounds included; alpha 1.
Engine::Color GetRandomColor(float argMinVal, float argMaxVal);

}  // namespace KVT::Common::KVTUtil
