/*
 * Pins the fixed numbers and encodings of the Rummy rules against literal tables, so a changed
 * constant or formula fails here by value. The tests share no state and can run in any order. They
 * cover what depends on the player count, the index ranges of hand and meld stacks, the packing of
 * a move into one integer and back, and the rules record with its presets and copies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelLogCapture.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelRules.h"

using Rummy::Model::RummyModelConsts;
using Rummy::Model::RummyModelRules;

// In each row the default is the last and highest of the available scores, such as 150 out of 50,
// 100 and 150 for two players.
TEST(RummyRulesTest, WinScoresAndHandSizesByPlayers) {
    struct Case {
        int players;
        std::vector<int> scores;
        int defaultScore;
    };
    const Case cases[] = {
        {2, {50, 100, 150}, 150}, {3, {100, 200}, 200}, {4, {150, 300}, 300}, {5, {100, 200}, 200}};
    for (const Case& c : cases) {
        EXPECT_EQ(RummyModelConsts::GetAvailableWinScoresForPlayers(c.players), c.scores);
        EXPECT_EQ(RummyModelConsts::GetDefaultWinScoreForPlayers(c.players), c.defaultScore);
    }
    struct Hand {
        int players, decks, size;
    };
    // With one deck, two players get 10 cards and three or four get 7. A second deck brings the
    // larger tables back to 10.
    const Hand hands[] = {{2, 1, 10}, {3, 1, 7}, {4, 1, 7}, {3, 2, 10}, {4, 2, 10}, {2, 2, 10}};
    for (const Hand& h : hands) {
        EXPECT_EQ(RummyModelConsts::GetHandSizeForPlayers(h.players, h.decks), h.size)
            << h.players << " players, " << h.decks << " decks";
    }
}

// Probes both edges of each range: hands take 0 to 3 and melds 6 to 26. Meld n sits at 6 + n, so
// meld 19 gives 25.
TEST(RummyRulesTest, StackIndexSpace) {
    EXPECT_FALSE(RummyModelConsts::IS_MELD_STACK(5));
    EXPECT_TRUE(RummyModelConsts::IS_MELD_STACK(6));
    EXPECT_TRUE(RummyModelConsts::IS_MELD_STACK(25));
    EXPECT_TRUE(RummyModelConsts::IS_MELD_STACK(26));
    EXPECT_FALSE(RummyModelConsts::IS_MELD_STACK(27));
    EXPECT_TRUE(RummyModelConsts::IsHandStackType(0));
    EXPECT_TRUE(RummyModelConsts::IsHandStackType(3));
    EXPECT_FALSE(RummyModelConsts::IsHandStackType(4));
    EXPECT_FALSE(RummyModelConsts::IsHandStackType(-1));
    EXPECT_EQ(RummyModelConsts::STACK_TYPE_HAND(2), 2);
    EXPECT_EQ(RummyModelConsts::STACK_TYPE_MELD(0), 6);
    EXPECT_EQ(RummyModelConsts::STACK_TYPE_MELD(19), 25);
}

TEST(RummyRulesTest, MoveTypeCodeRoundTrips) {
    struct Case {
        int configuration, placement, code;
    };
    // A code is 1000 + 100 * configuration + placement, so 2 with 5 gives 1205. The leading 1000
    // keeps configuration 0 apart from no type: 0 with 99 is 1099.
    const Case cases[] = {{2, 5, 1205}, {9, 0, 1900}, {8, 0, 1800},  {1, 12, 1112},
                          {4, 0, 1400}, {2, 7, 1207}, {0, 99, 1099}, {3, 10, 1310}};
    for (const Case& c : cases) {
        EXPECT_EQ(RummyModelConsts::ConvertToMoveTypeForKVTMoveData(c.configuration, c.placement),
                  c.code);
        EXPECT_EQ(RummyModelConsts::GetMoveConfigurationFromKVTMoveDataType(c.code),
                  c.configuration);
        EXPECT_EQ(RummyModelConsts::GetPlacementIdxFromKVTMoveDataType(c.code), c.placement);
    }
    // No type, and any value below 1000, reads as configuration 0, placement 0.
    for (int code : {-1, 0, 999, 105}) {
        EXPECT_EQ(RummyModelConsts::GetMoveConfigurationFromKVTMoveDataType(code), 0) << code;
        EXPECT_EQ(RummyModelConsts::GetPlacementIdxFromKVTMoveDataType(code), 0) << code;
    }
}

TEST(RummyRulesTest, MoveTypeCodeRefusesWhatItCannotHold) {
    ModelLogCapture log;
    struct Case {
        int configuration, placement;
    };
    // Packed anyway, these would read back as something else: 2 with 100 makes 1300, which is 3
    // with 0, and 1 with -1 makes 1099, which is 0 with 99.
    const Case cases[] = {{2, 100}, {1, -1}, {10, 0}, {-1, 5}};
    for (const Case& c : cases) {
        int code = RummyModelConsts::ConvertToMoveTypeForKVTMoveData(c.configuration, c.placement);
        EXPECT_EQ(code, RummyModelConsts::MOVE_TYPE_NONE);
        EXPECT_EQ(RummyModelConsts::GetMoveConfigurationFromKVTMoveDataType(code), 0);
    }
    // Each refusal logs one error. The assert stops the test before errors[0] is read from an
    // empty list.
    ASSERT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(log.errors[0],
              "Move type cannot hold configuration 2 with placement 100; the record gets no type");
}

TEST(RummyRulesTest, RulesRecordDefaultsAndCopies) {
    RummyModelRules blank;
    EXPECT_EQ(blank.scoreRequirement, 0);
    EXPECT_EQ(blank.numberOfPlayers, 0);
    EXPECT_FALSE(blank.allowFlippingTheDiscardWhenDrawIsEmpty);
    EXPECT_TRUE(blank.IsValid());

    for (const RummyModelRules& rules :
         {RummyModelRules::Default(), RummyModelRules::DefaultOnline()}) {
        EXPECT_EQ(rules.scoreRequirement, 150);
        EXPECT_EQ(rules.numberOfDecks, 1);
        EXPECT_EQ(rules.numberOfPlayers, 2);
        EXPECT_EQ(rules.numberOfStartingCards, 10);
        EXPECT_EQ(rules.numberOfJokers, 2);
        EXPECT_FALSE(rules.doesRestrictFirstTablePlay);
        EXPECT_TRUE(rules.allowFlippingTheDiscardWhenDrawIsEmpty);
        EXPECT_FALSE(rules.enableDiscardUsefulnessCalculating);
    }

    RummyModelRules original = RummyModelRules::Default();
    auto copy = original.Copy();
    // Copy returns a base pointer, so the cast checks that the concrete type survived. The pointer
    // borrows from copy, which stays the owner.
    auto* rummyCopy = dynamic_cast<RummyModelRules*>(copy.get());
    ASSERT_NE(rummyCopy, nullptr);
    EXPECT_EQ(rummyCopy->numberOfJokers, 2);
    rummyCopy->numberOfJokers = 5;
    rummyCopy->doesRestrictFirstTablePlay = true;
    EXPECT_EQ(original.numberOfJokers, 2);
    EXPECT_FALSE(original.doesRestrictFirstTablePlay);
}
