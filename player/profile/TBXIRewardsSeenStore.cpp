/*
 * Combines the store's answers with the profile screen gate, stopping at the first id still
 * unseen; an empty list gives false.
 */
#include "player/profile/TBXIRewardsSeenStore.h"

#include <algorithm>

#include "player/profile/TBXPlayerProfileManager.h"

namespace TBX::Profile {

bool HasDefinitionsNeededToBeBadged(const TBXIRewardsSeenStore* store,
                                    std::span<const std::int32_t> uniqueIds) {
    // The lambda below calls through the store unchecked.
    if (!store || !TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable()) return false;
    return std::any_of(uniqueIds.begin(), uniqueIds.end(),
                       [store](std::int32_t id) { return store->DoesDefinitionNeedToBeSeen(id); });
}

}  // namespace TBX::Profile
