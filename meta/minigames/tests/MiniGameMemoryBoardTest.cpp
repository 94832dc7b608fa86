// The memory game's cards as data: the deal, the grid, the scale, and the
// game in progress saved and loaded, stored games that are no whole pairs
// being discarded.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTRandom.h"
#include "meta/minigames/KVTMiniGameMemoryBoard.h"

namespace {

using Board = KVT::MiniGames::KVTMiniGameMemoryBoard;

// Counts cards by rank and suit. With 24 cards and a count of 2 for each kind there are 12 kinds,
// and 12 different ranks among them mean that no rank appears in two suits.
TEST(MemoryBoard, ADealHoldsTwelvePairsOfTwelveRanksThreePerSuit) {
    // Thirty seeds, because one lucky shuffle could meet the counts by chance.
    for (int seed = 1; seed <= 30; ++seed) {
        KVT::Common::KVTRandom random(seed);
        Board board;
        board.Deal(random);
        ASSERT_EQ(board.cardDataList.size(), 24u);
        std::map<std::pair<int, int>, int> cards;
        std::set<int> ranks;
        std::map<int, int> perSuit;
        for (const auto& c : board.cardDataList) {
            EXPECT_FALSE(c.isFacingFront);
            ++cards[{static_cast<int>(c.rank), static_cast<int>(c.suit)}];
            ranks.insert(static_cast<int>(c.rank));
        }
        for (const auto& [card, count] : cards) {
            EXPECT_EQ(count, 2) << "seed " << seed;
            // Runs once for each kind, so 3 means three pairs, or six cards, of that suit.
            ++perSuit[card.second];
        }
        EXPECT_EQ(ranks.size(), 12u) << "seed " << seed;
        EXPECT_EQ(perSuit, (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
        EXPECT_FALSE(board.AreAllMatchesMade());
    }
}

// Uses a board 4 wide and 6 high, centred on the origin, so the centre cell lies at (0, 0).
TEST(MemoryBoard, TheGridLeavesItsCentreEmptyAndSpansTheBoard) {
    const Engine::Rect board(-2.0f, -3.0f, 4.0f, 6.0f);
    const float s = Board::CalcScaleForCards(board, 0.7f, 1.0f);
    // The width allows 3.8 / 5 / 0.7, about 1.086, and the height 5.4 / 5 = 1.08. The smaller one
    // wins, so here the height sets the scale.
    EXPECT_FLOAT_EQ(s, std::min(4.0f * 0.95f / 5 / 0.7f, 6.0f * 0.9f / 5));
    // These places are for cards 0.7 wide and 1 high, hence the half sizes 0.35 and 0.5 below.
    const auto places = Board::LayoutPositions(board, 1.0f, 0.7f);
    ASSERT_EQ(places.size(), 24u);
    // Top left and bottom right cards touch the board's corners.
    EXPECT_FLOAT_EQ(places.front().x, -2.0f + 0.35f);
    EXPECT_FLOAT_EQ(places.front().y, 3.0f - 0.5f);
    EXPECT_FLOAT_EQ(places.back().x, 2.0f - 0.35f);
    EXPECT_FLOAT_EQ(places.back().y, -3.0f + 0.5f);
    // The board's centre holds no card: the 12th place is the row's fourth column.
    for (const auto& p : places) EXPECT_FALSE(p.x == 0.0f && p.y == 0.0f);
    // Places 0 to 9 fill the top two rows, and 10 and 11 start the middle one. The next column is
    // the skipped centre, so place 12 lies to its right.
    EXPECT_FLOAT_EQ(places[12].y, 0.0f);
    EXPECT_GT(places[12].x, 0.0f);
}

// Also covers the case without a game, where nothing is written and loading still succeeds.
TEST(MemoryBoard, AGameInProgressLoadsBackWithItsMatchedPairs) {
    KVT::Common::KVTRandom random(4);
    Board board;
    board.Deal(random);
    for (int k = 0; k < 3; ++k) {
        // Takes the cards at 0, 7 and 14. Two of them may form one pair, but three can't, so at
        // least two pairs end up matched, whatever the shuffle.
        const auto c = board.cardDataList[static_cast<std::size_t>(k * 7)];
        board.MarkPairFaceUp(c.rank, c.suit);
    }
    const int matched = board.NumMatchedPairs();
    EXPECT_GE(matched, 2);
    KVT::Common::KVTDictionaryStorage store;
    board.Save(store);
    Board loaded;
    EXPECT_TRUE(loaded.Load(store));
    ASSERT_EQ(loaded.cardDataList.size(), 24u);
    for (std::size_t k = 0; k < 24; ++k) {
        EXPECT_EQ(loaded.cardDataList[k].rank, board.cardDataList[k].rank);
        EXPECT_EQ(loaded.cardDataList[k].suit, board.cardDataList[k].suit);
        EXPECT_EQ(loaded.cardDataList[k].isFacingFront, board.cardDataList[k].isFacingFront);
    }
    EXPECT_EQ(loaded.NumMatchedPairs(), matched);

    // No game in progress saves nothing and loads as none.
    KVT::Common::KVTDictionaryStorage empty;
    Board none;
    none.Save(empty);
    EXPECT_FALSE(empty.HasKey(Board::CARD_LIST_DATA_STRING_KEY));
    // True means that nothing had to be discarded, not that a game was found; HasGameInProgress
    // tells those apart.
    EXPECT_TRUE(none.Load(empty));
    EXPECT_FALSE(none.HasGameInProgress());
    // An empty board counts as fully matched, so this answer alone doesn't prove a win.
    EXPECT_TRUE(none.AreAllMatchesMade());
}

// Starts from a valid save and spoils one property per case; each must be refused and leave the
// board empty.
TEST(MemoryBoard, AStoredGameOfNoWholePairsIsDiscarded) {
    KVT::Common::KVTRandom random(9);
    Board board;
    board.Deal(random);
    KVT::Common::KVTDictionaryStorage good;
    board.Save(good);
    // Each card takes two characters in the codes and one in the flags, so a full deal gives 48
    // and 24.
    const std::string codes = *good.GetString(Board::CARD_LIST_DATA_STRING_KEY, "");
    const std::string flags = *good.GetString(Board::IS_FACING_FRONT_DATA_STRING_KEY, "");
    // The first card's partner, to break its pair.
    std::size_t partner = 1;
    while (codes.substr(2 * partner, 2) != codes.substr(0, 2)) ++partner;
    // A new deal is all face down, so raising the first flag leaves its partner down.
    std::string oneUp = flags;
    oneUp[0] = '1';
    // Copying the first code over the second card makes three of a kind, unless the second card is
    // already the partner. Then the copy changes nothing, and the third card is overwritten too.
    std::string thirdCopy = codes;
    thirdCopy.replace(2, 2, codes.substr(0, 2));
    if (partner == 1) thirdCopy.replace(4, 2, codes.substr(0, 2));
    struct Case {
        const char* what;
        std::string codes;
        std::string flags;
    };
    // The shortened deal loses a card from both texts, 46 and 23 characters, so their lengths
    // still agree and only the number of cards is wrong.
    const Case cases[] = {
        {"texts of unequal length", codes, flags.substr(1)},
        {"too few cards", codes.substr(2), flags.substr(1)},
        {"an unknown card", "X9" + codes.substr(2), flags},
        {"a pair half face up", codes, oneUp},
        {"a card three times", thirdCopy, flags},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KVT::Common::KVTDictionaryStorage store;
        store.SetString(Board::CARD_LIST_DATA_STRING_KEY, c.codes);
        store.SetString(Board::IS_FACING_FRONT_DATA_STRING_KEY, c.flags);
        // Opened anew for each case, so a message from an earlier one can't satisfy the check.
        KVT::Testing::LogCapture log;
        Board loaded;
        EXPECT_FALSE(loaded.Load(store));
        EXPECT_FALSE(loaded.HasGameInProgress());
        EXPECT_TRUE(log.Contains("Stored memory game discarded"));
    }
}

}  // namespace
