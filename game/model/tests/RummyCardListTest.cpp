/*
 * Checks RummyCardList by parsing short texts such as "5h As" into lists and comparing lookups,
 * run ranks, totals and texts with literal cards. Parsing numbers repeated codes by deck, so
 * expected cards name a deck wherever copies matter. Where the model is expected to report an
 * error, a ModelLogCapture is created before the calls and its collected texts are compared
 * afterwards.
 */
#include "game/model/rummy/RummyCardList.h"

#include <gtest/gtest.h>

#include <vector>

#include "ModelLogCapture.h"
#include "game/model/rummy/RummyCardRankSuit.h"

using KVT::Card::KVTCardRank;
using KVT::Card::KVTCardSuit;
using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyCardRankSuit;

namespace {

// Card texts write the joker suit as t, so "2t" is RummyCard(2, J), joker number 2.
constexpr int S = RummyCard::SUIT_SPADES;
constexpr int D = RummyCard::SUIT_DIAMONDS;
constexpr int C = RummyCard::SUIT_CLUBS;
constexpr int H = RummyCard::SUIT_HEARTS;
constexpr int J = RummyCard::SUIT_JOKERS;

RummyCardList L(const char* text) {
    return RummyCardList::UnitTestFromString(text);
}

}  // namespace

TEST(RummyCardListTest, AddingAndLookups) {
    RummyCardList list;
    // An empty optional is ignored, so callers can pass on a lookup result without testing it
    // first.
    list.Add(std::optional<RummyCard>());
    EXPECT_EQ(list.Count(), 0);
    list.Add(RummyCard(1, S));
    // The same card, deck included, may be in a list twice; Add does not filter repeats.
    list.Add(RummyCard(1, S));
    EXPECT_EQ(list.Count(), 2);

    RummyCardList hand = L("5h As 7h Kd 2t");
    // Ranks 14 and 0 both stand for the ace in a lookup, whose stored rank is 1.
    EXPECT_EQ(hand.GetCard(14, S), RummyCard(1, S));
    EXPECT_TRUE(hand.Contains(0, S));
    EXPECT_FALSE(hand.Contains(5, S));
    EXPECT_TRUE(hand.Contains(RummyCard(13, D, 0)));
    // Comparing with a whole card includes the deck: the parsed Kd has deck 0, so the copy of deck
    // 1 is not found.
    EXPECT_FALSE(hand.Contains(RummyCard(13, D, 1)));
    EXPECT_TRUE(hand.ContainsExactReference(RummyCard(2, J, 0)));
    EXPECT_TRUE(hand.ContainsAnyOfSuit(J));
    EXPECT_FALSE(hand.ContainsAnyOfSuit(C));
    // A duplicate has the same rank and suit but another deck. The card itself does not qualify,
    // and neither does a joker with the same number.
    EXPECT_EQ(hand.FindDuplicate(RummyCard(13, D, 1)), RummyCard(13, D, 0));
    EXPECT_FALSE(hand.FindDuplicate(RummyCard(13, D, 0)));
    EXPECT_FALSE(hand.FindDuplicate(RummyCard(2, J, 1)));

    EXPECT_EQ(hand.GetAtIndex(1), RummyCard(1, S));
    EXPECT_FALSE(hand.GetAtIndex(-1));
    EXPECT_FALSE(hand.GetAtIndex(5));
    EXPECT_EQ(hand.GetTopCard(), RummyCard(2, J));
    EXPECT_EQ(hand.GetCardFromTop(0), RummyCard(2, J));
    // The top is the end of the list. Counting from it, 4 reaches the first of five cards and 5 is
    // already outside, which gives an empty result.
    EXPECT_EQ(hand.GetCardFromTop(4), RummyCard(5, H));
    EXPECT_FALSE(hand.GetCardFromTop(5));
    EXPECT_EQ(hand.GetBottomCard(), RummyCard(5, H));
    EXPECT_FALSE(RummyCardList().GetTopCard());
    EXPECT_FALSE(RummyCardList().GetRandomCard());
    // The pick is random, so the test can only ask that the card comes from the hand.
    EXPECT_TRUE(hand.Contains(*hand.GetRandomCard()));
}

TEST(RummyCardListTest, SameSuitWithinRanks) {
    struct Case {
        const char* list;
        RummyCard card;
        // Number of ranks that may lie between the two cards: 5h and 7h have one between them, so
        // 1 accepts the pair and 0 refuses it.
        int offset;
        // The card under test has deck 0, so in "5h 5h" it is the first copy; this flag decides
        // whether the second copy, deck 1, counts.
        bool ignoreDuplicates;
        bool expected;
    };
    const Case cases[] = {
        {"5h 7h", {5, H}, 1, false, true},
        {"5h 7h", {5, H}, 0, false, false},
        {"Ah Kh", {1, H}, 0, false, true},  // the ace counts high against the king
        {"Ah 2h", {1, H}, 0, false, true},  // and low against the two
        {"5h 6h", {5, H}, 0, false, true},
        {"5h 6s", {5, H}, 3, false, false},  // another suit
        {"5h At", {5, H}, 5, false, false},  // jokers are skipped
        {"5h 5h", {5, H}, 1, false, true},   // a copy counts as one rank away
        {"5h 5h", {5, H}, 1, true, false},
        {"5h", {5, H}, 13, false, false},  // the card itself is skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(L(c.list).ContainsAnyOfSameSuitWithinXRank(c.card, c.offset, c.ignoreDuplicates),
                  c.expected);
    }

    RummyCardList list = L("Ah 9c 9c At");
    EXPECT_TRUE(list.ContainsAnyOfRankConsideringDesiredRank(14, std::nullopt, false));
    EXPECT_TRUE(list.ContainsAnyOfRankConsideringDesiredRank(1, std::nullopt, false));
    // The desired card itself is left out, and the joker At does not pass for an ace although its
    // rank is 1, so nothing remains.
    EXPECT_FALSE(list.ContainsAnyOfRankConsideringDesiredRank(1, RummyCard(1, H), false));
    // Leaving out the 9c of deck 0 still leaves the copy of deck 1, unless the last argument rules
    // out copies.
    EXPECT_TRUE(list.ContainsAnyOfRankConsideringDesiredRank(9, RummyCard(9, C, 0), false));
    EXPECT_FALSE(list.ContainsAnyOfRankConsideringDesiredRank(9, RummyCard(9, C, 0), true));
}

TEST(RummyCardListTest, RunRanksValuesAndTotals) {
    struct Case {
        const char* list;
        int starting, ending;
    };
    // A natural card fixes the run, whatever numbers the jokers carry. In "At 5h 6h" the 5 stands
    // at index 1, so the run starts at 5 - 1 = 4 and ends at 4 + 3 - 1 = 6. An ace in front counts
    // 1; an ace behind other cards counts 14, so "At 2t Ah" starts at 14 - 2 = 12.
    const Case cases[] = {
        {"At 2t Ah", 12, 14}, {"Ah 2h 3h", 1, 3}, {"At 5h 6h", 4, 6},
        {"Qh Kh Ah", 12, 14}, {"Ah At 2t", 1, 3}, {"Th At", 10, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(L(c.list).GetStartingRank(), c.starting);
        EXPECT_EQ(L(c.list).GetEndingRank(), c.ending);
    }

    ModelLogCapture log;
    // Without a natural card nothing fixes the ranks: jokers alone and an empty list both give 0
    // and an error.
    EXPECT_EQ(L("At 2t").GetStartingRank(), 0);
    EXPECT_EQ(RummyCardList().GetEndingRank(), 0);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"can not find eligible rank",
                                                    "can not find eligible rank"}));
    // Both errors also reach the crash reporter as non-fatal reports, which is what
    // LogErrorFormatAsException adds to a plain error.
    EXPECT_EQ(log.crash->reports.size(), 2u);

    // The cards need not form a proper run. The joker takes its value from its neighbour, 5 - 1 =
    // 4, while the ace in last place answers 14 and not 7.
    RummyCardList run = L("At 5h 6h Ah");
    EXPECT_EQ(run.GetValueOfCardInMeld(0), 4);
    EXPECT_EQ(run.GetValueOfCardInMeld(1), 5);
    EXPECT_EQ(run.GetValueOfCardInMeld(3), 14);
    EXPECT_EQ(L("Ah 2t 3h").GetValueOfCardInMeld(0), 1);
    EXPECT_EQ(L("Ah 2t 3h").GetValueOfCardInMeld(1), 2);
    // Index 4 is one past the end; it gives -1, as does a joker with no natural card beside it.
    EXPECT_EQ(run.GetValueOfCardInMeld(4), -1);
    EXPECT_EQ(L("At 2t").GetValueOfCardInMeld(0), -1);

    RummyCardList mixed = L("2t Ah Kh 5c");
    // The joker costs 15, the ace 11, the king 10 and the five 5, together 41; without the joker
    // 26 remain.
    EXPECT_EQ(mixed.TotalScoreValueWithJokerPenalty(), 41);
    EXPECT_EQ(mixed.TotalScoreValueIgnoreJokers(), 26);
    EXPECT_EQ(RummyCardList().TotalScoreValueWithJokerPenalty(), 0);
}

TEST(RummyCardListTest, HighestAndLowestValues) {
    RummyCardList list = L("Ks 5h Kh Ah 2h 5h 3t");
    EXPECT_EQ(list.GetHighestValueCard(), RummyCard(3, J));
    EXPECT_EQ(list.GetLowestValueCard(), RummyCard(2, H));
    EXPECT_EQ(list.GetHighestValueCardOfSuit(S), RummyCard(13, S));
    EXPECT_EQ(list.GetHighestValueCardOfSuit(H), RummyCard(1, H));
    EXPECT_EQ(L("Ks Kh").GetHighestValueCard(), RummyCard(13, S));  // earliest wins a tie
    // Of the two equal fives the earlier one, deck 0, is returned.
    EXPECT_EQ(list.GetLowestValueCardGreaterThanCard(RummyCard(2, H)), RummyCard(5, H, 0));
    // The answer stays in the suit of the given card: Kh is found although Ks has the same value
    // and stands earlier.
    EXPECT_EQ(list.GetHighestValueCardLessThanCard(RummyCard(1, H)), RummyCard(13, H));
    EXPECT_EQ(list.GetSecondLowestValueCardOfSuit(H), RummyCard(5, H, 0));
    EXPECT_FALSE(list.GetLowestValueCardGreaterThanCard(std::nullopt));
    EXPECT_FALSE(list.GetHighestValueCardLessThanCard(RummyCard(2, H)));
    EXPECT_FALSE(list.GetLowestValueCardOfSuit(C));
    EXPECT_FALSE(RummyCardList().GetHighestValueCard());
    // Both limits are inclusive. Low cards up to 5 are 5h, 2h and 5h, while the joker 3t is left
    // out; high cards from 13 are Ks, Kh, Ah and the joker.
    EXPECT_EQ(list.GetNumOfLowCards(5), 3);
    EXPECT_EQ(list.GetNumOfHighCards(13), 4);

    list.RemoveAllOfSuit(H);
    EXPECT_EQ(list, L("Ks 3t"));
    list.RemoveAllExceptSuit(J);
    EXPECT_EQ(list, L("3t"));
}

TEST(RummyCardListTest, EqualityTextsAndCodeTable) {
    EXPECT_EQ(L("As Th"), L("As Th"));
    // Order is part of equality: the same cards in another order make a different list.
    EXPECT_FALSE(L("As Th").Equals(L("Th As")));
    EXPECT_TRUE(RummyCardList().Equals(RummyCardList()));
    EXPECT_EQ(L("As Th").GetHashCode(), L("As Th").GetHashCode());

    EXPECT_EQ((RummyCardList{{1, S}, {10, H}, {2, J}}).ToString(), "As Th 2t");
    EXPECT_EQ((RummyCardList{{10, D, 1}, {3, J, 0}}).ToStringWithDeck(), "Td1 3t0");
    // Case matters in the code table: As and AS both name the ace of spades, as does not, so the
    // third entry is dropped.
    EXPECT_EQ(L("As AS as").ToStringWithDeck(), "As0 As1");
    const RummyCardList lists[] = {L("As"), L(""), L("Kh Qh")};
    // An empty list still takes its place between the separators.
    EXPECT_EQ(RummyCardList::ListToString(lists), "As; ; Kh Qh");

    // Copies of a code get the next deck; codes that name no card are skipped.
    EXPECT_EQ(L("As AS As As Xx NN 2t"),
              (RummyCardList{{1, S, 0}, {1, S, 1}, {1, S, 2}, {1, S, 2}, {2, J, 0}}));

    const auto& map = RummyCardList::stringToCardMap();
    ASSERT_EQ(map.size(), 131u);
    // The order of the table is fixed: the two spellings of the ace of spades come first, and NN,
    // which maps to no card, comes last.
    EXPECT_EQ(map[0].first, RummyCardList::GetStringToCardMapKey("As", 0));
    EXPECT_EQ(map[1].first, RummyCardList::GetStringToCardMapKey("AS", 0));
    EXPECT_EQ(map[0].second, RummyCard(1, S));
    EXPECT_EQ(map.back().first, RummyCardList::GetStringToCardMapKey("NN", 0));
    EXPECT_FALSE(map.back().second);
    // With deck 0 the key is first character * 1000 + second character, in ASCII 65 * 1000 + 115 =
    // 65115.
    EXPECT_EQ(RummyCardList::GetStringToCardMapKey("As", 0), 'A' * 1000 + 's');
}

TEST(RummyCardListTest, DealOrderNumbersCopiesAndRefusesUnknownEntries) {
    ModelLogCapture log;
    // The suit Total stands for jokers and is accepted; rank None and suit number 7 name no card.
    const std::vector<RummyCardRankSuit> order = {
        {KVTCardRank::Ace, KVTCardSuit::Spades}, {KVTCardRank::Ace, KVTCardSuit::Spades},
        {KVTCardRank::Ace, KVTCardSuit::Total},  {KVTCardRank::None, KVTCardSuit::Clubs},
        {KVTCardRank::Ace, KVTCardSuit::Spades}, {KVTCardRank::King, static_cast<KVTCardSuit>(7)},
    };
    RummyCardList list = RummyCardList::FromCardRankSuits(order);
    // Copies are numbered by order of appearance, even with other entries between them, and
    // refused entries leave no gap.
    EXPECT_EQ(list, (RummyCardList{{1, S, 0}, {1, S, 1}, {1, J, 0}, {1, S, 2}}));
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"Deal order entry names no card: rank 0, suit 3",
                                        "Deal order entry names no card: rank 13, suit 7"}));

    // A deal order encoded and read back gives the same model deck.
    RummyCardList full = RummyCard::GetFullDeck();
    // The codes carry no deck number. The round trip works because the full deck lists deck 0
    // before deck 1, so counting copies gives the same numbers back.
    std::vector<RummyCardRankSuit> encoded;
    for (const RummyCard& c : full) {
        RummyCardRankSuit entry(static_cast<KVTCardRank>(c.rank), static_cast<KVTCardSuit>(c.suit));
        // The entry is built within this expression, while the temporary string behind the view is
        // still alive.
        encoded.emplace_back(std::string_view(entry.ToEncodedString()));
    }
    EXPECT_EQ(RummyCardList::FromCardRankSuits(encoded), full);
}
