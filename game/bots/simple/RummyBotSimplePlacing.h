#pragma once
// The table play shared by the simple bots: the first meld of the hand's
// highest-value arrangement on a free meld stack, or else (when the meld
// restriction allows) the first loose card that can take a table joker's
// place or be laid off. A card takes a joker's place only when the joker it
// brings into the hand can then be laid off or melded, so that no bot ends
// its turn holding a joker taken from the table.
#include <optional>

#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {
class RummyModelGame;
class RummyModelStackHand;
}  // namespace Rummy::Model

namespace Rummy::Bots::RummyBotSimplePlacing {

std::optional<Model::RummyCardList> DecideWhetherToPlaceAMeld(Model::RummyModelGame& model,
                                                              int& stackIdx, int& cardPosition);

// Whether, after the card takes the joker's place at that stack and
// position, the joker has a place on the table (tried on a copy of the game).
bool JokerSwapLeavesAPlayForTheJoker(Model::RummyModelGame& model,
                                     const Model::RummyModelStackHand& hand,
                                     const Model::RummyCard& card, int stackIdx, int position);

// The leftover of the highest-value arrangement of the cards.
Model::RummyCardList Leftover(const Model::RummyCardList& cards);

}  // namespace Rummy::Bots::RummyBotSimplePlacing
