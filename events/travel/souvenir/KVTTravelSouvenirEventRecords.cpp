/*
 * Picks picture paths for souvenir events: the locked overlay in the hub and the souvenir for a
 * badge status. The reward definition checks the event type and index, then leaves the choice to
 * the event's assets.
 */
#include "events/travel/souvenir/KVTTravelSouvenirEventRecords.h"

#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTEngineContext.h"

namespace KVT::Events::TravelSouvenir {

std::string KVTTravelSouvenirEventAssets::GetEventHubBarIcon(int) const {
    throw std::logic_error("Souvenir events have no icon bar in the events hub (not implemented)");
}

std::string KVTTravelSouvenirEventAssets::eventHubLockedOverlay() const {
    if (eventHubLockedResourceDef.empty()) return _eventHubIconShadow;
    bool loads = true;
    if (spriteLoads) {
        loads = spriteLoads(eventHubLockedResourceDef);
    } else if (auto* world = Common::KVTEngineContext::World()) {
        // The load only tests that the picture exists; the caller gets a path, not the texture. A
        // spriteLoads callback takes precedence over this test.
        loads = world->GetResources().Load<Engine::Texture>(eventHubLockedResourceDef) != nullptr;
    }
    return loads ? eventHubLockedResourceDef : _eventHubIconShadow;
}

std::string KVTTravelSouvenirEventAssets::GetBadgeSpriteForStatus(std::int32_t status) const {
    // The enum has a fixed underlying type, so casting any int32 is valid; 4, for example, matches
    // no case and ends at the empty string.
    switch (static_cast<KVTTravelSouvenirEventBadgeStatus>(status)) {
        case KVTTravelSouvenirEventBadgeStatus::FirstBadge:
            return stickerResourceDefinition;
        case KVTTravelSouvenirEventBadgeStatus::SecondBadge:
            return stampsResourceDefinition;
        case KVTTravelSouvenirEventBadgeStatus::ThirdBadge:
            return keychainResourceDefinition;
        case KVTTravelSouvenirEventBadgeStatus::NONE:
            break;
    }
    return {};
}

std::string KVTTravelSouvenirEventBadgeRewardDefinition::GetBadgeSpriteForCustomStatusIndex(
    const KVTIEventDefinition* definition, std::int32_t statusIndex) const {
    // A null definition also makes the cast yield null, so it gives an empty string like a
    // definition of another event type. Indexes 1 to 3 pass; 0 and 4 do not.
    const auto* d = dynamic_cast<const KVTTravelSouvenirEventDefinition*>(definition);
    if (!d || statusIndex < 1 ||
        statusIndex > static_cast<std::int32_t>(KVTTravelSouvenirEventBadgeStatus::ThirdBadge))
        return {};
    return d->travelSouvenirEventAssets().GetBadgeSpriteForStatus(statusIndex);
}

}  // namespace KVT::Events::TravelSouvenir
