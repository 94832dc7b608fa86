/*
 * Supplies the animations' random numbers from the world's generator, or from the shared default
 * one while there is no world.
 */
#include "game/base/winning/animations/KVTWinningAnimationRandom.h"

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/extensions/ListExtensions.h"

namespace KVT::Common {

namespace {
KVTRandom& Generator() {
    if (auto* world = KVTEngineContext::World()) return world->Random();
    return KVT::Extensions::defaultRandom();
}
}  // namespace

float KVTWinningAnimationRandom::Range(float minInclusive, float maxInclusive) {
    // Every 32-bit draw maps onto [0, 1] with both ends reachable.
    const double unit = static_cast<double>(Generator().NextU32()) / 4294967295.0;
    // Blended in double, as a float cannot hold 4294967295 exactly; a draw of 0 gives the minimum.
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

std::int32_t KVTWinningAnimationRandom::Range(std::int32_t minInclusive,
                                              std::int32_t maxExclusive) {
    return Generator().Next(minInclusive, maxExclusive);
}

}  // namespace KVT::Common
