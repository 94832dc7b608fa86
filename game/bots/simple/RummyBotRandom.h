#pragma once
// A simple bot for tuning: takes the discard at random and discards a random
// loose card that the round accepts, from the model's shared generator.
#include "game/bots/rules/RummyBotBase.h"

namespace Rummy::Bots {

class RummyBotRandom : public RummyBotBase {
public:
    RummyBotRandom() : RummyBotBase("Random") {}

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
