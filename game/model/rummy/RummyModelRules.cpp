/*
 * Builds the standard rules record from the shared constants, with one set of values for local and
 * online games.
 */
#include "game/model/rummy/RummyModelRules.h"

#include "game/model/rummy/RummyModelConsts.h"

namespace Rummy::Model {

RummyModelRules RummyModelRules::Default() {
    RummyModelRules rules;
    // The target is looked up for a written-out 2, the hand size for DEFAULT_NUM_PLAYERS, so
    // changing that constant alone leaves the target as it is.
    rules.scoreRequirement = RummyModelConsts::GetDefaultWinScoreForPlayers(2);
    rules.numberOfDecks = RummyModelConsts::DEFAULT_NUM_DECKS;
    rules.numberOfPlayers = RummyModelConsts::DEFAULT_NUM_PLAYERS;
    rules.numberOfStartingCards = RummyModelConsts::GetHandSizeForPlayers(
        RummyModelConsts::DEFAULT_NUM_PLAYERS, RummyModelConsts::DEFAULT_NUM_DECKS);
    rules.numberOfJokers = RummyModelConsts::DEFAULT_NUM_JOKERS;
    rules.doesRestrictFirstTablePlay = RummyModelConsts::DEFAULT_MELD_RESTRICTION;
    rules.allowFlippingTheDiscardWhenDrawIsEmpty = RummyModelConsts::DEFAULT_ALLOW_DECK_FLIPPING;
    rules.enableDiscardUsefulnessCalculating = false;
    return rules;
}

RummyModelRules RummyModelRules::DefaultOnline() {
    // Delegates, so any change to Default applies online too.
    return Default();
}

}  // namespace Rummy::Model
