#pragma once
// The data side of the weekly events: the definitions of the 53 possible
// weeks, the library of objective goals, the deal objectives of each
// objective type, the deal metadata files and the look of the map's badge
// nodes. Authored data; every lookup logs its miss and answers none.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/assets/KVTResourceDefinitions.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "events/framework/KVTEventBadgeAnimationTimings.h"
#include "events/weekly/KVTDealObjective.h"
#include "events/weekly/KVTWeeklyEventDefinition.h"
#include "events/weekly/KVTWeeklyEventTypes.h"

namespace KVT::Objectives {
class KVTObjectiveGoal;
}

namespace KVT::Events {

// The objectives of one objective type.
struct KVTWeeklyEventsObjectives {
    std::int32_t maxObjectivesPerWeek = 0;
    std::vector<KVTDealObjective> tutorialDealObjectives;
    // The catalogue read week by week.
    std::vector<KVTDealObjective> allDealObjectives;
    std::vector<KVTDealObjective> easyDealObjectives;
};

struct WeeklyEventsSagaMapBadgeConfig {
    KVTWeeklyEventBadgeStatus badgeStatus = KVTWeeklyEventBadgeStatus::FirstBadge;
    Assets::KVTAssetBundleSpriteResourceDefinition mapBadgeBorderSprite, mapBadgePathFillSprite,
        mapBadgeLockedSprite, mapBadgeBorderShadow;
    Engine::Color badgeColor = Engine::Color::White();
    BadgeRecolorMode badgeRecolorMode = BadgeRecolorMode::NoRecolor;
    bool shouldRecolorBorder = false;
};

// The badge nodes and the badge-earned animation's timings.
struct WeeklyEventsSagaMapBadgeNodeConfig : KVTEventBadgeAnimationTimings {
    // The first config for the status; none, logged unless NONE, without one.
    const WeeklyEventsSagaMapBadgeConfig* GetBadgeConfigForBadgeStatus(
        KVTWeeklyEventBadgeStatus status) const;

    std::vector<WeeklyEventsSagaMapBadgeConfig> sagaMapBadgeConfigs;
};

class KVTWeeklyEventsData {
public:
    using GoalPtr = std::shared_ptr<KVT::Objectives::KVTObjectiveGoal>;
    using ObjectiveList = std::vector<KVTDealObjective>;

    // None for a negative id or one the library lacks.
    const KVT::Objectives::KVTObjectiveGoal* GetObjectiveGoalFromGoalID(std::int32_t goalId) const;
    const KVTWeeklyEventsObjectives* GetEventObjectives(std::int32_t dealType) const;
    // The type's list when it has an entry; none, logged, otherwise.
    const ObjectiveList* GetTutorialDealObjectives(std::int32_t dealType) const;
    const ObjectiveList* GetAllDealObjectives(std::int32_t dealType) const;
    const ObjectiveList* GetEasyDealObjectives(std::int32_t dealType) const;
    // 0, logged, without the type or with a value of 0.
    std::int32_t GetMaxObjectivesPerWeek(std::int32_t dealType) const;
    std::int32_t GetObjectiveTypeCount() const {
        return static_cast<std::int32_t>(allEventObjectives.size());
    }
    const WeeklyEventsSagaMapBadgeNodeConfig& GetSagaMapBadgeNodeConfig() const {
        return sagaMapBadgeNodeConfig;
    }
    // The sprite definitions of a status, with the fallbacks of a status
    // without config (the first badge's; the fifth's for the path fill).
    const Assets::KVTAssetBundleSpriteResourceDefinition* GetBadgeBorderSpriteForStatus(
        KVTWeeklyEventBadgeStatus status) const;
    const Assets::KVTAssetBundleSpriteResourceDefinition* GetBadgeBorderShadowForStatus(
        KVTWeeklyEventBadgeStatus status) const;
    const Assets::KVTAssetBundleSpriteResourceDefinition* GetBadgePathFillOutlineForStatus(
        KVTWeeklyEventBadgeStatus status) const;
    const Assets::KVTAssetBundleSpriteResourceDefinition* GetBadgeLockedImageForStatus(
        KVTWeeklyEventBadgeStatus status) const;
    bool ShouldRecolorBadge(KVTWeeklyEventBadgeStatus status, bool locked) const;
    bool ShouldRecolorBorder(KVTWeeklyEventBadgeStatus status) const;
    Engine::Color GetBadgeColorForStatus(KVTWeeklyEventBadgeStatus status, bool locked) const;
    Engine::Color GetBorderColorForStatus(KVTWeeklyEventBadgeStatus status) const;

    // Rebuilds the metadata maps from the files that are present.
    void LoadDealMetadata();
    bool HasMetadata(std::int32_t dealNumber, std::int32_t objectiveType) const;
    // Empty text, logged, without it.
    std::string GetMetadata(std::int32_t dealNumber, std::int32_t objectiveType) const;

    std::vector<std::shared_ptr<KVTWeeklyEventDefinition>> eventDefinitions;
    std::vector<GoalPtr> objectiveGoalsLibrary;
    std::vector<GoalPtr> objectiveGoalsWithoutAutoComplete;
    std::vector<std::unordered_map<std::int32_t, std::string>> dealMetadata;
    std::vector<std::shared_ptr<KVTWeeklyEventsObjectives>> allEventObjectives;
    // Paths of the metadata files, in objective-type order.
    std::vector<std::string> dealMetadataFilePaths;
    WeeklyEventsSagaMapBadgeNodeConfig sagaMapBadgeNodeConfig;
};

// The lines of a metadata text: a deal number, a tab, the text. Lines whose
// first field is not a whole number, or that have no tab, are skipped.
std::unordered_map<std::int32_t, std::string> ParseDealMetadata(std::string_view text);

}  // namespace KVT::Events
