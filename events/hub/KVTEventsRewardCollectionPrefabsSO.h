#pragma once
// The tile templates of the reward collection by reward kind. A kind's
// rewards tell their tile through the reward-kind test below; the events
// framework's kinds other than the badge kinds (puzzle, souvenir, garden)
// add their own rewards types and tiles when they are built.
#include <string>

#include "events/framework/KVTEventRewards.h"

namespace KVT::Events::UI {

// A rewards type with a tile of its own says which one.
class KVTIRewardCollectionTileKind {
public:
    enum class Kind { Jigsaw, TravelSouvenir, RoyalGarden };
    virtual ~KVTIRewardCollectionTileKind() = default;
    virtual Kind rewardCollectionTileKind() const = 0;
    // Jigsaw rewards: whether a puzzle is among them.
    virtual bool hasPuzzleReward() const { return false; }
};

class KVTEventsRewardCollectionPrefabsSO {
public:
    virtual ~KVTEventsRewardCollectionPrefabsSO() = default;
    // First match: a jigsaw puzzle, a souvenir, any badge, a garden; else none (empty).
    virtual std::string GetPrefabForRewardType(const KVTEventRewards* rewards) const;

    std::string badgeRewardPrefab;
    std::string jigsawRewardPrefab;
    std::string travelSouvenirRewardPrefab;
    std::string royalGardenRewardPrefab;
};

}  // namespace KVT::Events::UI
