#include "game/model/meldsearch/RummyMeldCandidates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyUtil::AlmostMeld;
using Rummy::Model::RummyUtil::SlotList;
namespace Util = Rummy::Model::RummyUtil;

namespace {

RummyCardList L(const char* text) {
    return RummyCardList::UnitTestFromString(text);
}

std::string Text(const std::vector<RummyCardList>& melds) {
    return RummyCardList::ListToString(melds);
}

// An almost meld's list with empty places shown as "__".
std::string Text(const SlotList& list) {
    std::string text;
    for (const auto& card : list) {
        if (!text.empty()) text += ' ';
        text += card ? card->ToString() : "__";
    }
    return text;
}

std::vector<std::string> Texts(const std::vector<AlmostMeld>& almost) {
    std::vector<std::string> texts;
    for (const AlmostMeld& a : almost) texts.push_back(Text(a.GetList()));
    return texts;
}

}  // namespace

TEST(RummyMeldCandidatesTest, SetsOfOneRankFromTwoDecks) {
    // All four suits, two of them doubled.
    const RummyCardList cards = L("7h 7s 7d 7c 7h 7s");
    std::vector<AlmostMeld> almost;
    EXPECT_EQ(Text(Util::GetSetMelds(cards, 1, almost, nullptr, false, false)),
              "7h 7s 7d; 7h 7s 7c");
    EXPECT_TRUE(almost.empty());

    const auto sets = Util::GetSetMelds(cards, 1, almost, nullptr, true, false);
    EXPECT_EQ(Text(sets), "7h 7s 7d 7c");
    EXPECT_EQ(Texts(almost), std::vector<std::string>{"7h 7s __"});
    Util::GetSetMelds(cards, 0, almost, nullptr, true, false);
    EXPECT_TRUE(almost.empty());

    // Ignored cards and jokers take no part; pairs become almost-sets.
    const RummyCardList ignored = L("7c");
    EXPECT_EQ(Text(Util::GetSetMelds(L("9h At 7h 9c 7d 7c"), 2, almost, &ignored, false, false)),
              "");
    EXPECT_EQ(Texts(almost), (std::vector<std::string>{"9h 9c __", "7h 7d __"}));
}

TEST(RummyMeldCandidatesTest, RunsOfOneSuit) {
    std::vector<AlmostMeld> almost;
    const struct {
        const char* cards;
        const char* runs;
    } cases[] = {
        {"3s 4s 5s 6s 7s 8s 6s", "3s 4s 5s 6s; 6s 7s 8s"},  // a second copy splits
        {"5s 6s 7s 7s", "5s 6s 7s"},
        {"As 2s 3s Qs Ks", "Qs Ks As"},               // the ace high run is kept
        {"As 2s 3s 4s Qs Ks", "As 2s 3s 4s"},         // unless the low one is longer
        {"4s 5s 6s 4s 5s 6s", "4s 5s 6s; 4s 5s 6s"},  // runs of the second copies
        {"Kc Qc Jc 9h Th Jh 2s 3s 4s 5d 6d 7d", "Jc Qc Kc; 9h Th Jh; 2s 3s 4s; 5d 6d 7d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(Util::GetSequenceMelds(L(c.cards), 0, almost, nullptr, false)), c.runs)
            << c.cards;
    }
}

TEST(RummyMeldCandidatesTest, AlmostRuns) {
    std::vector<AlmostMeld> almost;
    EXPECT_TRUE(Util::GetSequenceMelds(L("5s 6s"), 1, almost, nullptr, false).empty());
    EXPECT_EQ(Texts(almost), (std::vector<std::string>{"__ 5s 6s", "5s 6s __"}));

    // A gap with the next card, largest first.
    Util::GetSequenceMelds(L("3h 5h 6h"), 1, almost, nullptr, false);
    EXPECT_EQ(Texts(almost), (std::vector<std::string>{"3h __ 5h 6h", "__ 5h 6h", "5h 6h __"}));
    // Cards a joker away from either end of a run.
    Util::GetSequenceMelds(L("5h 7h 8h 9h Jh"), 1, almost, nullptr, false);
    EXPECT_EQ(Texts(almost), (std::vector<std::string>{"5h __ 7h 8h 9h", "7h 8h 9h __ Jh"}));
    Util::GetSequenceMelds(L("4h 7h 8h 9h Qh"), 1, almost, nullptr, false);
    EXPECT_TRUE(almost.empty());

    AlmostMeld a;
    a.potentialSequenceCards = {RummyCard(5, 4), std::nullopt, RummyCard(7, 4), std::nullopt};
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a.GetNumberOfNulls(), 2);
    EXPECT_EQ(a.GetTotalDeadwoodScore(), 12);
    EXPECT_TRUE(a.HasMissingCards());
    AlmostMeld b = a;
    EXPECT_TRUE(a.Equals(b));
    b.potentialSequenceCards[2] = RummyCard(7, 4, 1);
    EXPECT_FALSE(a.Equals(b));
}

TEST(RummyMeldCandidatesTest, NeighbourScan) {
    const RummyCardList cards = L("4h 5h 6h Kc 7h");
    for (bool fromEnd : {false, true}) {
        for (bool split : {false, true}) {
            EXPECT_EQ(
                Text(Util::IdentifySpecificTypeOfMeldsInOrder(cards, nullptr, fromEnd, split)),
                "4h 5h 6h");
        }
    }
    // Two jokers side by side: parted only when asked, and only when the
    // second starts a meld of its own with the next two cards.
    const RummyCardList jokers = L("7h 8h At 2t Jh Qh");
    EXPECT_EQ(Text(Util::IdentifySpecificTypeOfMeldsInOrder(jokers, nullptr, false, false)),
              "7h 8h At 2t Jh Qh");
    const RummyCardList apart = L("7h 8h At 2t 5c 5d");
    EXPECT_EQ(Text(Util::IdentifySpecificTypeOfMeldsInOrder(apart, nullptr, false, true)),
              "7h 8h At; 2t 5c 5d");
    EXPECT_EQ(Text(Util::IdentifySpecificTypeOfMeldsInOrder(apart, nullptr, false, false)),
              "7h 8h At 2t");
    // A meld is found from the end as well; ignored cards break melds.
    EXPECT_EQ(
        Text(Util::IdentifySpecificTypeOfMeldsInOrder(L("2c 9s 9h 9d"), nullptr, true, false)),
        "9s 9h 9d");
    const RummyCardList ignored = L("5h");
    EXPECT_EQ(Text(Util::IdentifySpecificTypeOfMeldsInOrder(cards, &ignored, false, false)), "");
}
