/*
 * Holds authored data and answers the framework's definition interfaces with it. A definition owns
 * its art and rewards by value and hands them out twice: as base pointers through the overridden
 * assets() and rewards(), and as typed references for garden code that needs the flower sprites or
 * the badge flag. The shared background, theme and pots sit on the collection, which
 * KVTRoyalGardenEventsManager reaches through a dynamic_cast. The cans configuration is read when
 * an event starts and again when a deal's award is worked out.
 */
#pragma once
// The authored records of the kind: one event definition with its art and
// rewards, the collection of all definitions with the shared hub theme and
// the three pot sprites, and the awarded-cans configuration.
#include <memory>
#include <optional>
#include <string>

#include "events/framework/KVTEventDefinitionSO.h"
#include "events/framework/KVTEventRewards.h"
#include "events/framework/KVTIEventAssets.h"

namespace KVT::Events::RoyalGarden {

// Sprite resource paths; an empty path is no sprite.
class KVTRoyalGardenEventAssets : public KVTIEventAssets {
public:
    // The finished badge serves as hub icon, completed hub icon, playfield button and prompt icon
    // alike, so changing that one path changes all four.
    std::string eventHubIcon() const override { return finishedBadgeSprite(); }
    std::string eventHubIconCompleted() const override { return finishedBadgeSprite(); }
    // Empty here, although the hub can still get a locked overlay and a background:
    // KVTRoyalGardenEventInstance overrides those two and takes them from lockedOverlaySprite()
    // and from the collection.
    std::string eventHubIconShadow() const override { return {}; }
    std::string eventHubLockedOverlay() const override { return {}; }
    std::string eventHubBackground() const override { return {}; }
    std::string playfieldButtonIcon() const override { return finishedBadgeSprite(); }
    std::string eventPromptIcon() const override { return finishedBadgeSprite(); }
    std::string eventHubIconBarEmptyIcon() const override { return {}; }
    std::string GetEventHubBarIcon(int) const override { return {}; }

    const std::string& bushSprite() const { return bushResourceDefinition; }
    const std::string& smallFlowerSprite() const { return smallFlowerResourceDefinition; }
    const std::string& mediumFlowerSprite() const { return mediumFlowerResourceDefinition; }
    const std::string& largeFlowerSprite() const { return largeFlowerResourceDefinition; }
    const std::string& finishedBadgeSprite() const { return finishedBadgeResourceDefinition; }
    const std::string& lockedOverlaySprite() const { return lockedOverlayResourceDefinition; }

    std::string bushResourceDefinition;
    std::string smallFlowerResourceDefinition;
    std::string mediumFlowerResourceDefinition;
    std::string largeFlowerResourceDefinition;
    std::string finishedBadgeResourceDefinition;
    std::string lockedOverlayResourceDefinition;
};

class KVTRoyalGardenEventRewards : public KVTEventRewards {
public:
    bool hasBadgeReward() const override { return _hasBadgeReward; }
    bool _hasBadgeReward = false;
};

class KVTRoyalGardenEventDefinition : public KVTEventDefinitionSO {
public:
    // Points into this object, so the result is valid just as long as the definition lives.
    const KVTIEventAssets* assets() const override { return &_royalGardenEventAssets; }
    const KVTRoyalGardenEventAssets& royalGardenEventAssets() const {
        return _royalGardenEventAssets;
    }
    const KVTEventRewards* rewards() const override { return &_royalGardenEventRewards; }
    const KVTRoyalGardenEventRewards& royalGardenEventRewards() const {
        return _royalGardenEventRewards;
    }
    // The kind uses the collection's shared theme.
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override {
        // No value here means there is no theme of its own; the instance's override asks the
        // manager for the collection's theme.
        return std::nullopt;
    }

    KVTRoyalGardenEventAssets _royalGardenEventAssets;
    KVTRoyalGardenEventRewards _royalGardenEventRewards;
    // Never scheduled; only restored into the reward collection.
    bool badgeCollectionOnly = false;
};

class KVTRoyalGardenEventDefinitionCollection
    : public KVTEventDefinitionCollectionSO<KVTRoyalGardenEventDefinition> {
public:
    const std::string& sharedEventHubBackground() const { return sharedEventHubBackgroundResource; }
    const KVTEventHubWidgetThemeDefinition& sharedEventHubTheme() const {
        return _sharedEventHubTheme;
    }
    const std::string& bronzePot() const { return _bronzePot; }
    const std::string& silverPot() const { return _silverPot; }
    const std::string& goldPot() const { return _goldPot; }

    std::string sharedEventHubBackgroundResource;
    KVTEventHubWidgetThemeDefinition _sharedEventHubTheme;
    // GetFlowerPotSpriteForTier returns these for the first, second and third garden in this
    // order.
    std::string _bronzePot, _silverPot, _goldPot;
};

struct KVTRoyalGardenAwardedCansConfig {
    // Added by UpdateWateringCansAwarded when an event starts, so 0 unused cans become 5.
    std::int32_t startingWateringCans = 5;
    // OnDealComplete pays this amount twice, as the base and as the extra award: 3 here gives 6
    // cans.
    std::int32_t defaultWateringCansAwardedPerDeal = 3;
};

}  // namespace KVT::Events::RoyalGarden
