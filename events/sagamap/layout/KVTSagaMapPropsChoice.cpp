/*
 * Picks an element's scenery set by trying the first-level set, then the last-level set, then the
 * looping bands, and derives the draw seed separately from the section index.
 */
#include "events/sagamap/layout/KVTSagaMapPropsChoice.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {

std::optional<KVTPropsBand> PropsBandForLevelIndex(std::int64_t levelIndex, std::int64_t numLevels,
                                                   const KVTPropsBandRules& rules) {
    if (rules.bandStarts.empty() || rules.loopLevelIndex < 1 || rules.nodesPerElement < 1) {
        Common::KVTLogger::LogError(
            "Saga map props definitions need a band, a loop and an element size of at least 1; "
            "no props are placed.");
        return std::nullopt;
    }
    using Kind = KVTPropsBand::Kind;
    if (levelIndex == 1 && rules.hasFirstLevelSet) return KVTPropsBand{Kind::FirstLevel, 0};
    // First level index of the element holding the last level: with 20 levels in elements of 3, 20
    // - (19 % 3) = 19.
    if (numLevels >= 1 && levelIndex == numLevels - ((numLevels - 1) % rules.nodesPerElement))
        return KVTPropsBand{Kind::LastLevel, 0};
    // The stored rule's remainder keeps the sign of the index.
    const std::int64_t r = levelIndex % rules.loopLevelIndex;
    // The final band has no upper bound, so it takes whatever remainder the loop leaves over.
    const auto last = static_cast<std::int32_t>(rules.bandStarts.size()) - 1;
    for (std::int32_t i = 0; i < last; ++i)
        if (r < rules.bandStarts[i + 1]) return KVTPropsBand{Kind::Band, i};
    return KVTPropsBand{Kind::Band, last};
}

std::int32_t PropsDrawSeed(std::int32_t seed, std::int64_t sectionIndex) {
    // Sections 1 and 2 both give 1, sections 3 and 4 both give 2.
    const std::int64_t step = sectionIndex / 2 + sectionIndex % 2;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) +
                                     static_cast<std::uint32_t>(step));
}

}  // namespace KVT::SagaMap
