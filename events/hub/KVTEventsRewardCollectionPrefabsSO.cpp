/*
 * Picks the tile template path for a rewards object by testing its kinds in a fixed order; a null
 * or unmatched object gives an empty path.
 */
#include "events/hub/KVTEventsRewardCollectionPrefabsSO.h"

namespace KVT::Events::UI {

std::string KVTEventsRewardCollectionPrefabsSO::GetPrefabForRewardType(
    const KVTEventRewards* rewards) const {
    if (!rewards) return {};
    const auto* tiled = dynamic_cast<const KVTIRewardCollectionTileKind*>(rewards);
    using Kind = KVTIRewardCollectionTileKind::Kind;
    // A jigsaw without a puzzle falls through and can still get the badge tile.
    if (tiled && tiled->rewardCollectionTileKind() == Kind::Jigsaw && tiled->hasPuzzleReward())
        return jigsawRewardPrefab;
    if (tiled && tiled->rewardCollectionTileKind() == Kind::TravelSouvenir)
        return travelSouvenirRewardPrefab;
    // Tested before the garden, so a garden with a badge gets the badge tile.
    if (rewards->hasBadgeReward()) return badgeRewardPrefab;
    if (tiled && tiled->rewardCollectionTileKind() == Kind::RoyalGarden)
        return royalGardenRewardPrefab;
    return {};
}

}  // namespace KVT::Events::UI
