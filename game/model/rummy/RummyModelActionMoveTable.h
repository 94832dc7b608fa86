#pragma once
// The base of the three table moves: a new meld, a lay-off, a joker swap.
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyIModelAction.h"
#include "game/model/turn/TBXIModelActionPlayer.h"

namespace Rummy::Model {

class RummyModelActionMoveTable : public RummyIModelAction,
                                  public TBX::Model::TBXIModelActionPlayer {
public:
    int GetPlayerOfAction() const override { return player; }

    int player = 0;
    RummyCardList cards;
    int toStackIdx = 0;

protected:
    RummyModelActionMoveTable() = default;
};

}  // namespace Rummy::Model
