#pragma once
// Whether a level unlock on the map sounds as a challenge level's: the
// holiday event kind is available and its highest unlocked level is one of
// its challenge levels.
#include "game/base/services/KVTIHolidayEventsManager.h"

namespace KVT::SagaMap {

inline bool HolidayChallengeLevelReached() {
    return Common::KVTIHolidayEventsManager::IsFeatureAvailable() &&
           Common::KVTIHolidayEventsManager::instance()->IsHighestUnlockedLevelAChallengeLevel();
}

}  // namespace KVT::SagaMap
