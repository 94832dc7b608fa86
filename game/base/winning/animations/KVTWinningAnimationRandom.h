#pragma once
// The random draws of the card winning animations, from the engine's shared
// generator (the process default when no world is installed): a float range
// includes both ends, an integer range excludes its upper end.
#include <cstdint>

namespace KVT::Common {

struct KVTWinningAnimationRandom {
    static float Range(float minInclusive, float maxInclusive);
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
};

}  // namespace KVT::Common
