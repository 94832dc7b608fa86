#pragma once
// One holiday event as authored: its pictures (hub icons, badge in colour
// and grey, the map marker, the decorations' revealed pictures), its badge
// reward, map theme, objective header theme and blocker theme; the list of
// definitions; and the badge reward's drawing rules for the events hub and
// the reward collection.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/framework/KVTEventDefinitionSO.h"
#include "events/framework/KVTEventRewards.h"
#include "events/framework/KVTIEventAssets.h"
#include "events/holiday/KVTHolidayEventBadgeStatus.h"
#include "events/holiday/KVTHolidayEventMapTheme.h"
#include "events/objectives/KVTObjectiveHeaderTheme.h"

namespace KVT::Events::Holiday {

class KVTHolidayEventsData;

// The pictures of one holiday event, as resource paths (an empty path is no
// picture).
class KVTHolidayEventAssets : public KVTIEventAssets {
public:
    // One decoration node's revealed picture.
    struct DecorationResourcesContainer {
        std::string decorationRevealedResourceDefinition;
        const std::string& decorationRevealedSprite() const {
            return decorationRevealedResourceDefinition;
        }
    };

    std::string eventHubIcon() const override { return _eventHubIcon; }
    std::string eventHubIconCompleted() const override { return _eventHubIconCompleted; }
    std::string eventHubIconShadow() const override { return _eventHubIconShadow; }
    std::string eventHubLockedOverlay() const override { return _eventHubLockedOverlay; }
    std::string eventHubBackground() const override { return _eventHubBackground; }
    std::string playfieldButtonIcon() const override { return _playfieldButtonIcon; }
    std::string eventPromptIcon() const override { return _eventPromptIcon; }
    std::string eventHubIconBarEmptyIcon() const override { return {}; }
    // Holiday events show no icon bar in the hub: a programming error.
    std::string GetEventHubBarIcon(int argIndex) const override;

    const std::string& badgeSprite() const { return _badgeSprite; }
    const std::string& grayscaleBadgeSprite() const { return _grayscaleBadgeSprite; }
    bool grayscaleBadgeIsSet() const { return !_grayscaleBadgeSprite.empty(); }
    // The map's level marker while the event runs.
    const std::string& markerSprite() const { return markerResourceDefinition; }
    // The grey badge up to two badges (when there is one), else in colour.
    std::string GetBadgeSpriteForStatus(KVTHolidayEventBadgeStatus status) const {
        if (status > KVTHolidayEventBadgeStatus::SecondBadge || !grayscaleBadgeIsSet())
            return _badgeSprite;
        return _grayscaleBadgeSprite;
    }
    // Every revealed decoration picture, in node order.
    std::vector<std::string> GetDecorationRevealedSprites() const;
    // The picture of decoration `index`; out of range logs and gives none.
    std::string GetRevealedDecorationByIndex(std::int32_t index) const;

    std::string _eventHubIcon;
    std::string _eventHubIconCompleted;
    std::string _eventHubIconShadow;
    std::string _eventHubLockedOverlay;
    std::string _eventHubBackground;
    std::string _playfieldButtonIcon;
    std::string _eventPromptIcon;
    std::string _badgeSprite;
    std::string _grayscaleBadgeSprite;
    std::string markerResourceDefinition;
    std::vector<DecorationResourcesContainer> decorationRevealedResources;
};

// Draws a holiday badge: its picture from the event's assets, its border and
// colours from the holiday data's badge node configuration.
class KVTHolidayEventBadgeRewardDefinition : public KVTIEventBadgeRewardDefinition {
public:
    KVTBadgeAspectMode GetBadgeIconAspectRatioMode() const override {
        return KVTBadgeAspectMode::HeightControlsWidth;
    }
    float GetBadgeIconAspectRatioScale() const override { return 1.1f; }
    Engine::Vector3 GetBadgeBorderRectTransformScale() const override {
        return Engine::Vector3(1.6f, 1.75f, 0.0f);
    }
    std::string GetBadgeSprite(const KVTIEventDefinition* definition,
                               const KVTIEventRewardsStatus* status) const override;
    std::string GetBadgeBorderSprite(const KVTIEventDefinition* definition,
                                     const KVTIEventRewardsStatus* status) const override;
    Engine::Color GetBadgeColor(const KVTIEventDefinition* definition,
                                const KVTIEventRewardsStatus* status) const override;
    Engine::Color GetBadgeBorderColor(const KVTIEventDefinition* definition,
                                      const KVTIEventRewardsStatus* status) const override;

    // Where the holiday data comes from; unset, the manager's.
    std::function<const KVTHolidayEventsData*()> eventsData;

private:
    const KVTHolidayEventsData* Data() const;
};

class KVTHolidayEventRewards : public KVTEventRewards {
public:
    bool hasBadgeReward() const override { return _hasBadgeReward; }
    const KVTIEventBadgeRewardDefinition* badgeReward() const override {
        return &_holidayEventBadgeReward;
    }
    bool _hasBadgeReward = false;
    KVTHolidayEventBadgeRewardDefinition _holidayEventBadgeReward;
};

class KVTHolidayEventDefinition : public KVTEventDefinitionSO {
public:
    const KVTIEventAssets* assets() const override { return &_holidayEventAssets; }
    const KVTHolidayEventAssets& holidayEventAssets() const { return _holidayEventAssets; }
    const KVTEventRewards* rewards() const override { return &_holidayEventRewards; }
    const KVTHolidayEventRewards& holidayEventRewards() const { return _holidayEventRewards; }
    // A new theme each call: header and footer from the map theme, the
    // background tiled; the defaults without a map theme.
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override;
    const KVTHolidayEventMapTheme* GetMapTheme() const { return mapTheme ? &*mapTheme : nullptr; }
    // The blocker's theme: its picture's resource path.
    const std::string& GetBlockerTheme() const { return blockerTheme; }
    const std::shared_ptr<Objectives::KVTObjectiveHeaderTheme>& GetHeaderTheme() const {
        return headerTheme;
    }
    // Matching the blocker theme to the event theme by directory is an
    // authoring step; at run time it does nothing.
    void AutoMatchBlockerThemeWithEventTheme(const std::string&) {}

    KVTHolidayEventAssets _holidayEventAssets;
    KVTHolidayEventRewards _holidayEventRewards;
    std::optional<KVTHolidayEventMapTheme> mapTheme;
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> headerTheme;
    std::string blockerTheme;
};

// The definitions by id: the yyyyMMdd of a week's Sunday, and one per week
// index 1 to 53 in list order for the weeks without a dated definition.
class KVTHolidayEventDefinitionCollectionSO
    : public KVTEventDefinitionCollectionSO<KVTHolidayEventDefinition> {
public:
    // An authoring folder of blocker themes; nothing reads it at run time.
    std::string blockerThemeDirectory;
};

}  // namespace KVT::Events::Holiday
