/*
 * Walks an ordering's ids and sorts each matching promotion into a front or a back bucket, then
 * joins the two, so both parts keep the order of the ids.
 */
#include "services/crosspromo/KVTCrossPromoOrdering.h"

#include <algorithm>

namespace KVT::CrossPromotion {
bool GoesToBack(const KVTCrossPromoSpotData& p) {
    return p.sortToBackWhenInstalled && p.appIsAlreadyInstalledOnClient;
}

std::vector<std::shared_ptr<KVTCrossPromoSpotData>> GetOrderedPromoList(
    const std::vector<std::shared_ptr<KVTCrossPromoSpotData>>& list,
    const CrossPromoTrayPromotionOrdering& ordering, std::int32_t* firstGroup) {
    std::vector<std::shared_ptr<KVTCrossPromoSpotData>> front, back;
    for (std::int32_t id : ordering.orderedPromotionIds) {
        auto it =
            std::find_if(list.begin(), list.end(), [id](const auto& p) { return p->id == id; });
        if (it == list.end()) continue;
        (GoesToBack(**it) ? back : front).push_back(*it);
    }
    // Counted before the back group is appended: ids 7, 9, 4 with only 9 going to the back give 7,
    // 4, 9 and a count of 2.
    if (firstGroup) *firstGroup = static_cast<std::int32_t>(front.size());
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

}  // namespace KVT::CrossPromotion
