#pragma once
// What the game logic asks of the table, the hint manager and the deal
// replayer that it owns and drives each frame. The concrete playfield, hint
// manager and deal replayer of the card-game base implement these.
#include "foundations/core/KVTTimeVals.h"

namespace KVT::Common {

class KVTIGameLogicPlayfield {
public:
    virtual ~KVTIGameLogicPlayfield() = default;
    virtual void DoFirstUpdate() = 0;
    virtual void DoUpdate(KVTTimeVals timeVals) = 0;
    virtual bool HasDeck() const = 0;
    virtual void PositionAllCards() = 0;
    // Puts the cards back at their deal start position.
    virtual void PrepareCardsForDeal() = 0;
    // Lays the table out for the current screen; false when nothing changed.
    virtual bool UpdatePlayfield() = 0;
};

class KVTIGameLogicHintManager {
public:
    virtual ~KVTIGameLogicHintManager() = default;
    virtual void DoFirstUpdate() = 0;
    virtual void DoUpdate(KVTTimeVals timeVals) = 0;
    virtual void ClearHints() = 0;
    virtual void ScheduleAutoHints() = 0;
    virtual void ScheduleCancelHints() = 0;
    virtual void UpdateHintCardDimensions() = 0;
    virtual void PerformHints() = 0;
    virtual void ClearCardHighlights() = 0;
};

class KVTIGameLogicReplayer {
public:
    enum class State { Stopped, Playing, WaitingForMove };
    virtual ~KVTIGameLogicReplayer() = default;
    virtual State state() const = 0;
    virtual void DoUpdate(KVTTimeVals timeVals) = 0;
    virtual void OnMovePerformed() = 0;
    virtual void Stop() = 0;
};

}  // namespace KVT::Common
