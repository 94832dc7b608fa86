// The Rummy XP of finished rounds: the base XP of a round and of the round
// that completes the game, the flat bonus for any completed game, the
// win-of-the-day bonus and count only for a game the person won, and the XP
// boost doubling the base alone. The game's state (completed, won by the
// person) is scripted; the rules under test are the managers' own.
#include <gtest/gtest.h>

#include <memory>

#include "foundations/time/KVTDateTime.h"
#include "meta/boosts/TBXBoostDefinition.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/boosts/TBXXPBoostHandler.h"
#include "meta/progression/RummyProgressionLevelData.h"
#include "meta/progression/RummyProgressionManager.h"
#include "meta/progression/tests/ProgressionTestProfile.h"

namespace {

using KVT::Common::KVTDateTime;
using KVT::Common::KVTGameWonExpResult;
using BonusType = KVTGameWonExpResult::BonusType;

using ProgressionTest::Profile;

// The manager over a game whose end the test decides.
struct ScriptedGame : Rummy::Progression::RummyProgressionManager {
    bool completed = false, personWon = false;
    bool HasPlayerWonThisGame() const override { return personWon; }
    bool IsGameCompleted() const override { return completed; }
};

class RummyXp : public ::testing::Test {
protected:
    void SetUp() override {
        KVTDateTime::SetUtcSourceForTests([this] { return now.ToUniversalTime(); });
        auto data = std::make_shared<Rummy::Progression::RummyProgressionLevelData>();
        data->ClearLevelData(2);
        data->AddNewLevel(1, 100000);
        data->expEarnedOnGameWon = 75;  // the round-won base stays the default 20
        manager.rummyLevelData = data;
        manager.levelData = data;
        manager.SetProgressionProfile(&profile);
        TBX::Boosts::TBXBoostDefinition xp;
        xp.boostTypeKey = TBX::Boosts::TBXXPBoostHandler::BOOST_TYPE_KEY;
        xp.durationInMinutes = 30;
        boosts.boostDefinitions.push_back(std::make_shared<TBX::Boosts::TBXBoostDefinition>(xp));
    }
    void TearDown() override { KVTDateTime::SetUtcSourceForTests({}); }
    // One finished round as the won flow awards it.
    KVTGameWonExpResult Round(bool completesGame, bool personWon) {
        manager.completed = completesGame;
        manager.personWon = personWon;
        return manager.AddExpForGameWon(nullptr, {});
    }
    KVT::System::DateTime now{2026, 5, 1, 12, 0, 0, KVT::System::DateTimeKind::Local};
    TBX::Boosts::TBXBoostManager boosts;
    Profile profile;
    ScriptedGame manager;
};

TEST_F(RummyXp, RoundsThenALostGameEarnTheBaseAndTheFlatBonusWithoutAWinOfTheDay) {
    // Rounds that do not complete the game, whoever won them: the round base.
    for (const bool personWon : {true, false}) {
        const auto round = Round(false, personWon);
        EXPECT_EQ(round.GetTotalExpApplied(), 20u);
        EXPECT_FALSE(round.HasExtraBonus());
    }
    EXPECT_EQ(manager.numWinsForCurrentDay, 0);
    // The round that completes a game an opponent won: game base + flat bonus.
    const auto lost = Round(true, false);
    EXPECT_EQ(lost.GetTotalExpApplied(), 75u + 50u);
    EXPECT_EQ(manager.numWinsForCurrentDay, 0) << "a lost game is no win of the day";
    EXPECT_EQ(profile.exp, 20u + 20u + 125u);
    // The person's first won game of the day: + the first-win bonus, counted once.
    const auto won = Round(true, true);
    EXPECT_EQ(won.GetTotalExpApplied(), 75u + 50u + 100u);
    EXPECT_EQ(manager.numWinsForCurrentDay, 1);
    // The second won game of the day: no win-of-the-day bonus.
    EXPECT_EQ(Round(true, true).GetTotalExpApplied(), 75u + 50u);
    EXPECT_EQ(manager.numWinsForCurrentDay, 2);
}

TEST_F(RummyXp, TheBoostDoublesTheBaseAndNothingElse) {
    TBX::Boosts::TBXXPBoostHandler::Activate();
    ASSERT_TRUE(TBX::Boosts::TBXXPBoostHandler::IsActive());
    const auto round = Round(false, true);
    EXPECT_EQ(round.GetTotalExpApplied(), 40u);
    EXPECT_TRUE(round.HasExtraBonus());
    // A won game: the base doubled, the flat and first-win bonuses once.
    EXPECT_EQ(Round(true, true).GetTotalExpApplied(), 2 * 75u + 50u + 100u);
    // A lost game: the base doubled and the flat bonus.
    EXPECT_EQ(Round(true, false).GetTotalExpApplied(), 2 * 75u + 50u);
}

}  // namespace
