#pragma once
// The rules record of one game: players, decks, jokers, hand size, target
// score and options. The game input holds it and the model game keeps the
// same object for the whole game; every round reads it.
#include <memory>

#include "game/model/turn/TBXIModelRules.h"

namespace Rummy::Model {

class RummyModelRules : public TBX::Model::TBXIModelRules {
public:
    // A game is won by the sole leader at or above this score.
    int scoreRequirement = 0;
    // Set by the controller's rules; nothing reads it.
    bool enableDiscardUsefulnessCalculating = false;
    int numberOfStartingCards = 0;
    int numberOfDecks = 0;
    int numberOfPlayers = 0;
    // Jokers per deck; jokers numbered above it are left out of the deal.
    int numberOfJokers = 0;
    // A player may lay off or swap a joker only after placing a meld of their
    // own in the round.
    bool doesRestrictFirstTablePlay = false;
    // Once per round, with the stock empty, the discard pile may become a new
    // stock.
    bool allowFlippingTheDiscardWhenDrawIsEmpty = false;

    bool IsValid() const override { return true; }
    std::unique_ptr<TBX::Model::TBXIModelRules> Copy() const override {
        return std::make_unique<RummyModelRules>(*this);
    }

    // Two players, one deck, two jokers, 10 cards, 150 points, deck flipping.
    static RummyModelRules Default();
    // The same values; the rules of an online game.
    static RummyModelRules DefaultOnline();
};

}  // namespace Rummy::Model
