#pragma once
// Quick questions about single cards against a group of cards (usually a
// hand, often with one candidate card added): is the card part of a possible
// set or run of a given size, does it sit in a run with one gap, does it fit
// two places beyond a table run, how well connected is it. The answers come
// from presence tables of the "all" cards and of the optional "dead" cards
// (out of reach, such as seen discards), one layer per deck copy, so adding
// a card and removing it again leaves every flag as it was.
#include <array>
#include <cstdint>
#include <vector>

#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {

class RummyModelTableMelds;

class RummyModelMeldAnalysis {
public:
    // [rank][suit - 1], ranks 1..13 (index 0 unused).
    using SetLayer = std::array<std::array<bool, 4>, 14>;
    // [suit][rank], suits 1..4 and ranks 1..13 (index 0 unused, ace = 1).
    using SequenceLayer = std::array<std::array<bool, 14>, 5>;
    using SetTable = std::vector<SetLayer>;
    using SequenceTable = std::vector<SequenceLayer>;

    struct CardResult {
        bool isRankPreviouslyAPossibleSet = false;
        bool isCardPreviouslyAPossibleSequence = false;
        int changeInJokers = 0;
        bool isRankNowAPossibleSet = false;
        bool isCardNowAPossibleSequence = false;
        bool isRankNowAnIncompleteSet = false;
        bool isCardNowAnIncompleteSequence = false;
    };

    // One layer per deck (at least one); the table melds may be absent.
    RummyModelMeldAnalysis(int numberOfDecks, const RummyModelTableMelds* tableMelds);

    void Reanalyze(const RummyCardList& allCards, const RummyCardList* deadCards);
    // Adds the card to the "all" cards or removes it, reporting its set and
    // run status before and after.
    CardResult AddOrRemoveCard(const RummyCard& card, bool added);

    // At most one suit of the rank dead and at least size suits of it held.
    bool IsPartOfPossibleSet(const RummyCard& card, int size) const;
    // The card held and with present neighbours of its suit making size.
    bool IsPartOfPossibleSequence(const RummyCard& card, int size) const;
    int GetCountOfSmallestPotentialSetOfRank(const RummyCard& card) const;
    int GetCountOfHighestPotentialSetOfRank(const RummyCard& card) const;
    int GetCountOfHighestPotentialSetOfRank(std::int32_t rank) const;
    bool IsPartOfAGapRun(const RummyCard& card) const;
    bool IsPartOfAGapTableRun(const RummyCard& card, const RummyModelTableMelds* tableMelds) const;
    float GetNumberOfConnections(const RummyCard& card, bool includeGaps) const;

    // The jokers of the list; its other cards marked in the tables.
    static int PopulateDataSetsWithCardList(const RummyCardList& cards, SequenceTable& sequences,
                                            SetTable& sets);
    // +1 / -1 for a joker, else 0 (a valid card marked or cleared).
    static int PopulateAddCard(const RummyCard& card, SequenceTable& sequences, SetTable& sets);
    static int PopulateRemoveCard(const RummyCard& card, SequenceTable& sequences, SetTable& sets);
    // Not a natural card of suit 1..4 and rank 1..13.
    static bool IsInvalidComparisonCard(const RummyCard& card);

    SetTable allSetsByDeck;
    SequenceTable allSequencesByDeck;
    SetTable deadSetsByDeck;
    SequenceTable deadSequencesByDeck;
    int numberOfJokersInCurrentHand = 0;
    int numberOfDecks = 0;
    const RummyModelTableMelds* tableMelds = nullptr;

private:
    // Layer 0 of the "all" cards holds the card.
    bool IsPresent(std::int32_t suit, std::int32_t rank) const;
    // Every copy of the card is dead.
    bool IsDead(std::int32_t suit, std::int32_t rank) const;
    int HeldSuits(std::int32_t rank) const;
    int DeadSuits(std::int32_t rank) const;
};

}  // namespace Rummy::Model
