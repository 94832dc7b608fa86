#pragma once
// The crown race's draws over the shared generator. Every integer draw goes
// through RandomIntInRange, which answers the lower bound for an empty or
// reversed range (a small span or the last 90 minutes of a race give one).
#include <cstdint>

#include "foundations/util/KVTRandom.h"

namespace TBX::DynamicEvent::PodiumCompetition {

// An integer in [minimum, maximum); minimum when maximum <= minimum.
inline std::int32_t RandomIntInRange(KVT::Common::KVTRandom& random, std::int32_t minimum,
                                     std::int32_t maximum) {
    return random.Next(minimum, maximum);
}

// A single float in [minimum, maximum], both ends possible; minimum when the
// range is reversed.
inline float RandomFloatInRange(KVT::Common::KVTRandom& random, float minimum, float maximum) {
    if (!(maximum > minimum)) return minimum;
    const double unit = static_cast<double>(random.NextU32()) / 4294967295.0;
    return static_cast<float>(minimum + (maximum - minimum) * unit);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
