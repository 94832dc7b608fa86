/*
 * Picks saga-map positions and objective-failure texts by plain calculation, without touching the
 * map or the prompt.
 */
#include "ui/shell/flows/KVTWeeklyEventRules.h"

#include <algorithm>

namespace KVT::UI {

KVTSagaMapTargets SagaMapTargets(int highestUnlockedLevel, int dealsInEvent, bool unlockNextLevel,
                                 bool levelIsDecoration) {
    KVTSagaMapTargets t;
    if (!unlockNextLevel) {
        t.mapLevel = t.markerLevel = std::min(highestUnlockedLevel, dealsInEvent);
        return t;
    }
    // With level 6 just unlocked out of 10 deals, levelWon and the marker are 5, and the map is 6
    // for a decoration, else 5. After the last deal (11 unlocked), the cap keeps all three at 10.
    t.levelWon = highestUnlockedLevel - 1;
    t.mapLevel = std::min(dealsInEvent, levelIsDecoration ? highestUnlockedLevel : t.levelWon);
    t.markerLevel = std::min(t.levelWon, dealsInEvent);
    return t;
}

KVTObjectiveFailedTexts ObjectiveFailedTexts(bool nextDealEases) {
    if (nextDealEases)
        return {"DEAL_OBJECTIVE_DIFFERENT_DEAL", "NEW_DEAL", "NewDeal",
                "ObjectiveIncompletePromptNewDealButton"};
    return {"DEAL_OBJECTIVE_TRY_AGAIN", "RETRY", "Retry", "ObjectiveIncompletePromptRetryButton"};
}

}  // namespace KVT::UI
