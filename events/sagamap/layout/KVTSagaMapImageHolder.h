#pragma once
// The scenery that dresses a saga map element: holders that each show a
// picture of their type, grouped with the ways (definitions) they may be
// shown together, and the pictures per type. A group dresses an element from
// a generator seeded with the element's index, so the same element always
// wears the same scenery.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundations/util/KVTRandom.h"

namespace KVT::SagaMap {

enum class SagaMapImageHolderType : std::int32_t { A = 0, B, C, D, E, F, G, H };

// The one generator a dressing draws from, in the order the dressing goes:
// our own, with our own range mapping, so an element wears the same scenery
// with every standard library.
using KVTSagaMapSceneryRandom = Common::KVTRandom;

class KVTSagaMapImageHolderConfiguration {
public:
    // Cycled by element index: true leaves the element bare.
    std::vector<bool> emptySpaceMask;
    std::vector<std::string> a_Sprites, b_Sprites, c_Sprites, d_Sprites, e_Sprites, f_Sprites,
        g_Sprites, h_Sprites;

    bool ShouldBeEmpty(std::int64_t argSegmentIndex) const;
    // A picture of the type drawn uniformly, or none (no draw) when the type
    // has no pictures; a type outside A-H throws std::out_of_range naming
    // "holderType".
    // The picture is the list's own, so a holder copies it into its kept
    // string without a new allocation once warm.
    const std::string& GetRandomSprite(SagaMapImageHolderType holderType,
                                       KVTSagaMapSceneryRandom& argRandom) const;
    std::vector<std::string>& SpritesOf(SagaMapImageHolderType holderType);
    const std::vector<std::string>& SpritesOf(SagaMapImageHolderType holderType) const;
};

// One spot of scenery in its element: where it stands, how large it is
// drawn, and the picture it shows while visible.
class KVTSagaMapImageHolder {
public:
    SagaMapImageHolderType holderType = SagaMapImageHolderType::A;
    // The picture its sprite renderer shows (a resource path).
    std::string sprite;
    bool visible = true;
    Engine::Vector2 localPosition;
    Engine::Vector2 size{1, 1};
    // Holders of the same group shown with this one: always, or each on a
    // coin toss.
    std::vector<KVTSagaMapImageHolder*> secondaryImageHoldersRequired;
    std::vector<KVTSagaMapImageHolder*> secondaryImageHoldersRandomized;

    void Randomize(KVTSagaMapSceneryRandom& argRandom,
                   const KVTSagaMapImageHolderConfiguration& argConfig, bool argSkipSecondary);
    void SetVisibility(bool argVisible) { visible = argVisible; }
    void RandomizeImage(KVTSagaMapSceneryRandom& argRandom,
                        const KVTSagaMapImageHolderConfiguration& argConfig);
};

// A way to dress a group: between minPrimaryVisible and maxPrimaryVisible of
// the primary holders, the first with its secondaries (all of them with
// theirs when randomizeAllSecondaryHolders).
struct SagaMapImageHolderDefinition {
    std::vector<KVTSagaMapImageHolder*> primaryImageHolders;
    std::int32_t minPrimaryVisible = 1;
    std::int32_t maxPrimaryVisible = 1;
    bool randomizeAllSecondaryHolders = false;

    void Randomize(KVTSagaMapSceneryRandom& random,
                   const KVTSagaMapImageHolderConfiguration& config) const;
};

// An element's scenery group: it owns its holders (the group's children),
// whose addresses stay put as the group moves.
class KVTSagaMapImageHolderGroupLogic {
public:
    KVTSagaMapImageHolderGroupLogic() = default;
    KVTSagaMapImageHolderGroupLogic(KVTSagaMapImageHolderGroupLogic&&) = default;
    KVTSagaMapImageHolderGroupLogic& operator=(KVTSagaMapImageHolderGroupLogic&&) = default;

    bool doNotRandomize = false;
    std::vector<SagaMapImageHolderDefinition> imageHolderDefinitions;
    std::shared_ptr<const KVTSagaMapImageHolderConfiguration> config;
    std::vector<std::unique_ptr<KVTSagaMapImageHolder>> holders;

    // Hides every holder, then, unless the element is masked empty, dresses
    // it by one definition drawn from a generator seeded with its index.
    // Nothing changes when the group does not randomise.
    void Randomize(std::int64_t argPathElementIndex);
};

}  // namespace KVT::SagaMap
