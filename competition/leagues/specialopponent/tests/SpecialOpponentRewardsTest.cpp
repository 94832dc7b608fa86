// The special opponent's rewards: granting the next one with its popup, the
// XP boost's introduction, failures that must not block, and the rewards
// owed for earlier opponents.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "competition/leagues/specialopponent/tests/SpecialOpponentFixture.h"
#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"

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

// The XP boost's popup opens with the reward's sound, and the introduction's
// sound before it while the introduction is still to be seen; a popup that
// cannot be made is not heard.
TEST_F(Rewards, AnXPBoostPopupIsHeardWithItsIntroductionOnlyTheFirstTime) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("rummy-so-boost-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string set;
    for (const char* hook : {"boostFTUEPopupShown", "boostRewardReceived"}) {
        std::ofstream(folder / (std::string(hook) + ".wav")).put('\0');
        set += std::string(set.empty() ? "" : ",") + '"' + hook + R"(": {"clips": [")" + hook +
               R"(.wav"]})";
    }
    auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
    std::string error;
    ASSERT_TRUE(hooks->Load(R"({"framework": {}, "cardGame": {}, "game": {}, "scoring": {},
                                "specialOpponent": {)" +
                                set + "}}",
                            folder.string(), error))
        << error;
    auto silent = std::make_unique<Engine::Audio::SilentAudioBackend>();
    auto* backend = silent.get();
    Rummy::Audio::RummyAudioManager audio(std::move(silent), std::move(hooks));
    auto heard = [&] {
        std::vector<std::string> names;
        for (const auto& p : backend->Played())
            names.push_back(std::filesystem::path(p.path).stem().string());
        return names;
    };
    struct Case {
        bool introduction, popupMade;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {true, true, {"boostFTUEPopupShown", "boostRewardReceived"}},
        {false, true, {"boostRewardReceived"}},
        {true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.introduction ? "introduction" : "seen") +
                     (c.popupMade ? ", made" : ", not made"));
        const auto before = backend->Played().size();
        special().needsToSeeBoostFTUE = c.introduction;
        ui().canMakeBoostPopup = c.popupMade;
        special().ShowSpecialOpponentXPBoostRewarded([] {}, "");
        auto all = heard();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  c.sounds);
    }
    std::filesystem::remove_all(folder);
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
