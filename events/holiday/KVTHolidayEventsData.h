#pragma once
// The holiday kind's data asset: the goal templates, the goals that never
// auto-complete, the objective groups that must not repeat too closely, one
// objective set per deal type (tutorial, normal, easy and challenge lists
// with the weekly maximum), the deal metadata read from "deal<TAB>text"
// files, and the badge node configuration with the badge animation's
// timings. Lookups report missing data and answer none, empty, 0 or white.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/holiday/KVTHolidayEventBadgeStatus.h"
#include "events/holiday/KVTHolidayEventDealObjective.h"
#include "events/objectives/KVTObjectiveGoal.h"
#include "events/travel/KVTTravelBadgeAnimationTimings.h"
#include "events/travel/KVTTravelPatternBadgeNodeConfig.h"

namespace KVT::Events::Holiday {

using HolidayEventsSagaMapBadgeConfig =
    Travel::KVTTravelPatternBadgeConfig<KVTHolidayEventBadgeStatus>;

// The badge nodes: sprites fall back to the first badge's configuration, the
// path fill to the fifth's; with the badge-earned animation's timings.
class HolidayEventsSagaMapBadgeNodeConfig
    : public Travel::KVTTravelPatternBadgeNodeConfig<KVTHolidayEventBadgeStatus>,
      public Travel::KVTTravelBadgeAnimationTimings {
public:
    HolidayEventsSagaMapBadgeNodeConfig() {
        spriteFallbackStatus = KVTHolidayEventBadgeStatus::FirstBadge;
        pathFillFallbackStatus = KVTHolidayEventBadgeStatus::FifthBadge;
    }
};

// One deal type's objectives.
struct KVTHolidayEventsObjectives {
    std::int32_t maxObjectivesPerWeek = 0;
    std::vector<KVTHolidayEventDealObjective> tutorialDealObjectives;
    std::vector<KVTHolidayEventDealObjective> allDealObjectives;
    std::vector<KVTHolidayEventDealObjective> easyDealObjectives;
    std::vector<KVTHolidayEventDealObjective> challengeDealObjectives;
};

struct KVTHolidayEventsObjectiveGroup {
    using Goal = Objectives::KVTObjectiveGoal;
    std::vector<std::shared_ptr<Goal>> objectives;
    // A set member with that goal id.
    bool ContainsGoalID(std::int32_t goalId) const;
};

struct KVTHolidayEventsObjectiveGroups {
    std::int32_t objectivesBetweenDuplicates = 3;
    std::vector<KVTHolidayEventsObjectiveGroup> objectiveGroups;
    // The first group holding that goal id, or none.
    const KVTHolidayEventsObjectiveGroup* GetGroupForObjective(std::int32_t goalId) const;
};

class KVTHolidayEventsData {
public:
    using Goal = Objectives::KVTObjectiveGoal;
    using Objectives = std::vector<KVTHolidayEventDealObjective>;
    using Status = KVTHolidayEventBadgeStatus;

    virtual ~KVTHolidayEventsData() = default;

    // The objective set of a deal type; none (logged) outside the list.
    virtual const KVTHolidayEventsObjectives* GetEventObjectives(std::int32_t dealType) const;
    virtual const HolidayEventsSagaMapBadgeNodeConfig& GetSagaMapBadgeNodeConfig() const {
        return sagaMapBadgeNodeConfig;
    }
    // Reads every metadata text in order into one map each ("deal<TAB>text"
    // lines); a missing text is skipped without a map.
    virtual void LoadDealMetadata();
    virtual bool HasMetadata(std::int32_t dealNumber, std::int32_t objectiveType) const;
    virtual std::string GetMetadata(std::int32_t dealNumber, std::int32_t objectiveType) const;

    const std::vector<KVTHolidayEventsObjectives>& eventObjectives() const {
        return allEventObjectives;
    }
    // The set's list, or none (logged) when missing or empty; the challenge
    // list is a copy, empty without a message.
    const Objectives* GetTutorialDealObjectives(std::int32_t dealType) const;
    const Objectives* GetAllDealObjectives(std::int32_t dealType) const;
    const Objectives* GetEasyDealObjectives(std::int32_t dealType) const;
    Objectives GetChallengeDealObjectives(std::int32_t dealType) const;
    // The set's weekly maximum; 0 (logged) when missing or unset.
    std::int32_t GetMaxObjectivesPerWeek(std::int32_t dealType) const;
    std::int32_t GetObjectiveTypeCount() const {
        return static_cast<std::int32_t>(allEventObjectives.size());
    }
    const KVTHolidayEventsObjectiveGroups* GetObjectiveGroups() const {
        return objectiveGroups ? &*objectiveGroups : nullptr;
    }
    std::int32_t GetMinObjectivesBetweenDuplicates() const {
        return objectiveGroups ? objectiveGroups->objectivesBetweenDuplicates : 0;
    }
    const KVTHolidayEventsObjectiveGroup* GetGroupForObjective(std::int32_t goalId) const {
        return objectiveGroups ? objectiveGroups->GetGroupForObjective(goalId) : nullptr;
    }
    // The template with that goal id; none for a negative or unknown id.
    const Goal* GetObjectiveGoalFromGoalID(std::int32_t goalId) const;
    bool IsGoalWithoutAutoComplete(std::int32_t goalId) const;

    // The badge node configuration's lookups.
    std::string GetBadgeBorderSpriteForStatus(Status s) const {
        return sagaMapBadgeNodeConfig.GetBadgeBorderSpriteForStatus(s);
    }
    std::string GetBadgeBorderShadowForStatus(Status s) const {
        return sagaMapBadgeNodeConfig.GetBadgeBorderShadowForStatus(s);
    }
    std::string GetBadgePathFillOutlineForStatus(Status s) const {
        return sagaMapBadgeNodeConfig.GetBadgePathFillOutlineForStatus(s);
    }
    std::string GetBadgeLockedImageForStatus(Status s) const {
        return sagaMapBadgeNodeConfig.GetBadgeLockedImageForStatus(s);
    }
    bool ShouldRecolorBadge(Status s, bool locked) const {
        return sagaMapBadgeNodeConfig.ShouldRecolorBadge(s, locked);
    }
    bool ShouldRecolorBorder(Status s) const {
        return sagaMapBadgeNodeConfig.ShouldRecolorBorder(s);
    }
    Engine::Color GetBadgeColorForStatus(Status s, bool locked) const {
        return sagaMapBadgeNodeConfig.GetBadgeColorForStatus(s, locked);
    }
    Engine::Color GetBorderColorForStatus(Status s) const {
        return sagaMapBadgeNodeConfig.GetBorderColorForStatus(s);
    }

    std::vector<std::shared_ptr<Goal>> objectiveGoalsLibrary;
    std::vector<std::shared_ptr<Goal>> objectiveGoalsWithoutAutoComplete;
    std::optional<KVTHolidayEventsObjectiveGroups> objectiveGroups;
    std::vector<KVTHolidayEventsObjectives> allEventObjectives;
    // The metadata texts, one per objective type; none for a missing one.
    std::vector<std::optional<std::string>> dealMetadataFilePaths;
    std::vector<std::map<std::int32_t, std::string>> dealMetadata;
    HolidayEventsSagaMapBadgeNodeConfig sagaMapBadgeNodeConfig;
};

}  // namespace KVT::Events::Holiday
