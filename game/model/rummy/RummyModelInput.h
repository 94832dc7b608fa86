#pragma once
// The one input record through which a player (the person, a bot, the replay
// of a saved game) acts on a Rummy round: the cards moved, the stacks they
// come from and go to, the place inside a target meld and the move type.
//
//   draw from the stock   the stock card      4 -> hand      type 0
//   take the discard      the discard's top   5 -> hand      type 0
//   deck flip             none                0 -> 0         type 3
//   deck search           one stock card      4 -> 4         type 2, position = its stock index
//   search, no choice     none                0 -> 0         type 2
//   new meld              two or more cards   hand -> empty meld stack
//   lay-off, joker swap   one card            hand -> meld stack, position in the meld
//   discard               one card            hand -> 5
//
// The phases read the cards, the target, the position and the type; the
// source travels with the input into the move records and the animations.
#include <optional>
#include <string>

#include "game/model/rummy/RummyCardList.h"
#include "game/model/turn/TBXIModelInput.h"

namespace Rummy::Model {

class RummyModelInput : public TBX::Model::TBXIModelInput {
public:
    RummyModelInput() = default;
    RummyModelInput(std::optional<RummyCardList> cards, int fromStack, int toStack,
                    int position = 0, int type = 0)
        : inputCards(std::move(cards)),
          fromStackIdx(fromStack),
          toStackIdx(toStack),
          cardPosition(position),
          moveType(type) {}

    // The cards, or an empty list when the input has none.
    const RummyCardList& Cards() const;
    int CardCount() const { return inputCards ? inputCards->Count() : 0; }

    // A deck-search or deck-flip input, or one with at least one card.
    bool IsValid() const;
    // Same cards (both absent, or the same count and equal cards in order),
    // same position and move type; the stack indices are not compared.
    bool EqualsValue(const TBX::Model::TBXIModelInput& other) const override;
    // Copies another Rummy input's cards (into a new list) and its numbers;
    // an input of another class is ignored.
    void PopulateWithData(const TBX::Model::TBXIModelInput& data) override;
    // "type-{0}" without cards, else "card-{0}; fromstack-{1}; tostack-{2}; place-{3}".
    std::string ToString() const override;
    // The cards' short texts joined with nothing between them; empty for an
    // input that is not valid.
    std::string GetCardString() const;
    // "DECK_SEARCH", "DECK_FLIP", "PLAY_CARD" or "NOT_IMPLEMENTED".
    std::string GetReadableInputCode() const override;

    std::optional<RummyCardList> inputCards;
    int fromStackIdx = 0;
    int toStackIdx = 0;
    int cardPosition = 0;
    int moveType = 0;
};

}  // namespace Rummy::Model
