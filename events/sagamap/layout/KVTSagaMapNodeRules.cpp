/*
 * Decides how a map node looks from its level L, the level C it is compared with and the level
 * lists of the map. The functions keep no state, so results depend on the arguments alone. A
 * running transition holds back level C: NodeStateFor reports it Locked and IsSelectedNode does
 * not select it until the flag is cleared.
 */
#include "events/sagamap/layout/KVTSagaMapNodeRules.h"

#include <algorithm>

namespace KVT::SagaMap {

KVTNodeState NodeStateFor(std::int64_t L, std::int64_t C, bool transition) {
    if (L > C || (transition && L >= C)) return KVTNodeState::Locked;
    return L < C ? KVTNodeState::Achieved : KVTNodeState::Unlocked;
}

bool IsSelectedNode(std::int64_t L, std::int64_t C, bool transition) {
    // True in exactly the case where NodeStateFor gives Unlocked.
    return L == C && !transition;
}

KVTNodeType NodeTypeFor(std::int64_t L, std::span<const std::int32_t> badges,
                        std::span<const std::int32_t> decorations) {
    // Badges are searched first, so a level in both lists is a Badge.
    if (std::find(badges.begin(), badges.end(), L) != badges.end()) return KVTNodeType::Badge;
    if (std::find(decorations.begin(), decorations.end(), L) != decorations.end())
        return KVTNodeType::Decoration;
    return KVTNodeType::Normal;
}

std::int32_t BadgeStatusForLevel(std::int64_t L, std::span<const std::int32_t> badges) {
    if (std::find(badges.begin(), badges.end(), L) == badges.end()) return 0;
    // Counted over distinct levels, so a list given twice or out of order agrees.
    std::int32_t below = 0;
    for (std::size_t i = 0; i < badges.size(); ++i) {
        // True only at the first occurrence of a value. For badges 10, 20, 20, 30 and L = 30, the
        // levels 10 and 20 count once each, which gives status 3.
        const bool first =
            std::find(badges.begin(), badges.begin() + static_cast<std::ptrdiff_t>(i), badges[i]) ==
            badges.begin() + static_cast<std::ptrdiff_t>(i);
        below += first && badges[i] < L;
    }
    return std::min(below + 1, 5);
}

bool IsSegmentLocked(std::int64_t nodeIndex, std::int64_t C, bool transition) {
    // With C = 5, segments lock from node index 4, or from 3 during a transition.
    return nodeIndex + 1 >= C - (transition ? 1 : 0);
}

float NodeLabelFontSize(std::int64_t L, float defaultSize, float reducedSize,
                        std::int64_t reducedFrom) {
    return L < reducedFrom ? defaultSize : reducedSize;
}

std::int32_t EntriesToModify(std::int32_t requested, std::int32_t available) {
    if (requested < 1 || available < 1) return 0;
    return std::min(requested, available);
}

std::optional<KVTStarLayout> StarLayoutFor(std::int32_t n, std::int32_t r) {
    if (n < 0) return std::nullopt;
    if (n == 0) return KVTStarLayout{};
    // From three upward r is ignored, whereas for one or two an r smaller than n yields no layout.
    if (n >= 3) return KVTStarLayout{true, true, true, THREE_STAR_DISTANCE};
    if (n == 1) {
        if (r == 1) return KVTStarLayout{false, true, false, std::nullopt};
        if (r == 2) return KVTStarLayout{true, false, false, TWO_STAR_DISTANCE};
        if (r >= 3) return KVTStarLayout{true, false, false, THREE_STAR_DISTANCE};
        return std::nullopt;
    }
    // Here n is 2, the only value left after the branches above.
    if (r == 2) return KVTStarLayout{true, false, true, TWO_STAR_DISTANCE};
    if (r >= 3) return KVTStarLayout{true, true, false, THREE_STAR_DISTANCE};
    return std::nullopt;
}

}  // namespace KVT::SagaMap
