#pragma once
// What the weekly events manager hands to and asks of the saga map that
// draws an event's path: the map's configuration data and the world-space
// controller's operations. The map feature implements the controller.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTISagaMapWorldSpace.h"

namespace KVT::Events {

class KVTWeeklyEventDefinition;
class KVTWeeklyEventResources;

// Levels where no blocker may stand, both ends included.
struct KVTBlockerExcludeRange {
    std::int32_t startLevel = 0;
    std::int32_t endLevel = 0;
    bool operator==(const KVTBlockerExcludeRange&) const = default;
};

// The map definitions' values the manager reads.
struct KVTSagaMapDefinitions {
    std::int32_t blockerLevelDistance = -1;
    std::vector<KVTBlockerExcludeRange> blockerExcludeRanges;
};

// What a saga map is configured with: its number of levels, the levels that
// give a badge and the map definitions' values.
struct KVTSagaMapConfigData {
    std::int32_t totalNumLevels = 0;
    std::vector<std::int32_t> badgeObtainLevels;
    std::shared_ptr<const KVTSagaMapDefinitions> sagaMapDefinitions;
};

// A weekly event's map: the event's definition and resources and the
// levels with a decoration node besides.
struct KVTSagaMapWeeklyEventsConfigData : KVTSagaMapConfigData {
    // Owned by the data asset.
    const KVTWeeklyEventDefinition* weeklyEventDefinition = nullptr;
    std::shared_ptr<KVTWeeklyEventResources> eventResources;
    std::vector<std::int32_t> decorationConfigs;
};

class KVTIWeeklySagaMapController : public Common::KVTISagaMapWorldSpace,
                                    public Common::KVTISaveable {
public:
    virtual void Configure(std::int32_t highestUnlockedLevel,
                           const KVTSagaMapWeeklyEventsConfigData& configData,
                           std::function<void(std::int32_t)> onNodeClicked) = 0;
    // New data at a refresh, with the current level; the scroll view
    // refreshes its themed visuals.
    virtual void SetConfigData(const KVTSagaMapWeeklyEventsConfigData& configData,
                               std::int32_t currentLevel) = 0;
    virtual void OnDealCompleted(std::int32_t nextLevel, System::DateTime nextUnblockTime) = 0;
    // The level that holds the blocker; negative for none.
    virtual std::int32_t GetBlockerLevel() const = 0;
    virtual void PlayUnblockAnimation(std::function<void()> onComplete) = 0;
    virtual void TransitionFromLastLevelToCurrentLevel(std::function<void()> onComplete) = 0;
    virtual void SubscribeBlockerStateChanged(std::function<void()> handler) = 0;
    virtual void DoUpdate(Common::KVTTimeVals timeVals) = 0;
};

}  // namespace KVT::Events
