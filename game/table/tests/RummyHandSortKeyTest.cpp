// The hand order: melds by index and by their own order, deadwood at the end
// the handedness asks for, then rank or suit; the result never depends on
// the order the cards come in, and equal cards keep their order.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyHandSortKey.h"

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelStackHand;
using Rummy::Table::MakeRummyHandSortKey;
using Rummy::Table::RummyHandSortOptions;

namespace {

RummyCardList Sort(RummyCardList cards, const RummyModelStackHand& hand, RummyHandSortOptions o) {
    std::vector<std::pair<Rummy::Table::RummyHandSortKey, RummyCard>> keyed;
    for (std::size_t i = 0; i < cards.size(); ++i)
        keyed.emplace_back(MakeRummyHandSortKey(cards[i], static_cast<int>(i), &hand, o), cards[i]);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    RummyCardList out;
    for (const auto& [key, card] : keyed) out.push_back(card);
    return out;
}

const RummyCard kS5{5, 1}, kS6{6, 1}, kS7{7, 1};      // a run of spades
const RummyCard kH9{9, 4}, kD9{9, 2}, kC9{9, 3};      // a set of nines
const RummyCard kDA{1, 2}, kCK{13, 3}, kJoker{1, 5};  // deadwood
const RummyCard kCK2{13, 3, 1};                       // the same king from the second deck

RummyModelStackHand Hand() {
    RummyModelStackHand hand(0);
    hand.allCards = {kS5, kS6, kS7, kH9, kD9, kC9, kDA, kCK, kJoker};
    hand.SetArrangement(std::vector<RummyCardList>{{kH9, kD9, kC9}, {kS5, kS6, kS7}}, std::nullopt);
    return hand;
}

TEST(HandSortKey, MeldsInTheirOrderDeadwoodAtTheHandedEnd) {
    const RummyModelStackHand hand = Hand();
    const RummyCardList shuffled = {kCK, kS7, kJoker, kD9, kS5, kDA, kC9, kH9, kS6};
    struct Case {
        bool meldsToLeft, bySuit;
        RummyCardList expected;
    };
    for (const Case& c : {Case{false, false, {kCK, kDA, kJoker, kH9, kD9, kC9, kS5, kS6, kS7}},
                          Case{true, false, {kH9, kD9, kC9, kS5, kS6, kS7, kCK, kDA, kJoker}},
                          // By suit: diamonds, clubs, hearts, spades, jokers.
                          Case{false, true, {kDA, kCK, kJoker, kH9, kD9, kC9, kS5, kS6, kS7}}}) {
        RummyHandSortOptions o;
        o.meldsToLeft = c.meldsToLeft;
        o.bySuit = c.bySuit;
        // Any starting order gives the same hand.
        RummyCardList start = shuffled;
        for (int turn = 0; turn < 3; ++turn) {
            EXPECT_EQ(Sort(start, hand, o), c.expected) << c.meldsToLeft << c.bySuit << turn;
            std::reverse(start.begin(), start.end());
            std::rotate(start.begin(), start.begin() + 2, start.end());
        }
    }
}

TEST(HandSortKey, EqualCardsAndSortOnlyMeldsKeepTheEarlierOrder) {
    RummyModelStackHand hand = Hand();
    hand.allCards.push_back(kCK2);
    RummyHandSortOptions o;
    // The two kings compare equal: whichever comes first stays first.
    EXPECT_EQ(Sort({kCK2, kCK}, hand, o), (RummyCardList{kCK2, kCK}));
    EXPECT_EQ(Sort({kCK, kCK2}, hand, o), (RummyCardList{kCK, kCK2}));
    // Only the melds are sorted: deadwood keeps its order, before the melds.
    o.sortOnlyMelds = true;
    EXPECT_EQ(Sort({kJoker, kS7, kCK, kH9, kDA, kS5, kC9, kS6, kD9}, hand, o),
              (RummyCardList{kJoker, kCK, kDA, kH9, kD9, kC9, kS5, kS6, kS7}));
    // Ignoring melds sorts every card by rank, then suit.
    o.sortOnlyMelds = false;
    o.ignoreMeldedCards = true;
    EXPECT_EQ(Sort({kH9, kCK, kS5, kDA, kD9}, hand, o), (RummyCardList{kS5, kD9, kH9, kCK, kDA}));
}

}  // namespace
