#pragma once
// A simple bot for tuning: takes the discard when that strictly lowers its
// deadwood, and discards its highest loose playable card.
#include "game/bots/rules/RummyBotBase.h"

namespace Rummy::Bots {

class RummyBotOkay : public RummyBotBase {
public:
    RummyBotOkay() : RummyBotBase("Okay") {}

    std::optional<Model::RummyCard> DecideWhetherToSearchTheDeck(Model::RummyModelGame&) override {
        return std::nullopt;
    }
    bool DecideWhetherToDrawTheDiscard(Model::RummyModelGame& model) override;
    std::optional<Model::RummyCardList> DecideWhetherToPlaceAMeld(Model::RummyModelGame& model,
                                                                  int& stackIdx,
                                                                  int& cardPosition) override;
    std::optional<Model::RummyCard> DecideWhichCardToDiscard(Model::RummyModelGame& model) override;
};

}  // namespace Rummy::Bots
