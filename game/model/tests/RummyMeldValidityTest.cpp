#include "game/model/rummy/RummyMeldValidity.h"

#include <gtest/gtest.h>

#include "ModelLogCapture.h"

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
namespace Util = Rummy::Model::RummyUtil;

namespace {

RummyCardList L(const char* text) {
    return RummyCardList::UnitTestFromString(text);
}

struct MeldCase {
    const char* cards;
    bool isRun;
    bool isSet;
};

}  // namespace

TEST(RummyMeldValidityTest, RunsAndSets) {
    // "At"/"2t" are jokers 1 and 2.
    const MeldCase cases[] = {
        {"Qs Ks As", true, false},      // ace high after the king
        {"As 2s 3s", true, false},      // ace low
        {"Ks As 2s", false, false},     // no wrap-around
        {"At 2t 3s 4s", true, false},   // jokers as ace and two
        {"At 2t 2s 3s", false, false},  // nothing below an ace low
        {"Qs Ks At", true, false},      // joker as the ace
        {"Qs Ks At 2t", false, false},  // nothing above an ace high
        {"Ks At As", false, false},     // the ace would be 15
        {"Qs Ks As At", false, false},  // an ace high ends the run
        {"At Ks As 2t", false, false},  // the same with a joker in front
        {"At Ks As", true, false},      // joker as the queen
        {"5h At 7h", true, false},      // inner gap
        {"5h 6h", false, false},        // too short
        {"5h 6h 7s", false, false},     // two suits
        {"At 2t 5h", false, false},     // one natural card
        {"7h 7c 7d", false, true},        {"7h 7c At 2t", false, true},  // two naturals, two jokers
        {"7h 7h At", false, false},        // same suit twice (two decks)
        {"7h 7c 7d At 2t", false, false},  // five cards
        {"7h 7c 7d 7s At", false, false},  // no suit left for the joker
        {"7h 8c At", false, false},       {"At 2t 3t", false, false},  // jokers only
    };
    for (const MeldCase& c : cases) {
        EXPECT_EQ(Util::IsMeldRun(L(c.cards)), c.isRun) << c.cards;
        EXPECT_EQ(Util::IsMeldSet(L(c.cards)), c.isSet) << c.cards;
    }
}

TEST(RummyMeldValidityTest, CanCardExtendSet) {
    ModelLogCapture log;
    EXPECT_TRUE(Util::CanCardExtendSet(RummyCard(7, RummyCard::SUIT_SPADES), L("7h 7c 7d")));
    EXPECT_TRUE(Util::CanCardExtendSet(RummyCard(1, RummyCard::SUIT_JOKERS), L("7h 7c 7d")));
    EXPECT_FALSE(Util::CanCardExtendSet(RummyCard(7, RummyCard::SUIT_HEARTS, 1), L("7h 7c 7d")));
    EXPECT_FALSE(Util::CanCardExtendSet(RummyCard(8, RummyCard::SUIT_SPADES), L("7h 7c 7d")));
    EXPECT_FALSE(Util::CanCardExtendSet(RummyCard(7, RummyCard::SUIT_SPADES), L("7h 7c 7d At")));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(Util::CanCardExtendSet(RummyCard(7, RummyCard::SUIT_SPADES), L("7h 7c")));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "Cannot check if a card extends given set when set provided has too few cards to be "
              "a valid set.");
}

TEST(RummyMeldValidityTest, SmallListTests) {
    EXPECT_EQ(Util::GetCommonSuitFromCardList(L("At 9h 9s")), RummyCard::SUIT_HEARTS);
    EXPECT_EQ(Util::GetCommonSuitFromCardList(L("At 2t")), -1);
    EXPECT_EQ(Util::GetCommonRankFromCardList(L("At 9h 9s")), 9);
    EXPECT_EQ(Util::GetCommonSortValueFromCardList(L("At Ah")), 14);
    EXPECT_EQ(Util::GetTotalValueOfCards(L("At Ah Kh 5h")), 41);
    EXPECT_TRUE(Util::IsCardDuplicate(RummyCard(9, RummyCard::SUIT_HEARTS), L("9h 9h")));
    EXPECT_FALSE(Util::IsCardDuplicate(RummyCard(9, RummyCard::SUIT_HEARTS), L("9h 9s")));
    EXPECT_EQ(Util::GetJokerInHand(L("9h 2t At")), RummyCard(2, RummyCard::SUIT_JOKERS));
    EXPECT_FALSE(Util::DoesHandContainAJoker(L("9h 9s")));

    const std::pair<const char*, bool> connected[] = {
        {"9h Th", true}, {"Th 9h", false}, {"9h Jh", false},
        {"9h 9s", true}, {"9h", false},    {"Kc 2d 9h 5s Th", true},
    };
    for (const auto& [cards, expected] : connected) {
        EXPECT_EQ(Util::ContainsTwoConnectedNonJokerCards(L(cards)), expected) << cards;
    }
}
