// The special opponent's rewards: granting the next one with its popup, the
// XP boost's introduction, failures that must not block, and the rewards
// owed for earlier opponents.
#include "competition/leagues/specialopponent/tests/SpecialOpponentFixture.h"

namespace SpecialOpponentTest {
namespace {

struct Rewards : SpecialOpponentFixture {
    Rewards() {
        ada = Opponent(100001, 3, 2026, "Ada");
        ada->specialOpponentRewards = {Emote("emote_a", 1), Boost(2), Boost(3)};
        old = Opponent(100002, 2, 2026, "Old");
        old->specialOpponentRewards = {Hat("hat_old", 1), Emote("emote_old", 3)};
        config->specialOpponentConfigurations = {ada, old};
        Make();
        // The opponent of February left with rewards still locked.
        auto past = old->MakeProgressArchive(special());
        past->startedForUserDate = DateTime(2026, 2, 16);
        past->totalWins = 2;
        special().specialOpponentProgressArchivesById[100002] = std::move(past);
        SetNow(DateTime(2026, 3, 20, 12, 0, 0));
    }
    TBXSpecialOpponentProgressArchive& Active() {
        return *special().GetActiveSpecialOpponentProgressArchive();
    }
    int finished = 0;
    bool ShowRewards(bool endGame) {
        return special().AttemptToShowSpecialOpponentRewardsEarned(endGame, [this] { ++finished; });
    }
    std::shared_ptr<TBXSpecialOpponentDefinition> ada, old;
};

TEST_F(Rewards, OneRewardIsGrantedPerCallWithItsPopup) {
    ASSERT_TRUE(OpenHub());  // announces Ada; the retroactive step waits for the next opening
    Active().totalWins = 2;
    ASSERT_TRUE(special().IsPendingReward());
    EXPECT_TRUE(ShowRewards(false));
    EXPECT_TRUE(store.unlocked.count("emote_a"));
    EXPECT_EQ(ui().calls.back(), "Equip:Emote");
    EXPECT_EQ(finished, 1);
    // The first XP boost ever comes with its introduction, outside the game's end too.
    EXPECT_TRUE(ShowRewards(false));
    EXPECT_EQ(ui().calls.back(), "XPBoost(intro)");
    EXPECT_EQ(Active().totalConsumablesGranted, 1);
    EXPECT_FALSE(special().IsPendingReward());
    // Later boosts outside the game's end are granted without a popup.
    Active().totalWins = 3;
    const auto shown = ui().calls.size();
    EXPECT_TRUE(ShowRewards(false));
    EXPECT_EQ(ui().calls.size(), shown);
    EXPECT_EQ(Active().totalConsumablesGranted, 2);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(ShowRewards(false));
}

TEST_F(Rewards, AFailedUnlockClearsThePendingFlagAndBlocksNoLaterReward) {
    ASSERT_TRUE(OpenHub());
    Active().totalWins = 1;
    store.refuse = true;
    EXPECT_FALSE(ShowRewards(false));
    EXPECT_FALSE(Active().isRewardPending);
    EXPECT_EQ(finished, 0);
    store.refuse = false;
    EXPECT_TRUE(ShowRewards(false));
    EXPECT_TRUE(store.unlocked.count("emote_a"));
}

TEST_F(Rewards, AnXPBoostPopupThatCannotBeMadeEndsTheStepAndLeavesTheBoostDue) {
    ASSERT_TRUE(OpenHub());
    store.unlocked.insert("emote_a");
    Active().totalWins = 2;
    ui().canMakeBoostPopup = false;
    EXPECT_TRUE(ShowRewards(true));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Active().isRewardPending);
    EXPECT_EQ(Active().totalConsumablesGranted, 0);
    EXPECT_TRUE(special().IsPendingReward());
}

TEST_F(Rewards, APopupStillOpenHoldsTheNextReward) {
    ASSERT_TRUE(OpenHub());
    Active().totalWins = 3;
    ui().holdPopups = true;
    EXPECT_TRUE(ShowRewards(true));
    EXPECT_FALSE(ShowRewards(true));
    ASSERT_EQ(ui().held.size(), 1u);
    ui().held[0]();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ShowRewards(true));
}

TEST_F(Rewards, RewardsOwedForEarlierOpponentsAreGrantedUpToTheirWins) {
    // Without the store the active opponent's reward stays due; the
    // retroactive flow grants it once the opponent is gone.
    ASSERT_TRUE(OpenHub());
    const int before = hubContinued;
    EXPECT_TRUE(OpenHub());
    EXPECT_EQ(ui().calls.back(), "Retroactive");
    EXPECT_EQ(hubContinued, before + 1);
    EXPECT_TRUE(store.unlocked.count("hat_old"));
    EXPECT_FALSE(store.unlocked.count("emote_old"));  // needs 3 wins
    EXPECT_FALSE(OpenHub());                          // nothing more is owed
}

TEST_F(Rewards, ACosmeticOwnedOnArrivalIsPaidAsAnXPBoostEvenWithBoostsOff) {
    store.unlocked.insert("emote_a");
    leagues->remoteBools["leagues_special_opponent_xp_boost"] = false;
    special().LoadFirebaseRemoteCallback(false);
    ASSERT_TRUE(OpenHub());
    EXPECT_EQ(Active().cosmeticsPreviouslyEarnedForThisOpponent,
              (std::vector<std::string>{"emote_a"}));
    const auto rewards = Active().GetAvailableRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->rewardType, SpecialOpponentRewardType::XPBoost);
    EXPECT_EQ(rewards[0]->numberRequiredWins, 1);
}

}  // namespace
}  // namespace SpecialOpponentTest
