/*
 * Forwards the still-to-be-seen calls made with an option to the overloads that take its id, and
 * finds an option's reward kind from its dynamic type.
 */
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"

#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

bool KVTIVisualCustomizationUnlockableRewards::DoesDefinitionNeedToBeSeen(
    const KVTResourceDefinition& definition) const {
    return DoesDefinitionNeedToBeSeen(definition.UniqueId());
}

void KVTIVisualCustomizationUnlockableRewards::UpdateRewardNeedsToBeSeenStatus(
    const KVTResourceDefinition& definition, bool needsToBeSeen) {
    UpdateRewardNeedsToBeSeenStatus(definition.UniqueId(), needsToBeSeen);
}

KVTVisualCustomizationRewardType RewardTypeOfOption(const KVTResourceDefinition& definition) {
    using T = KVTVisualCustomizationRewardType;
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so each
    // failed test falls through to the next.
    if (dynamic_cast<const KVTCardBackDefinition*>(&definition)) return T::CardBack;
    if (dynamic_cast<const KVTCardFaceDefinition*>(&definition)) return T::CardFace;
    if (dynamic_cast<const KVTBackgroundDefinition*>(&definition)) return T::Background;
    return T::None;
}

}  // namespace KVT::Common
