#pragma once
// Which scenery pictures dress a map element: a seeded draw per element
// index, so the same element always looks the same.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace KVT::SagaMap {

enum class KVTImageHolderType : std::int32_t { A = 0, B, C, D, E, F, G, H };

struct KVTImageHolderSpec {
    KVTImageHolderType holderType = KVTImageHolderType::A;
    std::vector<int> secondaryRequired;    // holder ids
    std::vector<int> secondaryRandomized;  // holder ids
};

struct KVTImageHolderDefinition {
    std::vector<int> primaryImageHolders;  // holder ids
    std::int32_t minPrimaryVisible = 1;
    std::int32_t maxPrimaryVisible = 1;
    bool randomizeAllSecondaryHolders = false;
};

struct KVTImageHolderConfiguration {
    std::vector<bool> emptySpaceMask;
    std::array<std::int32_t, 8> spriteCounts{};  // pictures per holder type
    bool ShouldBeEmpty(std::int64_t elementIndex) const;
};

struct KVTSceneryGroup {
    bool doNotRandomize = false;
    std::vector<KVTImageHolderSpec> holders;  // by holder id
    std::vector<KVTImageHolderDefinition> definitions;
};

// Per holder: shown with picture index, or hidden. Unchanged entries (when
// the group does not randomise) are left out: `changed` is false.
struct KVTSceneryResult {
    bool changed = false;
    std::vector<std::optional<std::int32_t>> pictures;
};

KVTSceneryResult ChooseScenery(const KVTSceneryGroup& group,
                               const KVTImageHolderConfiguration& config,
                               std::int64_t elementIndex);

}  // namespace KVT::SagaMap
