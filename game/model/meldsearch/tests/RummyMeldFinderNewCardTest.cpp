/*
 * Checks what one new card does for a hand, using small hands written as text and results compared
 * as text. The first two tests cover the choice of the best meld and the separate searches that
 * supply its candidates. The other two cover the run-end checks with their logged errors, then
 * joker swaps and hand positions. Expected texts also fix the order of the cards within a meld, so
 * a change that only reorders them fails here.
 */
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/model/tests/ModelLogCapture.h"

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyUtil::MeldArrangement;
namespace Util = Rummy::Model::RummyUtil;

namespace {

RummyCardList L(const char* text) {
    return RummyCardList::UnitTestFromString(text);
}
// The text must name at least one card, as the first one is taken.
RummyCard C(const char* text) {
    return L(text).front();
}

// The word "none" keeps a missing meld apart from a list that prints as empty text.
std::string Text(const std::optional<RummyCardList>& meld) {
    return meld ? meld->ToString() : "none";
}

}  // namespace

TEST(RummyMeldFinderNewCardTest, BestMeldWithANewCard) {
    const MeldArrangement melds{L("7s 8s 9s")};
    const RummyCardList deadwood = L("Kh 2c");
    const auto fromMelds =
        Util::FindBestSequenceFromExistingMeldsUsingCard(melds, deadwood, C("Ts"));
    EXPECT_EQ(Text(fromMelds), "7s 8s 9s Ts");
    std::int32_t melded = 0;
    std::int32_t value = 0;
    Util::GenerateComparisonDataFromMeldAndDeadwood(fromMelds, melds, deadwood, melded, value);
    // The run with Ts replaces the 7s 8s 9s it overlaps, so 4 cards are melded and not 3 + 4; the
    // deadwood keeps Kh and 2c, 10 + 2 = 12.
    EXPECT_EQ(melded, 4);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(Text(Util::IdentifySimpleMeldExtensionOrAddition(melds, deadwood, C("Ts"))),
              "7s 8s 9s Ts");
    EXPECT_EQ(Text(Util::IdentifyNewOrExtendedMeldWithNewCard(melds, deadwood, C("Ts"))),
              "7s 8s 9s Ts");
    EXPECT_EQ(Text(Util::IdentifyNewOrExtendedMeldWithNewCard(melds, deadwood, C("5d"))), "none");

    // Both variables still hold 4 and 12 here, so the extremes show that they are overwritten even
    // without a candidate. Any real candidate then compares better.
    Util::GenerateComparisonDataFromMeldAndDeadwood(std::nullopt, melds, deadwood, melded, value);
    EXPECT_EQ(melded, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(value, std::numeric_limits<std::int32_t>::max());
}

TEST(RummyMeldFinderNewCardTest, Candidates) {
    // From the deadwood.
    EXPECT_EQ(Text(Util::FindBestSetFromDeadwoodUsingCard(L("9h 9c"), C("At"))), "9h 9c At");
    EXPECT_EQ(Text(Util::FindBestSetFromDeadwoodUsingCard(L("9h 9c 4d"), C("9s"))), "9h 9c 9s");
    // With only one other nine, the free joker 2t fills the third place of the set.
    EXPECT_EQ(Text(Util::FindBestSetFromDeadwoodUsingCard(L("9h 2t 4d"), C("9s"))), "9h 9s 2t");
    EXPECT_EQ(Text(Util::FindBestSetFromDeadwoodUsingCard(L("9h 4d"), C("9s"))), "none");
    EXPECT_EQ(Text(Util::FindBestSequenceFromDeadwoodUsingCard(L("5h 6h Kc"), C("7h"))),
              "5h 6h 7h");
    EXPECT_EQ(Text(Util::FindBestSequenceFromDeadwoodUsingCard(L("5h 2t Kc"), C("7h"))),
              "5h 2t 7h");
    // The first of the largest almost-runs: the empty place in front.
    EXPECT_EQ(Text(Util::FindBestSequenceFromDeadwoodUsingCard(L("5h 6h"), C("At"))), "At 5h 6h");
    EXPECT_EQ(Text(Util::FindBestSequenceFromDeadwoodUsingCard(L("2h 3h"), C("Ah"))), "none");
    // From the melds.
    const MeldArrangement melds{L("7s 7h 7d"), L("Ks Kh Kd"), L("4c At 6c")};
    // The joker fits either set and would make four cards of both; the kings are expected although
    // the sevens come first.
    EXPECT_EQ(Text(Util::FindBestSetFromExistingMeldsUsingCard(melds, C("At"))), "Ks Kh Kd At");
    EXPECT_EQ(Text(Util::FindBestSetFromExistingMeldsUsingCard(melds, C("7c"))), "7s 7h 7d 7c");
    // The run grows at both ends: 7c follows 6c, 8c follows from the deadwood, and the free joker
    // 2t goes in front of 4c.
    EXPECT_EQ(Text(Util::FindBestSequenceFromExistingMeldsUsingCard(melds, L("8c 2t"), C("7c"))),
              "2t 4c At 6c 7c 8c");
    // The joker in 4c At 6c stands for the five of clubs, so 5c takes its place and the result no
    // longer holds the joker.
    EXPECT_EQ(Text(Util::FindJokeSwapMeld(melds, RummyCardList(), C("5c"))), "4c 5c 6c");
    EXPECT_EQ(Text(Util::FindJokeSwapMeld(melds, RummyCardList(), C("5h"))), "none");
    // A new arrangement of all the cards with the new one.
    EXPECT_EQ(Text(Util::FindNewMeldFromAddingNewCard({L("7s 8s 9s")}, L("Kh Kc 2d"), C("Kd"))),
              "Kh Kc Kd");
    // Ts would raise the melded cards from 3 to 4, but still in one meld, and this search wants
    // more melds as well.
    EXPECT_EQ(Text(Util::FindNewMeldFromAddingNewCard({L("7s 8s 9s")}, L("Kh 2d"), C("Ts"))),
              "none");
}

TEST(RummyMeldFinderNewCardTest, RunEnds) {
    ModelLogCapture log;
    int needed = -1;
    // The joker stands for the king here, so the ace fits above it.
    EXPECT_TRUE(Util::CanCardAfterExtendRun(C("As"), L("Js Qs At")));
    // A run that ends in an ace cannot grow upwards, however many jokers are free.
    for (int jokers : {0, 2}) {
        EXPECT_FALSE(Util::CanCardAfterExtendRun(C("As"), L("Qs Ks As"), jokers, needed));
        EXPECT_FALSE(Util::CanCardAfterExtendRun(C("At"), L("Qs Ks As"), jokers, needed));
    }
    EXPECT_TRUE(Util::CanCardBeforeExtendRun(C("As"), L("2s 3s 4s")));
    EXPECT_FALSE(Util::CanCardBeforeExtendRun(C("At"), L("As 2s 3s")));
    // Sevens and eights are missing between 6h and 9h, hence two jokers; Th would need a third and
    // is refused.
    EXPECT_TRUE(Util::CanCardAfterExtendRun(C("9h"), L("4h 5h 6h"), 2, needed));
    EXPECT_EQ(needed, 2);
    EXPECT_FALSE(Util::CanCardAfterExtendRun(C("Th"), L("4h 5h 6h"), 2, needed));
    // The leading joker counts as the four, which leaves only the three to bridge.
    EXPECT_TRUE(Util::CanCardBeforeExtendRun(C("2h"), L("At 5h 6h"), 1, needed));
    EXPECT_EQ(needed, 1);
    EXPECT_FALSE(Util::CanCardAfterExtendRun(C("7s"), L("4h 5h 6h")));
    // Plain refusals log nothing; only the unusable runs below, one too short and one all jokers,
    // add errors.
    EXPECT_TRUE(log.errors.empty());

    EXPECT_FALSE(Util::CanCardAfterExtendRun(C("7h"), L("5h 6h")));
    EXPECT_FALSE(Util::CanCardBeforeExtendRun(C("7h"), L("At 2t 3t")));
    // Stops the test if an error is missing, before the list is indexed.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0],
              "Cannot check if a card extends given run when run provided has too few cards to be "
              "a valid run.");
    EXPECT_EQ(log.errors[1].rfind("Could not find non-joker in run", 0), 0u);
}

TEST(RummyMeldFinderNewCardTest, JokerSwapsAndHandPositions) {
    const RummyCardList run = L("5h At 7h");
    int position = -1;
    EXPECT_EQ(Util::GetRecommendedJokerSwapForCard(C("6h"), run, position), C("At"));
    EXPECT_EQ(position, 2);
    EXPECT_EQ(run, L("5h At 7h"));
    // A joker cannot replace a joker, and the position goes from 2 back to 0.
    EXPECT_FALSE(Util::GetRecommendedJokerSwapForCard(C("2t"), run, position));
    EXPECT_EQ(position, 0);

    EXPECT_EQ(Util::CanJokerSwapForCard(C("6h"), run, 2), C("At"));
    // Position 1 holds the natural 5h, while 0 and 4 lie outside the three 1-based places.
    for (int p : {0, 1, 4}) EXPECT_FALSE(Util::CanJokerSwapForCard(C("6h"), run, p)) << p;
    EXPECT_FALSE(Util::CanJokerSwapForCard(C("6s"), run, 2));
    EXPECT_FALSE(Util::CanJokerSwapForCard(C("2t"), run, 2));

    using Positions = std::vector<std::int32_t>;
    // The meld fills positions 5 to 7, so 7c would go to 8; taking it from position 2, ahead of
    // the meld, shifts everything down by one to 7.
    EXPECT_EQ(Util::GetValidMeldExtendingIndexesForCard(5, L("4c 5c 6c"), C("7c"), 2),
              Positions{7});
    // Taking the card from position 9, behind the meld, shifts nothing, so the front stays at 5.
    EXPECT_EQ(Util::GetValidMeldExtendingIndexesForCard(5, L("4c 5c 6c"), C("3c"), 9),
              Positions{5});
    EXPECT_EQ(Util::GetValidMeldExtendingIndexesForCard(5, L("4c 5c 6c"), C("5c"), -1),
              Positions{6});
    // A set has no order, so the card may go before, between or after its three cards.
    EXPECT_EQ(Util::GetValidMeldExtendingIndexesForCard(0, L("7s 7h 7d"), C("7c"), -1),
              (Positions{0, 1, 2, 3}));
    EXPECT_TRUE(Util::GetValidMeldExtendingIndexesForCard(0, L("7s 7h 7d"), C("7s"), -1).empty());
    EXPECT_TRUE(Util::GetValidMeldExtendingIndexesForCard(0, L("7s 8h"), C("9s"), -1).empty());
}
