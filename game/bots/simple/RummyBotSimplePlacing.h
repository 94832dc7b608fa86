#pragma once
// The table play shared by the simple bots: the first meld of the hand's
// highest-value arrangement on a free meld stack, or else (when the meld
// restriction allows) the first loose card that can take a table joker's
// place or be laid off.
#include <optional>

#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {
class RummyModelGame;
}

namespace Rummy::Bots::RummyBotSimplePlacing {

std::optional<Model::RummyCardList> DecideWhetherToPlaceAMeld(Model::RummyModelGame& model,
                                                              int& stackIdx, int& cardPosition);

// The leftover of the highest-value arrangement of the cards.
Model::RummyCardList Leftover(const Model::RummyCardList& cards);

}  // namespace Rummy::Bots::RummyBotSimplePlacing
