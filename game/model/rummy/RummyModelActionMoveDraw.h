#pragma once
// A card was drawn from the stock or taken from the discard pile.
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyIModelAction.h"
#include "game/model/turn/TBXIModelActionPlayer.h"

namespace Rummy::Model {

class RummyModelRound;
class RummyModelStack;

class RummyModelActionMoveDraw : public RummyIModelAction,
                                 public TBX::Model::TBXIModelActionPlayer {
public:
    RummyModelActionKind GetActionKind() const override { return RummyModelActionKind::MoveDraw; }
    int GetPlayerOfAction() const override { return player; }

    // numberOfCardsInHand: the drawing seat's hand size, the card included.
    void CalculateMetaData(const RummyModelRound& round);

    // The card is the one this turn's deck search brought to the top.
    bool isFromDeckSearchRequest = false;
    int player = 0;
    // The stack drawn from, owned by the round.
    const RummyModelStack* fromStack = nullptr;
    RummyCard card;
    int numberOfCardsInHand = 0;
};

}  // namespace Rummy::Model
