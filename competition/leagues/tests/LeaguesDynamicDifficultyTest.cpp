// Dynamic difficulty: loss mode after two losses and how wins end it, win
// mode from the last gem category only with the remote switch, the level
// inside the target category, and the stored keys.
#include <gtest/gtest.h>

#include "competition/leagues/TBXLeaguesDynamicDifficultyManager.h"
#include "competition/leagues/tests/LeaguesTestSupport.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using TBX::Leagues::RequestedBotRequirements;
using TBX::Leagues::TBXLeaguesDynamicDifficultyManager;

// Each test works on one difficulty manager bound to live state: it holds the address of the
// ladder and asks a closure for the tier. A test can therefore change the tier or the ladder
// halfway and the next query sees it, while the streak built up so far is kept.
struct Difficulty : ::testing::Test {
    Difficulty() {
        manager.configuration = &ladder;
        manager.currentTier = [this] { return tier; };
    }
    // The requirements are left at their defaults, so this gives the level of an ordinary leagues
    // game without a daily tournament.
    std::int32_t Level() { return manager.GetDifficultyLevel(tier, ladder, {}); }

    // Twelve tiers in three categories starting at 0, 4 and 8.
    TBX::Leagues::TBXLeaguesConfiguration ladder = LeaguesTest::Ladder("AAAABBBBCCCC");
    TBXLeaguesDynamicDifficultyManager manager;
    std::int32_t tier = 9;
};

// Tier 9 is the second tier of the last category (8 + 1), so one category down is 4 + 1 = 5.
// Adjustment -3 would point below the first category and is held there: 0 + 1 = 1.
TEST_F(Difficulty, TwoLossesMoveTheBotsOneCategoryDownAtTheSamePosition) {
    EXPECT_EQ(Level(), 9);
    manager.OnLeaguesGameLost();
    // One loss is still a streak below the limit of two, so neither mode may be on yet.
    EXPECT_FALSE(manager.isDynamicDifficultyActive());
    manager.OnLeaguesGameLost();
    EXPECT_TRUE(manager.isDynamicDifficultyLossActive);
    EXPECT_EQ(manager.GetGemAdjustment(), -1);
    EXPECT_EQ(Level(), 5);
    manager.OnLeaguesGameLost();
    manager.OnLeaguesGameLost();
    EXPECT_EQ(manager.GetGemAdjustment(), -3);
    EXPECT_EQ(Level(), 1);
}

// Loss mode starts at adjustment -1, each further loss lowers it by one and each win raises it by
// one. It ends when the wins since the start outnumber the losses since the start: 1 against 0 in
// the first half, 2 against 1 in the second.
TEST_F(Difficulty, WinsEndLossModeOnceTheyExceedTheLosses) {
    manager.OnLeaguesGameLost();
    manager.OnLeaguesGameLost();
    manager.OnLeaguesGameWon();
    EXPECT_FALSE(manager.isDynamicDifficultyActive());
    // The win that ends loss mode is used up by that and does not open a winning streak.
    EXPECT_EQ(manager.consecutiveWins, 0);

    manager.OnLeaguesGameLost();
    manager.OnLeaguesGameLost();
    manager.OnLeaguesGameLost();  // adjustment -2
    EXPECT_EQ(manager.GetGemAdjustment(), -2);
    manager.OnLeaguesGameWon();
    EXPECT_TRUE(manager.isDynamicDifficultyLossActive);
    EXPECT_EQ(manager.GetGemAdjustment(), -1);
    manager.OnLeaguesGameWon();
    EXPECT_FALSE(manager.isDynamicDifficultyActive());
}

// Tier 2 lies in the category that starts at 0, which has none below it. The mode and its counters
// still run, so the flag is on while the level stays at 2.
TEST_F(Difficulty, LossModeInTheFirstCategoryRunsWithoutChangingTheLevel) {
    tier = 2;
    manager.OnLeaguesGameLost();
    manager.OnLeaguesGameLost();
    EXPECT_TRUE(manager.isDynamicDifficultyLossActive);
    EXPECT_EQ(Level(), 2);
}

TEST_F(Difficulty, WinModeNeedsTheRemoteSwitchAndTheLastCategory) {
    manager.OnLeaguesGameWon();
    manager.OnLeaguesGameWon();
    EXPECT_FALSE(manager.isDynamicDifficultyWinActive);
    // The callback answers true for the winning streak key and false for every other key, which
    // shows that this one key is enough to switch win mode on.
    manager.LoadFirebaseRemoteCallback(true, [](std::string_view key, bool) {
        return key == TBXLeaguesDynamicDifficultyManager::KEY_FIREBASE_GM_WINNING_STREAK;
    });
    // The streak is long enough here, but tier 5 belongs to the middle category, so the win does
    // not start the mode.
    tier = 5;
    manager.OnLeaguesGameWon();
    EXPECT_FALSE(manager.isDynamicDifficultyWinActive);
    tier = 9;
    manager.OnLeaguesGameWon();
    ASSERT_TRUE(manager.isDynamicDifficultyWinActive);
    // Above the last category: one level past the tiers, clamped to the
    // highest level (no pools above the top: the last tier).
    EXPECT_EQ(Level(), 11);
    // Two pools above the twelve tiers raise the highest level from 11 to 13. Adjustment 1 then
    // gives level 12 and adjustment 2 gives 13.
    ladder.beyondHighestTierBotParameters = {{LeaguesTest::Pool({"x"})},
                                             {LeaguesTest::Pool({"y"})}};
    EXPECT_EQ(Level(), 12);
    manager.OnLeaguesGameWon();
    EXPECT_EQ(manager.GetGemAdjustment(), 2);
    EXPECT_EQ(Level(), 13);
    // A single loss ends win mode at once and is not counted towards the two losses that start
    // loss mode.
    manager.OnLeaguesGameLost();
    EXPECT_FALSE(manager.isDynamicDifficultyActive());
    EXPECT_EQ(manager.consecutiveLosses, 0);
}

// The tournament's adjustment lands on the level of its own games only, on
// top of the loss mode's shift, and without a tournament nothing is added.
TEST_F(Difficulty, ADailyTournamentGameAddsTheTournamentsAdjustment) {
    RequestedBotRequirements tournament;
    tournament.botSource = RequestedBotRequirements::BotSource::DAILY_TOURNAMENT;
    EXPECT_EQ(manager.GetDifficultyLevel(tier, ladder, tournament), 9);
    std::int32_t askedFor = -1;
    // The callback notes the level it is given, which shows where in the calculation it is asked:
    // it gets 9 without loss mode and 5 with it, and its 2 is added afterwards (5 + 2 = 7).
    manager.tournamentDifficultyTierAdjustment = [&askedFor](std::int32_t level) {
        askedFor = level;
        return 2;
    };
    EXPECT_EQ(manager.GetDifficultyLevel(tier, ladder, tournament), 11);
    EXPECT_EQ(askedFor, 9);
    manager.OnLeaguesGameLost();
    manager.OnLeaguesGameLost();
    EXPECT_EQ(manager.GetDifficultyLevel(tier, ladder, tournament), 7);
    EXPECT_EQ(askedFor, 5);
    // Back to a value that is no level, so the last check proves that neither the ordinary game
    // nor the novice game asked the callback.
    askedFor = -1;
    EXPECT_EQ(Level(), 5);
    RequestedBotRequirements novice;
    novice.botSource = RequestedBotRequirements::BotSource::FORCE_NOVICE;
    EXPECT_EQ(manager.GetDifficultyLevel(tier, ladder, novice), 5);
    EXPECT_EQ(askedFor, -1);
}

// The first two losses start the mode and only the third counts as a loss since then, hence the
// stored 1. The loaded manager works out -2 from it again, while the streak itself comes back as
// 3.
TEST_F(Difficulty, TheStateRoundTripsAndAnAccountResetClearsIt) {
    manager.OnLeaguesGameLost();
    manager.OnLeaguesGameLost();
    manager.OnLeaguesGameLost();
    KVT::Common::KVTDictionaryStorage store;
    manager.SaveMyData(store);
    EXPECT_TRUE(store.GetBool("DynamicDifficultyActive", false));
    EXPECT_EQ(store.GetInt("DynamicDifficultyLossesSinceDynamicDifficultyApplied", 0), 1);
    TBXLeaguesDynamicDifficultyManager loaded;
    loaded.LoadMyData(store);
    EXPECT_TRUE(loaded.isDynamicDifficultyLossActive);
    EXPECT_EQ(loaded.consecutiveLosses, 3);
    EXPECT_EQ(loaded.GetGemAdjustment(), -2);
    loaded.ResetPlayerAccountData();
    EXPECT_FALSE(loaded.isDynamicDifficultyActive());
    EXPECT_EQ(loaded.consecutiveLosses, 0);
}

}  // namespace
