#pragma once
// Which band of scenery an element of the events map wears, and the seed of
// its draw: the first level, the element holding the last level and the
// looping bands each have their set, and neighbouring elements share a seed
// so the two sides of the path pick alike.
#include <cstdint>
#include <optional>
#include <span>

namespace KVT::SagaMap {

struct KVTPropsBandRules {
    bool hasFirstLevelSet = false;
    // First level index of each band, ascending; the first entry is never read.
    std::span<const std::int32_t> bandStarts;
    std::int32_t loopLevelIndex = 30;
    std::int32_t nodesPerElement = 3;
};

struct KVTPropsBand {
    enum class Kind { FirstLevel, LastLevel, Band } kind = Kind::Band;
    std::int32_t band = 0;  // for Kind::Band
    bool operator==(const KVTPropsBand&) const = default;
};

// None (logged) for rules that cannot choose: no band, or a loop or element
// size below 1; such a map places no scenery.
std::optional<KVTPropsBand> PropsBandForLevelIndex(std::int64_t firstLevelIndex,
                                                   std::int64_t numLevels,
                                                   const KVTPropsBandRules& rules);

// seed + ceil(section / 2) for sections from 0, wrapping like 32-bit
// arithmetic.
std::int32_t PropsDrawSeed(std::int32_t seed, std::int64_t sectionIndex);

}  // namespace KVT::SagaMap
