#pragma once
// Hand rating for the rule-table bots: dead cards (seen in the discard pile)
// and unseen cards, what the next player is known to hold and which cards
// would give him melds, whether a card connects to anything, and numeric
// ratings of a hand, alone or against the cards still unseen. Connections are
// those of the meld analysis. Lists passed in are changed only for a moment
// and restored.
#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {
class RummyModelGame;
class RummyModelMeldAnalysis;
class RummyModelStack;
class RummyModelTableMelds;
}  // namespace Rummy::Model

namespace Rummy::Bots {

class RummyBotRulesHandRater {
public:
    using RummyCard = Model::RummyCard;
    using RummyCardList = Model::RummyCardList;
    using Analysis = Model::RummyModelMeldAnalysis;
    using TableMelds = Model::RummyModelTableMelds;

    // The discard pile's cards that are not in the hand, in pile order.
    static RummyCardList GetDeadCards(const Model::RummyModelGame& model,
                                      const RummyCardList& hand);
    // The rules' full card set less one matching card for each card of the
    // hand, of the discard pile and of every table meld.
    static RummyCardList GetUnseenCards(const Model::RummyModelGame& model,
                                        const RummyCardList& hand,
                                        const Model::RummyModelStack& discardStack);
    // What the seat after the one on turn is known to hold, from the round's
    // history of its draws, table plays and discards.
    static RummyCardList GetKnownHandCardsForNextPlayer(const Model::RummyModelGame& model);
    // Each candidate that, added to the known cards, would be part of a
    // possible set or run of three (makesMeld), or else of two
    // (makesIncompleteMeld).
    static void FindCardsThatWillCreateMelds(const RummyCardList& candidates,
                                             const RummyCardList& knownCards,
                                             const RummyCardList& deadCards, int decks,
                                             const TableMelds* tableMelds, RummyCardList& makesMeld,
                                             RummyCardList& makesIncompleteMeld);
    // Whether the card, among the cards, is part of a possible set or run of
    // two, or (on request) of a run with one gap or one card off a table run.
    static bool DoesCardConnectToAnything(RummyCardList& cards, const RummyCard& card,
                                          bool includeGaps, bool includeTableGaps,
                                          const RummyCardList& deadCards, int decks,
                                          const TableMelds* tableMelds);
    static float GetNumberOfConnections(RummyCardList& allCards, const RummyCard& card,
                                        const RummyCardList& deadCards, bool includeGaps, int decks,
                                        const TableMelds* tableMelds);
    // The mean connection count of the hand's cards; 0 for an empty hand.
    // Without an analysis one is built over the hand and the dead cards.
    static float RateHand(const RummyCardList& hand, const RummyCardList& deadCards,
                          bool includeGaps, int decks, const TableMelds* tableMelds,
                          Analysis* analysis);
    // The hand's rating plus the mean change that each unseen card would
    // bring, looking recurseDepth further cards ahead; 0 when the hand or
    // the unseen cards are empty.
    static float RateHandAgainstRemainingUnseenCards(RummyCardList& hand, int recurseDepth,
                                                     const RummyCardList& unseenCards,
                                                     const RummyCardList& deadCards,
                                                     bool includeGaps, int decks,
                                                     const TableMelds* tableMelds,
                                                     Analysis* analysis);
    static float CalculateRatingOfHand(const RummyCardList& hand, const RummyCardList* deadCards,
                                       bool includeGaps, int decks, const TableMelds* tableMelds);
    static float CalculateRatingOfHandAgainstRemainingUnseenCards(
        RummyCardList& hand, bool checkTies, const RummyCardList* unseenCards,
        const RummyCardList* deadCards, bool includeGaps, int decks, const TableMelds* tableMelds);

    // Removes the first card equal to the card; false when there is none.
    static bool RemoveFirst(RummyCardList& cards, const RummyCard& card);
};

}  // namespace Rummy::Bots
