/*
 * Asks the tournament manager first, and falls through to the base rule when that manager is
 * absent or shows no banner.
 */
#include "competition/dynamicevents/tournament/TBXToastManager.h"

#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"

namespace TBX::UI {

bool TBXToastManager::CanShowToast() {
    using DynamicEvent::TimedTourney::TBXTimedTourneyManager;
    if (const auto* tourneys = TBXTimedTourneyManager::instance();
        tourneys && tourneys->IsAnyBannerVisible())
        return false;
    return KVTToastManager::CanShowToast();
}

}  // namespace TBX::UI
