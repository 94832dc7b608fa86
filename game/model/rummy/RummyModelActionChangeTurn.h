/*
 * Records a change of turn as two seat indexes, written through the turn model's setters.
 */
#pragma once
// The turn passed from one seat to the next.
#include "game/model/rummy/RummyIModelAction.h"
#include "game/model/turn/TBXIModelActionChangeTurn.h"

namespace Rummy::Model {

class RummyModelActionChangeTurn : public RummyIModelAction,
                                   public TBX::Model::TBXIModelActionChangeTurn {
public:
    RummyModelActionKind GetActionKind() const override { return RummyModelActionKind::ChangeTurn; }

    void SetFromPlayer(int index) override { fromPlayer = index; }
    void SetToPlayer(int index) override { toPlayer = index; }
    int FromPlayer() const { return fromPlayer; }
    int ToPlayer() const { return toPlayer; }

    // Both seats start at 0, so an action whose setters have not run reads as a turn from seat 0
    // to itself.
    int fromPlayer = 0;
    int toPlayer = 0;
};

}  // namespace Rummy::Model
