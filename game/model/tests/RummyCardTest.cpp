/*
 * Checks the deck layouts, values, ordering and texts of RummyCard, and its conversion to and from
 * table cards and two-character codes. Most tests walk a table of literal cards and expected
 * results. The maps between table cards and model cards are static state that outlives a test, so
 * the test that fills them empties them before and after. Tests that expect errors create a
 * ModelLogCapture first and clear its list between steps, so that a comparison sees just the
 * errors of its own step.
 */
#include "game/model/rummy/RummyCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ModelLogCapture.h"
#include "game/base/data/KVTICard.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyCardRankSuit.h"

using KVT::Card::KVTCardRank;
using KVT::Card::KVTCardRankSuit;
using KVT::Card::KVTCardSuit;
using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyCardRankSuit;

namespace {

// The suits are numbered 1 to 5 in this order; the index formula and the suit digits of the codes
// below depend on it.
constexpr int S = RummyCard::SUIT_SPADES;
constexpr int D = RummyCard::SUIT_DIAMONDS;
constexpr int C = RummyCard::SUIT_CLUBS;
constexpr int H = RummyCard::SUIT_HEARTS;
constexpr int J = RummyCard::SUIT_JOKERS;

// A table card with nothing but rank and suit. The card maps tell table cards apart by object, so
// two fakes with equal values still count as two cards.
class FakeTableCard : public KVT::Card::KVTICard {
public:
    FakeTableCard(int r, int s)
        : rank(static_cast<KVTCardRank>(r)), suit(static_cast<KVTCardSuit>(s)) {}
    KVTCardRank GetRank() const override { return rank; }
    KVTCardSuit GetSuit() const override { return suit; }
    KVTCardRank rank;
    KVTCardSuit suit;
};

}  // namespace

TEST(RummyCardTest, DecksAreLaidOutBySuitRankThenJokersPerDeck) {
    EXPECT_EQ(RummyCard::GetDeck(1, 0).size(), 52u);
    // A negative number of jokers is taken as none.
    EXPECT_EQ(RummyCard::GetDeck(1, -3).size(), 52u);

    RummyCardList two = RummyCard::GetDeck(2, 2);
    // Two decks of 52 cards with two jokers each: 2 * (52 + 2) = 108.
    ASSERT_EQ(two.size(), 108u);
    EXPECT_EQ(two[51], RummyCard(13, H, 0));
    EXPECT_EQ(two[52], RummyCard(1, J, 0));
    EXPECT_EQ(two[53], RummyCard(2, J, 0));
    // The jokers close their own deck instead of being gathered at the end, so deck 1 starts at
    // index 52 + 2 = 54.
    EXPECT_EQ(two[54], RummyCard(1, S, 1));
    EXPECT_EQ(two[107], RummyCard(2, J, 1));

    RummyCardList full = RummyCard::GetFullDeck();
    // The full deck has 13 jokers per deck, as many as a suit has ranks: 2 * (52 + 13) = 130.
    ASSERT_EQ(full.size(), 130u);
    EXPECT_EQ(full[52], RummyCard(1, J, 0));
    EXPECT_EQ(full[65], RummyCard(1, S, 1));
    // Every card stands where the index formula says.
    for (int d = 0; d < 2; ++d) {
        for (int s = 1; s <= 4; ++s) {
            for (int r = 1; r <= 13; ++r) {
                // For example the 3 of diamonds in deck 1: 1 * 65 + (2 - 1) * 13 + (3 - 1) = 80.
                EXPECT_EQ(full[static_cast<std::size_t>(d * 65 + (s - 1) * 13 + (r - 1))],
                          RummyCard(r, s, d));
            }
        }
        for (int n = 1; n <= 13; ++n) {
            // Joker 13 of deck 1 stands at 65 + 52 + 13 - 1 = 129, the last index.
            EXPECT_EQ(full[static_cast<std::size_t>(d * 65 + 52 + n - 1)], RummyCard(n, J, d));
        }
    }

    // This layout starts with hearts, has clubs from index 13 and ends with the king of spades at
    // 51. It differs from the suit order of GetDeck, so an index into one must not be used on the
    // other.
    RummyCardList mirror = RummyCard::GetDeckMirroringDeal();
    ASSERT_EQ(mirror.size(), 52u);
    EXPECT_EQ(mirror[0], RummyCard(1, H, 0));
    EXPECT_EQ(mirror[13], RummyCard(1, C, 0));
    EXPECT_EQ(mirror[51], RummyCard(13, S, 0));
}

TEST(RummyCardTest, ValuesOfAcesJokersAndFaces) {
    struct Case {
        RummyCard card;
        int sort, score;
        bool ace, joker;
    };
    // Sort and score values differ at the top: an ace sorts as 14 but scores 11, a king sorts as
    // 13 but scores 10. Jokers give 15 for both, whatever their number.
    const Case cases[] = {
        {{1, S}, 14, 11, true, false},
        {{14, D}, 14, 11, true, false},
        // IsAce reads the rank alone: joker number 1 answers true.
        {{1, J}, 15, 15, true, true},
        {{13, J}, 15, 15, false, true},
        {{2, C}, 2, 2, false, false},
        {{9, H}, 9, 9, false, false},
        {{10, H}, 10, 10, false, false},
        {{13, S}, 13, 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card.ToString());
        EXPECT_EQ(c.card.SortValue(), c.sort);
        EXPECT_EQ(c.card.ScoreValue(), c.score);
        EXPECT_EQ(c.card.IsAce(), c.ace);
        EXPECT_EQ(c.card.IsJoker(), c.joker);
    }
    // The desired rank chooses between the low and the high ace; other cards keep their own rank,
    // so the 7 stays 7.
    EXPECT_EQ(RummyCard(1, S).GetRankValueConsideringDesiredRank(14), 14);
    EXPECT_EQ(RummyCard(1, S).GetRankValueConsideringDesiredRank(1), 1);
    EXPECT_EQ(RummyCard(7, S).GetRankValueConsideringDesiredRank(14), 7);
    // A rank outside 1 to 13 becomes the ace and is not cut to the nearest end: 14 gives 1, not
    // 13.
    EXPECT_EQ(RummyCard::ClampRankToUsableRange(14), 1);
    EXPECT_EQ(RummyCard::ClampRankToUsableRange(13), 13);
    EXPECT_EQ(RummyCard::ClampRankToUsableRange(0), 1);
    EXPECT_EQ(RummyCard::SubstituteForCorrectAce(14), 1);
    // This comparison has an order of its own, apart from the suit numbers: spades are suit 1 but
    // compare as 4, diamonds are suit 2 but compare as 1, and jokers come lowest with 0.
    EXPECT_EQ(RummyCard(5, S).GetValueForRummySuitComparison(), 4);
    EXPECT_EQ(RummyCard(5, D).GetValueForRummySuitComparison(), 1);
    EXPECT_EQ(RummyCard(5, J).GetValueForRummySuitComparison(), 0);
}

// A look-up by rank takes the ranks outside 1..13 as the ace: 14 is the high
// ace of a run, so asking for it must not find the king.
TEST(RummyCardTest, LookUpByRankFindsTheAceForTheHighAceAndOutOfRangeRanks) {
    const RummyCardList hand = {{1, S, 0}, {13, S, 0}, {13, H, 0}, {7, S, 0}};
    struct Case {
        int rank;
        std::optional<RummyCard> found;
    } cases[] = {{14, RummyCard(1, S, 0)},  {15, RummyCard(1, S, 0)}, {0, RummyCard(1, S, 0)},
                 {13, RummyCard(13, S, 0)}, {7, RummyCard(7, S, 0)},  {8, std::nullopt}};
    // Rank 8 is within range but not in the hand, so it gives nothing instead of falling back to
    // the ace.
    for (const Case& c : cases) EXPECT_EQ(hand.GetCard(c.rank, S), c.found) << c.rank;
    EXPECT_EQ((RummyCardList{{13, S, 0}}).GetCard(14, S), std::nullopt);  // never the king
}

TEST(RummyCardTest, IdentityDuplicatesHashAndOrder) {
    const RummyCard eight0(8, C, 0), eight1(8, C, 1);
    // Duplicates share rank and suit but come from different decks, while equality includes the
    // deck. So no card is its own duplicate, and two copies are never equal.
    EXPECT_TRUE(RummyCard::AreCardsDuplicates(eight0, eight1));
    EXPECT_FALSE(eight0 == eight1);
    EXPECT_GT(eight1.CompareTo(eight0), 0);
    EXPECT_FALSE(RummyCard::AreCardsDuplicates(eight0, eight0));
    // Jokers are exempt: joker 2 of both decks does not count as a pair of copies.
    EXPECT_FALSE(RummyCard::AreCardsDuplicates(RummyCard(2, J, 0), RummyCard(2, J, 1)));
    EXPECT_FALSE(RummyCard::AreCardsDuplicates(std::optional<RummyCard>(eight0), std::nullopt));
    // Two empty values are equal; an empty value and a card are not.
    EXPECT_TRUE(RummyCard::AreValuesEqual(std::nullopt, std::nullopt));
    EXPECT_FALSE(RummyCard::AreValuesEqual(eight0, std::nullopt));
    EXPECT_TRUE(RummyCard::AreValuesEqual(eight0, RummyCard(8, C, 0)));

    // The three codes fit rank + 13 * suit + 100 * deck: 13 + 13 + 0 = 26, 13 + 13 + 100 = 126 and
    // 13 + 65 + 100 = 178. Within a deck the highest is 13 + 65 = 78, so the decks cannot overlap.
    EXPECT_EQ(RummyCard(13, S, 0).GetHashCode(), 26);
    EXPECT_EQ(RummyCard(13, S, 1).GetHashCode(), 126);
    EXPECT_EQ(RummyCard(13, J, 1).GetHashCode(), 178);
    // Distinct valid cards have distinct codes.
    RummyCardList full = RummyCard::GetFullDeck();
    std::vector<int> codes;
    for (const RummyCard& c : full) codes.push_back(c.GetHashCode());
    std::sort(codes.begin(), codes.end());
    // Sorting brings equal codes side by side, so finding no equal neighbours proves that all the
    // codes differ.
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());

    RummyCardList list = {{2, H, 0}, {13, S, 1}, {1, D, 0}, {13, S, 0}, {1, J, 0}};
    std::sort(list.begin(), list.end());
    // The suit number decides before the rank: both kings of spades precede the ace of diamonds.
    // Between the two kings the lower deck comes first.
    EXPECT_EQ(list, (RummyCardList{{13, S, 0}, {13, S, 1}, {1, D, 0}, {2, H, 0}, {1, J, 0}}));
}

TEST(RummyCardTest, TextForms) {
    EXPECT_EQ(RummyCard(1, S).ToString(), "As");
    EXPECT_EQ(RummyCard(10, D).ToString(), "Td");
    EXPECT_EQ(RummyCard(13, H).ToString(), "Kh");
    // A joker is written like a ranked card with suit letter t, so joker 1 is "At" and joker 10 is
    // "Tt", where the capital T is the rank.
    EXPECT_EQ(RummyCard(1, J).ToString(), "At");
    EXPECT_EQ(RummyCard(10, J).ToString(), "Tt");
    EXPECT_EQ(RummyCard(1, S).ToStringLong(), "Ace of Spades");
    EXPECT_EQ(RummyCard(10, H).ToStringLong(), "10 of Hearts");
    // Jokers have no suit name, so the long text falls back to the suit number 5.
    EXPECT_EQ(RummyCard(3, J).ToStringLong(), "3 of 5");

    EXPECT_EQ(RummyCard::GetRankString(14, true, false), "Ace");
    // Lower case reaches the number words alone: "seven" changes, while "Queen", and "Joker"
    // below, keep their capital. Without the written-out form the digits are returned.
    EXPECT_EQ(RummyCard::GetRankString(12, true, true), "Queen");
    EXPECT_EQ(RummyCard::GetRankString(7, true, false), "Seven");
    EXPECT_EQ(RummyCard::GetRankString(7, true, true), "seven");
    EXPECT_EQ(RummyCard::GetRankString(7, false, true), "7");
    EXPECT_EQ(RummyCard::GetRankString(RummyCard(4, J), true, true), "Joker");
    EXPECT_EQ(RummyCard::GetRankString(RummyCard(4, C), false, false), "4");
    EXPECT_EQ(RummyCard::GetSuitString(3), "Clubs");
    EXPECT_EQ(RummyCard::GetSuitString(5), "5");
}

TEST(RummyCardTest, ParsingShortTexts) {
    ModelLogCapture log;
    // Deck 3 is there to show which calls touch the deck: SetFromString leaves it alone,
    // SetFromStringWithDeck replaces it.
    RummyCard card(5, H, 3);
    // The ten is written T, so "10s" has one character too many. A refused text leaves the card as
    // it was.
    EXPECT_FALSE(card.SetFromString("10s"));
    EXPECT_EQ(card, RummyCard(5, H, 3));
    EXPECT_EQ(log.errors, std::vector<std::string>{"Unable to parse card from string:[10s]"});

    EXPECT_TRUE(card.SetFromString("kD"));
    EXPECT_EQ(card, RummyCard(13, D, 3));  // deck unchanged

    EXPECT_TRUE(card.SetFromStringWithDeck("Ts1"));
    EXPECT_EQ(card, RummyCard(10, S, 1));
    // A third character that is not a digit is read as deck 0, but it must be present: "Ts" alone
    // is refused below.
    EXPECT_TRUE(card.SetFromStringWithDeck("tsx"));
    EXPECT_EQ(card, RummyCard(10, S, 0));
    EXPECT_TRUE(card.SetFromStringWithDeck("3t0"));
    EXPECT_EQ(card, RummyCard(3, J, 0));
    EXPECT_FALSE(card.SetFromStringWithDeck("Ts"));

    log.errors.clear();
    // An unknown rank letter is reported and read as 1, and the call still answers true; only the
    // log tells it apart from a real ace.
    EXPECT_TRUE(card.SetFromString("Xs"));
    EXPECT_EQ(card, RummyCard(1, S, 0));
    EXPECT_EQ(log.errors, std::vector<std::string>{"GetRankFromString() cannot process rank: X"});
    log.errors.clear();
    // An unknown suit is reported in the same way and becomes 1, spades.
    EXPECT_EQ(RummyCard::GetSuitFromString("x"), 1);
    EXPECT_EQ(log.errors, std::vector<std::string>{"GetSuitFromString() cannot process suit: x"});
}

TEST(RummyCardTest, CardMapsNumberCopiesAndReportUnknownCards) {
    ModelLogCapture log;
    // Starts from empty maps whatever ran before, since the next checks expect the errors of a
    // conversion without maps.
    RummyCard::SetKVTCardToRummyCardMap(std::nullopt);
    RummyCard::SetRummyCardToKVTCardMap(std::nullopt);
    FakeTableCard aceA(1, S), two(2, H), aceB(1, S), stranger(5, C);

    EXPECT_FALSE(RummyCard::ConvertFromKVTCard(&aceA));
    EXPECT_EQ(RummyCard::ConvertToKVTCard(RummyCard(1, S)), nullptr);
    EXPECT_EQ(
        log.errors,
        (std::vector<std::string>{
            "Cannot convert KVTCard to RummyCard until BuildCardMaps is successfully called",
            "Cannot convert RummyCard to KVTCard until BuildCardMaps is successfully called"}));

    // The null entry is passed over and does not disturb the numbering of the cards after it.
    std::vector<KVT::Card::KVTICard*> deck = {&aceA, &two, nullptr, &aceB};
    RummyCard::BuildCardMaps(&deck);
    EXPECT_EQ(RummyCard::ConvertFromKVTCard(&aceA), RummyCard(1, S, 0));
    EXPECT_EQ(RummyCard::ConvertFromKVTCard(&two), RummyCard(2, H, 0));
    // The second ace of spades in deck order becomes the copy of deck 1, so the order of the list
    // decides which table card a model card stands for.
    EXPECT_EQ(RummyCard::ConvertFromKVTCard(&aceB), RummyCard(1, S, 1));
    EXPECT_EQ(RummyCard::ConvertToKVTCard(RummyCard(1, S, 1)), &aceB);
    EXPECT_EQ(RummyCard::ConvertToKVTCard(std::nullopt), nullptr);
    EXPECT_FALSE(RummyCard::ConvertFromKVTCard(nullptr));

    log.errors.clear();
    EXPECT_FALSE(RummyCard::ConvertFromKVTCard(&stranger));
    // The deck held two aces of spades, numbered 0 and 1, so a copy of deck 2 has no table card.
    EXPECT_EQ(RummyCard::ConvertToKVTCard(RummyCard(1, S, 2)), nullptr);
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{
                  "Trying to convert KVTCard to RummyCard with unrecognized card, deck may have "
                  "been rebuilt without calling BuildCardMaps",
                  "Trying to convert RummyCard to KVTCard with unrecognized card, deck may have "
                  "been rebuilt without calling BuildCardMaps"}));

    // A missing deck keeps the maps.
    log.errors.clear();
    RummyCard::BuildCardMaps(nullptr);
    EXPECT_EQ(log.errors,
              std::vector<std::string>{"Trying to build card maps with a null or invalid deck"});
    EXPECT_EQ(RummyCard::ConvertFromKVTCard(&aceB), RummyCard(1, S, 1));

    // List conversions: unmapped cards are left out one way, null the other.
    std::vector<KVT::Card::KVTICard*> table = {&two, &stranger, &aceA};
    EXPECT_EQ(RummyCardList::FromKVTCards(table), (RummyCardList{{2, H, 0}, {1, S, 0}}));
    // The null keeps the result as long as the input, so positions in both lists still match.
    EXPECT_EQ(RummyCardList::ToKVTCards({{1, S, 1}, {9, D, 0}}),
              (std::vector<KVT::Card::KVTICard*>{&aceB, nullptr}));

    // The maps point to the fakes, which are locals of this test; emptying them here keeps
    // dangling pointers from outliving it.
    RummyCard::SetKVTCardToRummyCardMap(std::nullopt);
    RummyCard::SetRummyCardToKVTCardMap(std::nullopt);
}

TEST(RummyCardTest, CardCodesOfDealOrders) {
    ModelLogCapture log;
    struct Case {
        int rank, suit;
        const char* code;
    };
    // The first character is the rank, with 1 for the ace and T, J and Q for 10 to 12; the second
    // is the suit digit. Suit 5, the jokers, passes here without an error.
    const Case cases[] = {{1, S, "11"},  {10, H, "T4"}, {3, J, "35"},
                          {12, J, "Q5"}, {10, J, "T5"}, {9, C, "93"}};
    for (const Case& c : cases) {
        RummyCardRankSuit entry(static_cast<KVTCardRank>(c.rank), static_cast<KVTCardSuit>(c.suit));
        EXPECT_EQ(entry.ToEncodedString(), c.code);
    }
    EXPECT_TRUE(log.errors.empty());

    RummyCardRankSuit high(KVTCardRank::Total, KVTCardSuit::Spades);
    // A rank without a code is written as 1 and reported, while the suit digit is written as it
    // stands: rank 20 with suit 7 gives "17".
    EXPECT_EQ(high.ToEncodedString(), "11");
    RummyCardRankSuit odd(static_cast<KVTCardRank>(20), static_cast<KVTCardSuit>(7));
    EXPECT_EQ(odd.ToEncodedString(), "17");
    // The base entry accepts suits 1..4 only.
    KVTCardRankSuit baseJoker(KVTCardRank::Ten, KVTCardSuit::Total);
    // The base class writes the same text for a joker but reports it, unlike the Rummy entry
    // above.
    EXPECT_EQ(baseJoker.ToEncodedString(), "T5");
    // The errors come in the order of the calls. Values without an enumerator name are printed as
    // numbers.
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{
                  "Attempting to encoded a CardRankSuit without valid suit and/or rank. Rank= "
                  "Total, Suit= Spades",
                  "Attempting to encoded a CardRankSuit without valid suit and/or rank. Rank= "
                  "20, Suit= 7",
                  "Attempting to encoded a CardRankSuit without valid suit and/or rank. Rank= "
                  "Ten, Suit= Total"}));

    // Reading codes: 1 and A are aces, unknown characters are None.
    struct Read {
        const char* code;
        KVTCardRank rank;
        KVTCardSuit suit;
    };
    // Reading is stricter than SetFromString: a small t is no rank here, and the suit must be a
    // digit, so "9s" has none. A missing character gives None for its part.
    const Read reads[] = {{"11", KVTCardRank::Ace, KVTCardSuit::Spades},
                          {"A4", KVTCardRank::Ace, KVTCardSuit::Hearts},
                          {"K2", KVTCardRank::King, KVTCardSuit::Diamonds},
                          {"Q5", KVTCardRank::Queen, KVTCardSuit::Total},
                          {"x3", KVTCardRank::None, KVTCardSuit::Clubs},
                          {"9s", KVTCardRank::Nine, KVTCardSuit::None},
                          {"t3", KVTCardRank::None, KVTCardSuit::Clubs},
                          {"T", KVTCardRank::Ten, KVTCardSuit::None},
                          {"", KVTCardRank::None, KVTCardSuit::None}};
    for (const Read& r : reads) {
        SCOPED_TRACE(r.code);
        RummyCardRankSuit entry{std::string_view(r.code)};
        EXPECT_EQ(entry.rank, r.rank);
        EXPECT_EQ(entry.suit, r.suit);
    }
    // A card made from an entry gets deck 0, as the code holds rank and suit alone.
    EXPECT_EQ(RummyCard(RummyCardRankSuit(std::string_view("J3"))), RummyCard(11, C, 0));
}
