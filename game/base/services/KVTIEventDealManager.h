#pragma once
// What the game logic asks of the event kinds that deal their own games: the
// event deal's replay, reset and completion, its objective's hooks, and the
// analytics parameters of the event. No data: each kind's manager of the
// events framework implements it.
#include "game/base/services/KVTILogicCloudData.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {

class KVTIGameLogicBase;
class KVTTouchCardGroup;

class KVTIEventDealManager : public KVTILogicCloudData {
public:
    virtual bool IsFeatureEnabled() const = 0;
    virtual bool IsPlayingEventDeal() const = 0;
    // The event's map of levels, the next one unlocked when asked.
    virtual void ShowSagaMap(bool unlockNextLevel, bool withTransition) = 0;
    virtual void OnEventDealReset(bool isReplayingSameDeal) = 0;
    virtual void OnDealComplete() = 0;
    // Deals the event deal again, or eases its objective and deals it; the
    // event decides which.
    virtual void ReplayOrEaseDealObjective() = 0;
    virtual void ClearCurrDeal() = 0;
    // Whether the header plays the objective intro at the start of the deal.
    virtual bool ShouldPlayObjectiveIntroAnimation() const = 0;
    // Whether the objective of the event's current deal lets auto-complete run.
    virtual bool ShouldAutoCompleteForCurrDealObjective() const = 0;
    // The objective of the event's current deal may take a tap move over;
    // true when it handled the tap itself.
    virtual bool AttemptOverrideTapToMoveLogic(KVTIGameLogicBase& gameLogic,
                                               KVTTouchCardGroup& group) = 0;
    // Whether the header prepares the objective intro before the event's deal.
    virtual bool ShouldPrepareForObjectiveIntroAnimation() const = 0;
    // Whether an event of this kind is running, and whether the player has
    // completed it.
    virtual bool HasActiveEvent() const = 0;
    virtual bool IsEventCompleted() const = 0;
    // Its entries of the analytics player data (the common event parameters).
    virtual void PopulatePlayerData(KVTPlayerData& data) const = 0;
};

}  // namespace KVT::Common
