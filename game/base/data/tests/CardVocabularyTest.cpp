/*
 * Pins the exact texts, numbers and orders that the card helpers give, including for None and
 * Total, which are no real card. The deck tests rest on one fixed order: spades, diamonds, clubs,
 * hearts, with ace to king in each suit. The same order numbers the slots of a model deck. Where a
 * helper falls back, the logged message is checked along with the result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/data/KVTCardVocabulary.h"
#include "game/base/data/tests/DataTestSupport.h"
#include "platform/log/KVTEngineLog.h"

using namespace KVT::Card;
using KVT::Testing::LogCapture;
using KVT::Testing::PlainCard;

TEST(CardVocabulary, RankAndSuitTexts) {
    EXPECT_EQ(GetCardRankCardText(KVTCardRank::Ace), "A");
    EXPECT_EQ(GetCardRankCardText(KVTCardRank::Ten), "10");
    EXPECT_EQ(GetCardRankCardText(KVTCardRank::King), "K");
    EXPECT_EQ(GetCardRankCardText(KVTCardRank::Total), "");
    EXPECT_EQ(GetCardSuitSymbol(KVTCardSuit::Spades), "\u2660");
    EXPECT_EQ(GetCardSuitSymbol(KVTCardSuit::Hearts), "\u2665");
    EXPECT_EQ(GetCardSuitSymbol(KVTCardSuit::None), "");
    EXPECT_EQ(ToSimpleString(KVTCardRank::Ten, KVTCardSuit::Hearts), "10H");
    EXPECT_EQ(ToSimpleString(KVTCardRank::Queen, KVTCardSuit::None), "Q");
    EXPECT_EQ(KVTCardRankSuit(KVTCardRank::Ace, KVTCardSuit::Spades).ToString(),
              "Rank: Ace, Suit: Spades");
    // 402 fits 4 hundreds for hearts plus 2 for the rank, with the suit digit that encoded deals
    // also use.
    EXPECT_EQ(KVTCardRankSuit(KVTCardRank::Two, KVTCardSuit::Hearts).GetHashCode(), 402);
}

TEST(CardVocabulary, RichTextTags) {
    EXPECT_EQ(FormatCardToTMPLabel(KVTCardSuit::Hearts, KVTCardRank::Queen, true),
              "<color=#FF0016>Q<sprite name=\"Hearts\" color=#FF0016></color>");
    // The flag governs two places at once, the tag around the rank and the attribute on the
    // sprite.
    EXPECT_EQ(FormatCardToTMPLabel(KVTCardSuit::Hearts, KVTCardRank::Queen, false),
              "Q<sprite name=\"Hearts\">");
    EXPECT_EQ(FormatSuitToTMPLabel(KVTCardSuit::Clubs), "<sprite name=\"Clubs\" color=#050606>");
    EXPECT_EQ(FormatSuitToOutlinedTMPLabel(KVTCardSuit::Spades),
              "<sprite=\"FontSuits2Color\" name=\"Spades\">");
    EXPECT_EQ(FormatSuitToGoldTMPLabel(KVTCardSuit::Diamonds),
              "<sprite=\"FontSuitsGold\" name=\"Diamonds\">");
}

TEST(CardVocabulary, ColoursOrderAndRotation) {
    struct Case {
        KVTCardSuit suit;
        KVTCardSuitColor color;
        KVTCardSuitColor standard;
    };
    // None and Total part the two functions: GetSuitColor answers None, while
    // GetStandardColorForSuit answers Black, so its result is a real colour for these suits too.
    const Case cases[] = {{KVTCardSuit::Spades, KVTCardSuitColor::Black, KVTCardSuitColor::Black},
                          {KVTCardSuit::Diamonds, KVTCardSuitColor::Red, KVTCardSuitColor::Red},
                          {KVTCardSuit::Clubs, KVTCardSuitColor::Black, KVTCardSuitColor::Black},
                          {KVTCardSuit::Hearts, KVTCardSuitColor::Red, KVTCardSuitColor::Red},
                          {KVTCardSuit::None, KVTCardSuitColor::None, KVTCardSuitColor::Black},
                          {KVTCardSuit::Total, KVTCardSuitColor::None, KVTCardSuitColor::Black}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetSuitColor(c.suit), c.color);
        EXPECT_EQ(GetStandardColorForSuit(c.suit), c.standard);
    }
    // The size is pinned as well as the sign: three suits of 14 plus twelve ranks fit 42 + 12 =
    // 54, negative because the first card sorts earlier.
    EXPECT_EQ(
        CompareCards(KVTCardSuit::Spades, KVTCardRank::Ace, KVTCardSuit::Hearts, KVTCardRank::King),
        -54);
    // The result can be 360 itself: a full negative turn ends there, while 720 ends at 0, so a
    // range strictly below 360 must not be assumed.
    for (auto [in, out] :
         {std::pair{-90.0f, 270.0f}, std::pair{720.0f, 0.0f}, std::pair{-360.0f, 360.0f},
          std::pair{45.0f, 45.0f}, std::pair{365.5f, 5.5f}}) {
        EXPECT_FLOAT_EQ(NormalizeRotationZ(in), out) << in;
    }
}

TEST(CardVocabulary, LocalizedNamesFallBack) {
    EXPECT_EQ(GetCardSuitName(KVTCardSuit::Diamonds), "Diamonds");
    EXPECT_EQ(GetCardRankName(KVTCardRank::Seven), "7");
    EXPECT_EQ(GetLocKeyForCardSuit(KVTCardSuit::Total),
              KVT::Localization::LocKey::KVT::INVALID_KEY);

    // The sink is shared by the whole process and the lambda holds a reference to this local
    // string, so the previous sink has to be back before the test ends.
    std::string warning;
    auto previous = KVT::Platform::SetEngineWarningSink(
        [&](std::string_view line) { warning += std::string(line); });
    EXPECT_EQ(GetCardRankName(KVTCardRank::None), "0");
    KVT::Platform::SetEngineWarningSink(previous);
    EXPECT_NE(warning.find("Unable to convert card rank to localized key: None"),
              std::string::npos);
}

TEST(DeckOrder, StandardOrderMatchesTheStandardIndex) {
    const auto order = BuildDeckOrder(standardSuits, allRanks);
    ASSERT_EQ(order.size(), 52u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(GetCardIndexForStandardDeck(order[i].rank, order[i].suit), static_cast<int>(i));
    }
    // Thirteen slots per suit: the queen of clubs is 2 * 13 + 11 = 37.
    EXPECT_EQ(GetCardIndexForStandardDeck(KVTCardRank::Queen, KVTCardSuit::Clubs), 37);
    EXPECT_EQ(GetCardIndexForStandardDeck(KVTCardRank::King, KVTCardSuit::Hearts), 51);
}

TEST(DeckOrder, ModelDeckFallsBackToTheSameColourThenAnySuit) {
    // A deck of spades and diamonds only, plus a lone ace of clubs.
    std::vector<PlainCard> cards;
    for (KVTCardSuit s : {KVTCardSuit::Spades, KVTCardSuit::Diamonds})
        for (KVTCardRank r : allRanks) cards.emplace_back(r, s);
    cards.emplace_back(KVTCardRank::Ace, KVTCardSuit::Clubs);
    // Pointers are taken after the last emplace_back, since a growing vector moves its cards and
    // would leave earlier pointers dangling.
    std::vector<KVTICard*> working;
    for (auto& c : cards) working.push_back(&c);

    LogCapture log;
    const auto deck = SelectModelDeck(working);
    EXPECT_EQ(deck[0], &cards[0]);    // ace of spades
    EXPECT_EQ(deck[13], &cards[13]);  // ace of diamonds
    EXPECT_EQ(deck[26], &cards[26]) << "the ace of clubs is its own";
    // No ace left for hearts: its colour partner (diamonds) is taken, so nothing.
    EXPECT_EQ(deck[39], nullptr);
    EXPECT_NE(log.All().find("Deck does not contain a card of Ace rank."), std::string::npos);
    // Every card is used at most once, and all 27 are used.
    std::set<const KVTICard*> used(deck.begin(), deck.end());
    // Slots without a card share the one null entry in the set; removing it leaves 13 + 13 + 1
    // cards.
    used.erase(nullptr);
    EXPECT_EQ(used.size(), 27u);
    EXPECT_TRUE(working.empty());
}
