#pragma once
// One pile of cards of a Rummy round: a hand, the stock, the discard pile or a
// table meld. The cards are in order with the top card last; playableCards
// holds the cards that may be played from the pile in the current phase.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {

class RummyModelStack {
public:
    // The stack index of the round: 0-3 hands by seat, 4 the stock, 5 the
    // discard pile, 6-25 the table meld stacks.
    explicit RummyModelStack(std::int32_t argId) : id(argId) {}
    virtual ~RummyModelStack() = default;
    RummyModelStack(const RummyModelStack&) = default;
    RummyModelStack& operator=(const RummyModelStack&) = default;
    RummyModelStack(RummyModelStack&&) = default;
    RummyModelStack& operator=(RummyModelStack&&) = default;

    void SetAllPlayable();
    // All cards playable but the first one equal to the card.
    void SetAllPlayableExcept(const std::optional<RummyCard>& card);
    // Only the top card playable; nothing when the stack is empty.
    void SetTopPlayable();

    std::optional<RummyCard> GetTopCard() const { return allCards.GetTopCard(); }
    std::optional<RummyCard> GetCardFromTop(int depth) const {
        return allCards.GetCardFromTop(depth);
    }

    // Changes of the cards; unless prevented each ends with Recalculate.
    // An absent card is ignored; removing a card that is not there changes
    // nothing.
    virtual void AddCard(const std::optional<RummyCard>& card, bool preventCalculations);
    virtual void AddCards(const RummyCardList& cards, bool preventCalculations);
    virtual void RemoveCard(const RummyCard& card, bool preventCalculations);
    virtual void RemoveCards(const RummyCardList& cards, bool preventCalculations);
    // Does nothing in a plain stack.
    virtual void Recalculate(std::span<const RummyCard> cards, bool didAddCard);

    std::int32_t id;
    RummyCardList allCards;
    RummyCardList playableCards;
};

}  // namespace Rummy::Model
