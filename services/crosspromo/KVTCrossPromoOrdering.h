#pragma once
// A tray's promotions put in the order of one of its orderings: the first
// promotion of each listed id in turn (ids without a promotion are passed
// over), those the player's installed apps send to the back last.
#include <cstdint>
#include <memory>
#include <vector>

#include "services/crosspromo/KVTCrossPromoJsonConfig.h"
#include "services/crosspromo/KVTCrossPromoSpotData.h"

namespace KVT::CrossPromotion {

// The player has the promotion's app and it asks to go to the back then.
bool GoesToBack(const KVTCrossPromoSpotData& p);

// `firstGroup`, when given, receives the count of promotions before the back group.
std::vector<std::shared_ptr<KVTCrossPromoSpotData>> GetOrderedPromoList(
    const std::vector<std::shared_ptr<KVTCrossPromoSpotData>>& list,
    const CrossPromoTrayPromotionOrdering& ordering, std::int32_t* firstGroup);

}  // namespace KVT::CrossPromotion
