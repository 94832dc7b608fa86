#pragma once
// The authored records of the brain-training kind: the two halves of the
// event page (card game and mini game), the art with its badge per tier and
// the hub's icon bar, the badge reward, the hub theme, one event definition
// with its default tier requirements, and the ordered list of definitions,
// one per week index 1 to 53. Sprites are resource paths; an empty path is
// none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "events/braintraining/KVTBrainTrainingEventTypes.h"
#include "events/framework/KVTEventDefinitionSO.h"
#include "events/framework/KVTEventRewards.h"
#include "events/framework/KVTIEventAssets.h"

namespace KVT::Events::BrainTraining {

// A text key of the string tables.
using LocString = std::string;

class KVTBrainTrainingEventAssets : public KVTIEventAssets {
public:
    struct BrainTrainingEventsBadgeTierConfig {
        KVTBrainTrainingEventBadgeTier badgeTier = KVTBrainTrainingEventBadgeTier::First;
        std::string badgeSpriteResource;
        const std::string& badgeSprite() const { return badgeSpriteResource; }
    };
    struct BrainTrainingIconBarIcons {
        std::string iconResource;
        const std::string& eventHubIconBarIcon() const { return iconResource; }
    };

    std::string eventHubIcon() const override { return eventHubIconResource; }
    std::string eventHubIconCompleted() const override { return eventHubIconCompletedResource; }
    std::string eventHubIconShadow() const override { return _eventHubIconShadow; }
    // There is no separate locked overlay: the shadow serves.
    std::string eventHubLockedOverlay() const override { return _eventHubIconShadow; }
    std::string eventHubBackground() const override { return eventHubBackgroundResource; }
    std::string playfieldButtonIcon() const override { return playfieldButtonIconResource; }
    std::string eventPromptIcon() const override { return eventPromptIconResource; }
    std::string eventHubIconBarEmptyIcon() const override {
        return emptyIcon.eventHubIconBarIcon();
    }
    // None for an empty list; otherwise the entry at the index clamped into the list.
    std::string GetEventHubBarIcon(int index) const override;
    // The first configuration of the tier; a missing one of a real tier is logged.
    const BrainTrainingEventsBadgeTierConfig* GetBadgeConfigForBadgeTier(
        KVTBrainTrainingEventBadgeTier tier) const;
    // The tier's badge, or the blank badge (logged) without a configuration.
    std::string GetBadgeSpriteForTier(KVTBrainTrainingEventBadgeTier tier) const;

    const std::string& blankBadgeSprite() const { return blankBadgeResource; }
    const std::string& eventPageBackground() const { return eventPageBackgroundResource; }
    const std::string& eventPageCardIcon() const { return eventPageCardIconResource; }
    const std::string& eventPageMiniGameIcon() const { return eventPageMiniGameIconResource; }
    const std::string& playfieldPointSprite() const { return playfieldPointResource; }
    const std::string& miniGamePointSprite() const { return miniGamePointResource; }

    std::string eventHubIconResource;
    std::string eventHubIconCompletedResource;
    std::string _eventHubIconShadow;
    BrainTrainingIconBarIcons emptyIcon;
    std::vector<BrainTrainingIconBarIcons> eventHubIconBarIconsList;
    std::string eventHubBackgroundResource;
    std::string playfieldButtonIconResource;
    std::string eventPromptIconResource;
    std::string blankBadgeResource;
    std::vector<BrainTrainingEventsBadgeTierConfig> brainTrainingEventsBadgeConfigs;
    std::string eventPageBackgroundResource;
    std::string eventPageCardIconResource;
    std::string eventPageMiniGameIconResource;
    std::string playfieldPointResource;
    std::string miniGamePointResource;
};

// How the hub and the reward collection draw a brain-training badge: the
// sprite of the highest tier completed.
class KVTBrainTrainingEventBadgeRewardDefinition : public KVTIEventBadgeRewardDefinition {
public:
    std::string GetBadgeSprite(const KVTIEventDefinition* definition,
                               const KVTIEventRewardsStatus* status) const override;
    std::string GetBadgeBorderSprite(const KVTIEventDefinition*,
                                     const KVTIEventRewardsStatus*) const override {
        return {};
    }
    Engine::Color GetBadgeColor(const KVTIEventDefinition*,
                                const KVTIEventRewardsStatus*) const override {
        return {1, 1, 1, 1};
    }
    Engine::Color GetBadgeBorderColor(const KVTIEventDefinition*,
                                      const KVTIEventRewardsStatus*) const override {
        return {1, 1, 1, 1};
    }
    KVTBadgeAspectMode GetBadgeIconAspectRatioMode() const override {
        return KVTBadgeAspectMode::HeightControlsWidth;
    }
    float GetBadgeIconAspectRatioScale() const override { return 1.0f; }
    Engine::Vector3 GetBadgeBorderRectTransformScale() const override {
        return {1.75f, 1.75f, 0.0f};
    }
};

class KVTBrainTrainingEventRewards : public KVTEventRewards {
public:
    bool hasBadgeReward() const override { return _hasBadgeReward; }
    const KVTIEventBadgeRewardDefinition* badgeReward() const override {
        return &_brainTrainingEventBadgeReward;
    }
    const KVTBrainTrainingEventBadgeRewardDefinition& brainTrainingEventBadgeReward() const {
        return _brainTrainingEventBadgeReward;
    }

    bool _hasBadgeReward = true;
    KVTBrainTrainingEventBadgeRewardDefinition _brainTrainingEventBadgeReward;
};

struct KVTBrainTrainingEventTheme {
    KVTEventHubWidgetThemeDefinition eventHubWidgetTheme;
};

class KVTBrainTrainingEventDefinition : public KVTEventDefinitionSO {
public:
    struct BrainTrainingEventGameType {
        LocString brainGameName;
        LocString brainGameDescription;
        Engine::Color brainGameColor{1, 1, 1, 1};
        // "{progress}/{required}".
        static std::string GetPointsToDisplay(std::int32_t progress, std::int32_t required);
    };

    const KVTIEventAssets* assets() const override { return &_brainTrainingEventAssets; }
    const KVTEventRewards* rewards() const override { return &_brainTrainingEventRewards; }
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override {
        return brainTrainingEventTheme.eventHubWidgetTheme;
    }
    const BrainTrainingEventGameType& cardGameTypeData() const { return _cardGameTypeData; }
    const BrainTrainingEventGameType& miniGameTypeData() const { return _miniGameTypeData; }
    Engine::Color eventPageBackgroundColor() const { return _eventPageBackgroundColor; }
    const LocString& eventPageNewMiniGameButtonText() const {
        return _eventPageNewMiniGameButtonText;
    }
    const KVTBrainTrainingEventAssets& brainTrainingEventAssets() const {
        return _brainTrainingEventAssets;
    }
    const KVTBrainTrainingEventRewards& brainTrainingEventRewards() const {
        return _brainTrainingEventRewards;
    }
    const KVTBrainTrainingEventTheme& GetBrainTrainingEventTheme() const {
        return brainTrainingEventTheme;
    }
    const std::vector<KVTBrainTrainingEventTierPointsConfig>& GetBrainTrainingTiers() const {
        return brainTrainingTiers;
    }
    // The first entry of the tier, or none (logged).
    const KVTBrainTrainingEventTierPointsConfig* GetEventPointsConfigForTier(
        KVTBrainTrainingEventBadgeTier tier) const;

    BrainTrainingEventGameType _cardGameTypeData;
    BrainTrainingEventGameType _miniGameTypeData;
    Engine::Color _eventPageBackgroundColor{1, 1, 1, 1};
    LocString _eventPageNewMiniGameButtonText;
    KVTBrainTrainingEventAssets _brainTrainingEventAssets;
    KVTBrainTrainingEventRewards _brainTrainingEventRewards;
    KVTBrainTrainingEventTheme brainTrainingEventTheme;
    std::vector<KVTBrainTrainingEventTierPointsConfig> brainTrainingTiers;
};

// One definition per week index 1 to 53, in week order, with unique ids; the
// definition with id 1 also gives the defaults of the remote requirements.
class KVTBrainTrainingEventDefinitionCollectionSO
    : public KVTEventDefinitionCollectionSO<KVTBrainTrainingEventDefinition> {};

}  // namespace KVT::Events::BrainTraining
