#pragma once
// The souvenir variant's records, the travel pattern's with the souvenir
// types: the badge (souvenir) scale, assets with the sticker, stamp and
// keychain, the always-present souvenir reward, the definition and its
// collection, the rewards status, the instance (its own blocker by level
// list, no stored disengagement flag, badge levels empty until the event
// starts), the archive and the archive collection.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "events/framework/KVTEventDefinitionSO.h"
#include "events/framework/KVTEventRewards.h"
#include "events/hub/KVTEventsRewardCollectionPrefabsSO.h"
#include "events/map/KVTTravelSouvenirSagaMapBlockerDefinition.h"
#include "events/objectives/KVTObjectiveHeaderTheme.h"
#include "events/travel/KVTTravelEventMapTheme.h"
#include "events/travel/KVTTravelPatternArchive.h"
#include "events/travel/KVTTravelPatternInstance.h"
#include "events/travel/KVTTravelPatternRewardsStatus.h"

namespace KVT::Events::TravelSouvenir {

// The souvenirs earned: a sticker, a stamp and a keychain.
enum class KVTTravelSouvenirEventBadgeStatus : std::int32_t {
    NONE = 0,
    FirstBadge = 1,
    SecondBadge = 2,
    ThirdBadge = 3,
};

constexpr std::string_view ToString(KVTTravelSouvenirEventBadgeStatus s) {
    switch (s) {
        case KVTTravelSouvenirEventBadgeStatus::NONE:
            return "NONE";
        case KVTTravelSouvenirEventBadgeStatus::FirstBadge:
            return "FirstBadge";
        case KVTTravelSouvenirEventBadgeStatus::SecondBadge:
            return "SecondBadge";
        case KVTTravelSouvenirEventBadgeStatus::ThirdBadge:
            return "ThirdBadge";
    }
    return "Unknown";
}

class KVTTravelSouvenirEventAssets : public KVTIEventAssets {
public:
    std::string eventHubIcon() const override { return eventHubIconResourceDef; }
    std::string eventHubIconCompleted() const override { return eventHubIconCompletedResourceDef; }
    std::string eventHubIconShadow() const override { return _eventHubIconShadow; }
    // The locked overlay when it is set and its picture loads, otherwise the
    // shadow.
    std::string eventHubLockedOverlay() const override;
    std::string eventHubBackground() const override { return eventHubBackgroundResourceDef; }
    std::string playfieldButtonIcon() const override { return playfieldButtonIconResourceDef; }
    std::string eventPromptIcon() const override { return eventPromptIconResourceDef; }
    std::string eventHubIconBarEmptyIcon() const override { return {}; }
    // Souvenir events show no icon bar in the hub: a programming error.
    std::string GetEventHubBarIcon(int argIndex) const override;
    const std::string& markerSprite() const { return _markerSprite; }
    const std::string& stickerSprite() const { return stickerResourceDefinition; }
    const std::string& stampSprite() const { return stampsResourceDefinition; }
    const std::string& keychainSprite() const { return keychainResourceDefinition; }
    // The sticker, the stamp and the keychain for statuses 1 to 3; none else.
    std::string GetBadgeSpriteForStatus(std::int32_t status) const;

    std::string eventHubIconResourceDef, eventHubIconCompletedResourceDef, _eventHubIconShadow,
        eventHubLockedResourceDef, eventHubBackgroundResourceDef, playfieldButtonIconResourceDef,
        eventPromptIconResourceDef, _markerSprite;
    // The three souvenirs' pictures; there is no grey badge.
    std::string stickerResourceDefinition, stampsResourceDefinition, keychainResourceDefinition;
    // Whether the picture of a path loads; unset: the running app's world
    // loads it as a texture (without a world every set path counts).
    std::function<bool(const std::string&)> spriteLoads;
};

class KVTTravelSouvenirEventDefinition;

// The souvenir map's look: the travel map's fields with the souvenir node
// colours.
using KVTTravelSouvenirEventMapTheme =
    Travel::KVTTravelPatternMapTheme<TravelSouvenirEventsBaseNodeConfigData>;

// One operation: the picture of one souvenir of an event.
class KVTTravelSouvenirEventBadgeRewardDefinition : public KVTIEventRewardDefinition {
public:
    // None unless the definition is a souvenir one and the index a defined
    // souvenir status above NONE.
    std::string GetBadgeSpriteForCustomStatusIndex(const KVTIEventDefinition* definition,
                                                   std::int32_t statusIndex) const;
};

// The hub's reward collection gives these rewards the souvenir entry, not
// the plain badge entry their badge would get.
class KVTTravelSouvenirEventRewards : public KVTEventRewards,
                                      public KVT::Events::UI::KVTIRewardCollectionTileKind {
public:
    bool hasBadgeReward() const override { return true; }
    Kind rewardCollectionTileKind() const override { return Kind::TravelSouvenir; }
    const KVTTravelSouvenirEventBadgeRewardDefinition& travelSouvenirEventBadgeReward() const {
        return _travelSouvenirEventBadgeReward;
    }
    KVTTravelSouvenirEventBadgeRewardDefinition _travelSouvenirEventBadgeReward;
};

class KVTTravelSouvenirEventDefinition : public KVTEventDefinitionSO {
public:
    const KVTIEventAssets* assets() const override { return &_travelSouvenirEventAssets; }
    const KVTTravelSouvenirEventAssets& travelSouvenirEventAssets() const {
        return _travelSouvenirEventAssets;
    }
    const KVTEventRewards* rewards() const override { return &_travelSouvenirEventRewards; }
    const KVTTravelSouvenirEventRewards& travelSouvenirEventRewards() const {
        return _travelSouvenirEventRewards;
    }
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override {
        return mapTheme.eventHubWidgetTheme;
    }
    const KVTTravelSouvenirEventMapTheme& GetMapTheme() const { return mapTheme; }
    const std::shared_ptr<Objectives::KVTObjectiveHeaderTheme>& GetHeaderTheme() const {
        return headerTheme;
    }

    KVTTravelSouvenirEventAssets _travelSouvenirEventAssets;
    KVTTravelSouvenirEventRewards _travelSouvenirEventRewards;
    KVTTravelSouvenirEventMapTheme mapTheme;
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> headerTheme;
    std::string blockerTheme;
};

class KVTTravelSouvenirEventDefinitionCollectionSO
    : public KVTEventDefinitionCollectionSO<KVTTravelSouvenirEventDefinition> {};

class KVTTravelSouvenirEventRewardsStatus
    : public Travel::KVTTravelPatternRewardsStatus<KVTTravelSouvenirEventBadgeStatus,
                                                   KVTTravelSouvenirEventBadgeStatus::ThirdBadge> {
};

using KVTTravelSouvenirInstanceDefaults =
    Travel::KVTTravelInstanceDefaultsOf<KVTTravelSouvenirSagaMapBlockerDefinition>;

class KVTTravelSouvenirEventInstance
    : public Travel::KVTTravelPatternInstance<
          KVTTravelSouvenirEventDefinition, KVTTravelSouvenirEventRewards,
          KVTTravelSouvenirEventRewardsStatus, KVTTravelSouvenirSagaMapBlockerDefinition> {
public:
    using Pattern = Travel::KVTTravelPatternInstance<
        KVTTravelSouvenirEventDefinition, KVTTravelSouvenirEventRewards,
        KVTTravelSouvenirEventRewardsStatus, KVTTravelSouvenirSagaMapBlockerDefinition>;

    // The defaults' level count and badge levels (those a load falls back
    // to); a new instance starts without badge levels and with an empty
    // blocker, whatever the defaults hold.
    KVTTravelSouvenirEventInstance(std::shared_ptr<KVTTravelSouvenirEventDefinition> definition,
                                   KVTTravelSouvenirInstanceDefaults defaults = {})
        : Pattern(WithEmptyBlocker(std::move(defaults))) {
        ClearBadgeLevels();
        InitWithDefinition(std::move(definition));
    }
    KVTTravelSouvenirEventInstance(DefinitionLookup lookup,
                                   KVTTravelSouvenirInstanceDefaults defaults)
        : Pattern(WithEmptyBlocker(std::move(defaults)), std::move(lookup)) {
        ClearBadgeLevels();
    }

    KVTTravelSouvenirEventRewardsStatus* rewardsStatusTyped() const {
        return rewardsStatus().get();
    }

protected:
    std::unique_ptr<KVTTravelSouvenirEventRewardsStatus> CreateRewardsStatus() const override {
        return std::make_unique<KVTTravelSouvenirEventRewardsStatus>();
    }
    bool KeepsDisengagementFlag() const override { return false; }
    bool ResetClearsEndingSoonFlag() const override { return false; }

private:
    static KVTTravelSouvenirInstanceDefaults WithEmptyBlocker(KVTTravelSouvenirInstanceDefaults d) {
        d.blockerDefinition = KVTTravelSouvenirSagaMapBlockerDefinition{};
        return d;
    }
};

class KVTTravelSouvenirEventArchive
    : public Travel::KVTTravelPatternArchive<KVTTravelSouvenirEventInstance,
                                             KVTTravelSouvenirEventRewardsStatus> {};

class KVTTravelSouvenirEventArchiveCollection
    : public Travel::KVTTravelPatternArchiveCollection<KVTTravelSouvenirEventArchive,
                                                       KVTTravelSouvenirEventInstance> {
public:
    using KVTTravelPatternArchiveCollection::KVTTravelPatternArchiveCollection;
};

}  // namespace KVT::Events::TravelSouvenir
