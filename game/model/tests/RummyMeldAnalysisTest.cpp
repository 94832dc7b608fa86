/*
 * Feeds small hands, written as text, to the hand analysis and checks the flags and counts it
 * derives for sets, runs, gaps and connections. Reanalyze rebuilds the state from a hand and an
 * optional list of dead cards, while AddOrRemoveCard changes that state by one card and reports
 * what changed. The queries read the state left by the latest of these calls, so the order of
 * calls within a test matters. A table can be given to the constructor or to a single query.
 */
#include "game/model/rummy/RummyModelMeldAnalysis.h"

#include <gtest/gtest.h>

#include "game/model/rummy/RummyModelTableMelds.h"

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelMeldAnalysis;
using Rummy::Model::RummyModelTableMelds;

namespace {

// The suit letter t marks a joker, so "2t" is joker 2 and "At" is joker 1, while "Th" is the ten
// of hearts.
RummyCardList L(const char* text) {
    return RummyCardList::UnitTestFromString(text);
}
// The text must name at least one card, since front() needs a list that is not empty.
RummyCard C(const char* text) {
    return L(text).front();
}

constexpr std::size_t kHearts = RummyCard::SUIT_HEARTS;

}  // namespace

TEST(RummyMeldAnalysisTest, LayersCountCopies) {
    RummyModelMeldAnalysis analysis(2, nullptr);
    analysis.Reanalyze(L("7h 7h 2t"), nullptr);
    EXPECT_EQ(analysis.numberOfJokersInCurrentHand, 1);
    // Layer 0 needs one held copy and layer 1 needs two, so the pair of sevens sets both.
    EXPECT_TRUE(analysis.allSequencesByDeck[0][kHearts][7]);
    EXPECT_TRUE(analysis.allSequencesByDeck[1][kHearts][7]);
    // Sequence layers are indexed by suit, then rank. Set layers go by rank, then suit less one,
    // hence the shifted hearts index.
    EXPECT_TRUE(analysis.allSetsByDeck[1][7][kHearts - 1]);
    // One seven stays in hand, so only the upper layer may clear.
    analysis.AddOrRemoveCard(C("7h"), false);
    EXPECT_TRUE(analysis.allSequencesByDeck[0][kHearts][7]);
    EXPECT_FALSE(analysis.allSequencesByDeck[1][kHearts][7]);

    // A card is dead only when every copy is.
    const RummyCardList one = L("8h");
    analysis.Reanalyze(L("8s 8d"), &one);
    EXPECT_EQ(analysis.GetCountOfSmallestPotentialSetOfRank(C("8s")), 0);
    const RummyCardList both = L("8h 8h At");
    analysis.Reanalyze(L("8s 8d"), &both);
    EXPECT_EQ(analysis.GetCountOfSmallestPotentialSetOfRank(C("8s")), 1);
    EXPECT_EQ(analysis.GetCountOfHighestPotentialSetOfRank(C("8s")), 2);
    EXPECT_EQ(analysis.GetCountOfHighestPotentialSetOfRank(8), 2);
    EXPECT_EQ(analysis.GetCountOfHighestPotentialSetOfRank(C("At")), 0);
}

TEST(RummyMeldAnalysisTest, AddingAndRemovingRestoresEveryFlag) {
    RummyModelMeldAnalysis analysis(2, nullptr);
    analysis.Reanalyze(L("7h 7s 5h 6h Kd Kd"), nullptr);
    // These are copies, so the loop compares against the flags from before its first change and
    // not against the live ones.
    const auto sets = analysis.allSetsByDeck;
    const auto sequences = analysis.allSequencesByDeck;
    // The cards cover a third suit of a held rank (7d), a second copy (7h), a run neighbour (4h),
    // a rank held twice in one suit (Kc), a joker and an unrelated nine. Each removal must undo
    // its addition exactly, or the drift would show up in the next round of the loop.
    for (const RummyCard& card : L("7d 7h 4h Kc At 9c")) {
        const auto added = analysis.AddOrRemoveCard(card, true);
        const auto removed = analysis.AddOrRemoveCard(card, false);
        EXPECT_EQ(added.changeInJokers, card.IsJoker() ? 1 : 0);
        EXPECT_EQ(removed.changeInJokers, card.IsJoker() ? -1 : 0);
        EXPECT_EQ(analysis.allSetsByDeck, sets) << card.ToString();
        EXPECT_EQ(analysis.allSequencesByDeck, sequences) << card.ToString();
        EXPECT_EQ(analysis.numberOfJokersInCurrentHand, 0);
    }
    // Sevens go from two suits to three, which makes a complete set and not an incomplete one. No
    // diamond lies next to the seven, so both sequence flags stay false.
    const auto result = analysis.AddOrRemoveCard(C("7d"), true);
    EXPECT_FALSE(result.isRankPreviouslyAPossibleSet);
    EXPECT_FALSE(result.isCardPreviouslyAPossibleSequence);
    EXPECT_TRUE(result.isRankNowAPossibleSet);
    EXPECT_FALSE(result.isRankNowAnIncompleteSet);
    EXPECT_FALSE(result.isCardNowAPossibleSequence);
    EXPECT_FALSE(result.isCardNowAnIncompleteSequence);
    // The four extends the held 5h 6h 7h to a run of four.
    const auto run = analysis.AddOrRemoveCard(C("4h"), true);
    EXPECT_TRUE(run.isCardNowAPossibleSequence);
}

TEST(RummyMeldAnalysisTest, PossibleSetsAndRuns) {
    RummyModelMeldAnalysis analysis(1, nullptr);
    analysis.Reanalyze(L("Ah Kh 2h 9s 9d"), nullptr);
    // The ace sees the king below and the two above; each of those sees only
    // the ace.
    EXPECT_TRUE(analysis.IsPartOfPossibleSequence(C("Ah"), 3));
    // The second argument is the count to reach. The ace reaches 3 by counting neighbours on both
    // sides, which does not make K-A-2 a meld; the king reaches 2, itself and the ace.
    EXPECT_FALSE(analysis.IsPartOfPossibleSequence(C("Kh"), 3));
    EXPECT_FALSE(analysis.IsPartOfPossibleSequence(C("2h"), 3));
    EXPECT_TRUE(analysis.IsPartOfPossibleSequence(C("Kh"), 2));
    EXPECT_FALSE(analysis.IsPartOfPossibleSequence(C("3h"), 2));  // not held
    EXPECT_TRUE(analysis.IsPartOfPossibleSet(C("9c"), 2));        // own suit need not be held
    EXPECT_FALSE(analysis.IsPartOfPossibleSet(C("9c"), 3));
    const RummyCardList dead = L("9h 9c");
    // With one deck and two nines dead, two suits are left, one short of a set. The query
    // therefore refuses even the threshold of 2 that the held nines meet.
    analysis.Reanalyze(L("9s 9d"), &dead);
    EXPECT_FALSE(analysis.IsPartOfPossibleSet(C("9s"), 2));
    EXPECT_FALSE(analysis.IsPartOfPossibleSequence(C("At"), 1));
}

TEST(RummyMeldAnalysisTest, GapsAndConnections) {
    RummyModelMeldAnalysis analysis(1, nullptr);
    // Each pair lacks one card: the king between Qd and Ad, with the ace counted high, and the six
    // between 5c and 7c.
    analysis.Reanalyze(L("Qd Ad 5c 7c"), nullptr);
    EXPECT_TRUE(analysis.IsPartOfAGapRun(C("Qd")));
    EXPECT_TRUE(analysis.IsPartOfAGapRun(C("Ad")));
    EXPECT_TRUE(analysis.IsPartOfAGapRun(C("5c")));
    EXPECT_TRUE(analysis.IsPartOfAGapRun(C("7c")));
    const RummyCardList deadKing = L("Kd 6c");
    // A gap counts while its card can still turn up. With a single deck, one dead copy closes it
    // for the cards on both sides.
    analysis.Reanalyze(L("Qd Ad 5c 7c"), &deadKing);
    EXPECT_FALSE(analysis.IsPartOfAGapRun(C("Qd")));
    EXPECT_FALSE(analysis.IsPartOfAGapRun(C("Ad")));
    EXPECT_FALSE(analysis.IsPartOfAGapRun(C("5c")));

    RummyModelTableMelds table(6);
    table.AddCards(6, L("5c 6c 7c"), 0, false);
    table.AddCards(7, L("Jh Qh Kh"), 0, false);
    // A gap card for a table run lies one missing card beyond an end: 3c lacks the four, 9c the
    // eight, and 9h the ten below the jack.
    EXPECT_TRUE(analysis.IsPartOfAGapTableRun(C("3c"), &table));
    EXPECT_TRUE(analysis.IsPartOfAGapTableRun(C("9c"), &table));
    EXPECT_TRUE(analysis.IsPartOfAGapTableRun(C("9h"), &table));
    EXPECT_FALSE(analysis.IsPartOfAGapTableRun(C("9d"), &table));
    EXPECT_FALSE(analysis.IsPartOfAGapTableRun(C("Ah"), &table));  // nothing above the king
    const RummyCardList deadFour = L("4c");
    analysis.Reanalyze(L("3c"), &deadFour);
    EXPECT_FALSE(analysis.IsPartOfAGapTableRun(C("3c"), &table));

    RummyModelMeldAnalysis hand(1, &table);
    hand.Reanalyze(L("4h 5h 6h"), nullptr);
    // The end card of the run scores the same 5 as the middle one. 9h is not in the hand and
    // scores 0, although the table's jack of hearts is just one gap away.
    EXPECT_FLOAT_EQ(hand.GetNumberOfConnections(C("5h"), false), 5.0f);
    EXPECT_FLOAT_EQ(hand.GetNumberOfConnections(C("4h"), false), 5.0f);
    EXPECT_FLOAT_EQ(hand.GetNumberOfConnections(C("9h"), false), 0.0f);
    hand.Reanalyze(L("3c 9s 9d Jh"), nullptr);
    // 9s: one other suit (1), the gap card Jh is another suit (no gap bonus).
    EXPECT_FLOAT_EQ(hand.GetNumberOfConnections(C("9s"), true), 1.0f);
    // 3c: a gap card of the table run 5-6-7 of clubs.
    EXPECT_FLOAT_EQ(hand.GetNumberOfConnections(C("3c"), false), 0.5f);
    hand.Reanalyze(L("7s 9s"), nullptr);
    // The flag adds the bonus for a gap within the hand, here the missing 8s. The gap to a table
    // run scored 0.5 for 3c above with the flag off.
    EXPECT_FLOAT_EQ(hand.GetNumberOfConnections(C("7s"), true), 0.5f);
    EXPECT_FLOAT_EQ(hand.GetNumberOfConnections(C("7s"), false), 0.0f);
}
