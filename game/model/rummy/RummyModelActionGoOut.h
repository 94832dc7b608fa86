/*
 * Reports which seat went out; the Go Rummy action inherits the seat and its getter and overrides
 * just the kind.
 */
#pragma once
// The player emptied the hand.
#include "game/model/rummy/RummyIModelAction.h"
#include "game/model/turn/TBXIModelActionPlayer.h"

namespace Rummy::Model {

class RummyModelActionGoOut : public RummyIModelAction, public TBX::Model::TBXIModelActionPlayer {
public:
    RummyModelActionKind GetActionKind() const override { return RummyModelActionKind::GoOut; }
    int GetPlayerOfAction() const override { return player; }

    int player = 0;
};

}  // namespace Rummy::Model
