#pragma once
// One week's travel event as authored: its pictures, badge reward, map theme,
// objective header theme and blocker theme; the ordered list of the 53
// weeks' definitions; and the badge reward's drawing rules for the events
// hub and the reward collection.
#include <functional>
#include <memory>
#include <optional>

#include "events/framework/KVTEventDefinitionSO.h"
#include "events/framework/KVTEventRewards.h"
#include "events/objectives/KVTObjectiveHeaderTheme.h"
#include "events/travel/KVTTravelEventAssets.h"
#include "events/travel/KVTTravelEventMapTheme.h"
#include "events/travel/KVTTravelEventsSagaMapBadgeNodeConfig.h"

namespace KVT::Events::Travel {

// Draws a travel badge: its pictures from the event's assets, its border and
// colours from the map's badge node configuration.
class KVTTravelEventBadgeRewardDefinition : public KVTIEventBadgeRewardDefinition {
public:
    std::string GetBadgeSprite(const KVTIEventDefinition* definition,
                               const KVTIEventRewardsStatus* status) const override;
    std::string GetBadgeBorderSprite(const KVTIEventDefinition* definition,
                                     const KVTIEventRewardsStatus* status) const override;
    Engine::Color GetBadgeColor(const KVTIEventDefinition* definition,
                                const KVTIEventRewardsStatus* status) const override;
    Engine::Color GetBadgeBorderColor(const KVTIEventDefinition* definition,
                                      const KVTIEventRewardsStatus* status) const override;
    KVTBadgeAspectMode GetBadgeIconAspectRatioMode() const override {
        return KVTBadgeAspectMode::HeightControlsWidth;
    }
    float GetBadgeIconAspectRatioScale() const override { return 1.0f; }
    Engine::Vector3 GetBadgeBorderRectTransformScale() const override {
        return Engine::Vector3(1.75f, 1.75f, 0.0f);
    }

    // The manager's badge node configuration; none without a manager.
    std::function<const KVTTravelEventsSagaMapBadgeNodeConfig*()> badgeNodeConfig;
};

class KVTTravelEventRewards : public KVTEventRewards {
public:
    bool hasBadgeReward() const override { return _hasBadgeReward; }
    const KVTIEventBadgeRewardDefinition* badgeReward() const override {
        return &_travelEventBadgeReward;
    }
    const KVTTravelEventBadgeRewardDefinition& travelEventBadgeReward() const {
        return _travelEventBadgeReward;
    }

    bool _hasBadgeReward = false;
    KVTTravelEventBadgeRewardDefinition _travelEventBadgeReward;
};

class KVTTravelEventDefinition : public KVTEventDefinitionSO {
public:
    const KVTIEventAssets* assets() const override { return &_travelEventAssets; }
    const KVTTravelEventAssets& travelEventAssets() const { return _travelEventAssets; }
    const KVTEventRewards* rewards() const override { return &_travelEventRewards; }
    const KVTTravelEventRewards& travelEventRewards() const { return _travelEventRewards; }
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override {
        return mapTheme.eventHubWidgetTheme;
    }
    const KVTTravelEventMapTheme& GetMapTheme() const { return mapTheme; }
    const std::shared_ptr<Objectives::KVTObjectiveHeaderTheme>& GetHeaderTheme() const {
        return headerTheme;
    }
    // The blocker's theme: its picture's resource path.
    const std::string& GetBlockerTheme() const { return blockerTheme; }

    KVTTravelEventAssets _travelEventAssets;
    KVTTravelEventRewards _travelEventRewards;
    KVTTravelEventMapTheme mapTheme;
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> headerTheme;
    std::string blockerTheme;
};

// One definition per week index 1 to 53, in week order, ids unique.
class KVTTravelEventDefinitionCollectionSO
    : public KVTEventDefinitionCollectionSO<KVTTravelEventDefinition> {};

}  // namespace KVT::Events::Travel
