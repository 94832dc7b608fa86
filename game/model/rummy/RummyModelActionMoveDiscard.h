/*
 * Pairs the discarded card with its player's seat, which the turn model can read without knowing
 * the Rummy class.
 */
#pragma once
// A card was discarded.
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyIModelAction.h"
#include "game/model/turn/TBXIModelActionPlayer.h"

namespace Rummy::Model {

class RummyModelActionMoveDiscard : public RummyIModelAction,
                                    public TBX::Model::TBXIModelActionPlayer {
public:
    RummyModelActionKind GetActionKind() const override {
        return RummyModelActionKind::MoveDiscard;
    }

    int GetPlayerOfAction() const override { return player; }

    // Seat 0 is also the default, so whoever creates the action must set it.
    int player = 0;
    RummyCard card;
};

}  // namespace Rummy::Model
