#include "foundations/engine_bound/KVTUtilColors.h"

#include "foundations/util/KVTUtil.h"

namespace KVT::Common::KVTUtil {

Engine::Color GetRandomColor(float argMinVal, float argMaxVal) {
    // Separate statements keep the order of the draws.
    const float r = GetRandomFloatInclusive(argMinVal, argMaxVal);
    const float g = GetRandomFloatInclusive(argMinVal, argMaxVal);
    const float b = GetRandomFloatInclusive(argMinVal, argMaxVal);
    return Engine::Color(r, g, b, 1.0f);
}

}  // namespace KVT::Common::KVTUtil
