// What happens around a deal: the reasons no interstitial shows, the remote
// cadence, and a deal the model cannot deal.
#include <gtest/gtest.h>

#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/RecordingOnlineSession.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

using namespace ControllerTest;

namespace {

// Answers three keys from its public fields and hands every other key back its caller's fallback.
// The fields are read at the moment of the call, so a test that changes one calls
// LoadFirebaseRemoteConfigData again before it expects the game to follow.
class RemoteValues : public Libraries::FirebaseRemoteConfig {
public:
    std::string GetRemoteConfigValueString(std::string_view key,
                                           std::string_view fallback) const override {
        return key == "variable_ratio_ad_pattern" ? pattern : std::string(fallback);
    }
    bool GetRemoteConfigValueBool(std::string_view key, bool fallback) const override {
        return key == "variable_ratio_ad_enabled" ? enabled : fallback;
    }
    std::int32_t GetRemoteConfigValueInt(std::string_view key,
                                         std::int32_t fallback) const override {
        return key == "ad_mercy_cadence" ? cadence : fallback;
    }
    std::string pattern;
    bool enabled = false;
    std::int32_t cadence = 2;
};

class DealDecision : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // The registered address is that of a fixture member, so TearDown has to unregister it
        // before the fixture is destroyed.
        Libraries::FirebaseRemoteConfig::SetInstance(&remote);
        // Due from the start, so that a refusal comes from the rule under test and not from the ad
        // manager.
        ads.interstitialDue = true;
    }
    void TearDown() override {
        Libraries::FirebaseRemoteConfig::SetInstance(nullptr);
        ControllerFixture::TearDown();
    }
    // Folds the answer and its reason into one string to compare. Asking can change the next
    // answer: under variable pacing two equal calls in a row differ, so the number and order of
    // calls matter.
    std::string Reason(RummyGameLogic& game, const RummyDeal& deal) {
        std::string reason;
        const bool show = game.ShouldShowAdForDeal(deal, false, reason);
        return show ? "show" : reason;
    }
    RemoteValues remote;
    KVT::Testing::RecordingAdManager ads;
};

TEST_F(DealDecision, NoAdForATutorialDealTheFirstWorldCupDealOrALossCadenceDeal) {
    RummyGameLogic& game = MakeLogic(8);
    remote.cadence = 2;
    game.LoadFirebaseRemoteConfigData();
    game.DealNewGame();
    auto random =
        RummyDeal::CreateRandomDeal(1, RummyUserSettings::BotsDifficulty::Normal, game.tableDeck());
    // An empty card order is enough, because this deal is only judged by its type and is not
    // dealt.
    RummyDeal tutorial(RummyDeal::Type::Tutorial, {}, true, game.tableDeck());
    EXPECT_EQ(Reason(game, *random), "show");
    EXPECT_EQ(Reason(game, tutorial), "TutorialDeal");
    game.AdjustAdTiming(false);
    EXPECT_EQ(Reason(game, *random), "show");
    // At cadence 2 the first loss leaves the count at 1 and the ad still shows; this second one
    // reaches 2 and suppresses it. The tutorial deal keeps its own reason even then, so its check
    // wins over the loss rule.
    game.AdjustAdTiming(false);
    EXPECT_EQ(Reason(game, *random), "LossCadence");
    EXPECT_EQ(Reason(game, tutorial), "TutorialDeal");
    game.AdjustAdTiming(true);
    ads.interstitialDue = false;
    EXPECT_EQ(Reason(game, *random), "RecentRewardedAd");

    // Due again, or RecentRewardedAd could hide the reason expected below.
    ads.interstitialDue = true;
    game.willStartWorldCupFlow = true;
    game.DealNewGame();  // the model has started one round of the special game
    EXPECT_TRUE(game.score()->isWorldCupGame);
    EXPECT_EQ(Reason(game, *random), "WorldCupFirstDeal");
}

TEST_F(DealDecision, VariableRatioPacingDecidesWhenOn) {
    RummyGameLogic& game = MakeLogic(8);
    remote.enabled = true;
    remote.pattern = "2,4";
    game.LoadFirebaseRemoteConfigData();
    ASSERT_TRUE(game.IsVariableRatioAdLoadEnabled());
    game.AdjustAdTiming(false);
    game.AdjustAdTiming(false);  // the mercy rule would suppress; pacing decides instead
    auto deal =
        RummyDeal::CreateRandomDeal(1, RummyUserSettings::BotsDifficulty::Normal, game.tableDeck());
    // With "2,4" the first ask is refused and the second shows, although two losses at cadence 2
    // would have refused both.
    EXPECT_EQ(Reason(game, *deal), "VariableAd");
    EXPECT_EQ(Reason(game, *deal), "show");
    // The enabled flag stays true, yet loading this pattern leaves the pacing off. The two losses
    // recorded earlier then decide again.
    remote.pattern = "3,3";
    game.LoadFirebaseRemoteConfigData();
    EXPECT_FALSE(game.IsVariableRatioAdLoadEnabled());
    EXPECT_EQ(Reason(game, *deal), "LossCadence");
}

// During an online game no interstitial shows, and the rounds lost there
// do not count towards the mercy rule: the loss count starts over.
TEST_F(DealDecision, AnOnlineGameShowsNoAdAndResetsTheLossCadence) {
    RummyGameLogic& game = MakeLogic(8);
    remote.cadence = 2;
    game.LoadFirebaseRemoteConfigData();
    auto random =
        RummyDeal::CreateRandomDeal(1, RummyUserSettings::BotsDifficulty::Normal, game.tableDeck());
    game.AdjustAdTiming(false);  // one loss offline: the next one would suppress
    // Constructing the session is all it takes to put the game online; it is not handed to the
    // game.
    RecordingOnlineSession session;
    EXPECT_EQ(Reason(game, *random), "OnlineGame");
    game.AdjustAdTiming(false);
    game.AdjustAdTiming(false);
    EXPECT_FALSE(game.ShouldSuppressAdDueToAdTimingLosses());
    EXPECT_EQ(Reason(game, *random), "OnlineGame");
    session.playing = false;  // the online game is over
    EXPECT_EQ(Reason(game, *random), "show");
    // Had the offline loss survived, this would be the second and would suppress the ad. It shows,
    // so the count restarted at 0 and the next loss is the one that reaches 2.
    game.AdjustAdTiming(false);
    EXPECT_EQ(Reason(game, *random), "show") << "the count started over online";
    game.AdjustAdTiming(false);
    EXPECT_EQ(Reason(game, *random), "LossCadence");
}

TEST_F(DealDecision, ADealTheModelCannotDealLeavesAForfeitedGameWithNoRoundInProgress) {
    RummyGameLogic& game = MakeLogic(8);
    // A real round runs first, so that the checks below prove the failed deal took it away rather
    // than that none had begun.
    game.DealNewGame();
    Frames(6);
    auto broken = std::make_shared<RummyDeal>(RummyDeal::Type::Random, KVT::System::DateTime(),
                                              false, game.tableDeck());
    // Five copies of one card cannot fill the hands.
    broken->cardOrderList.resize(
        5, KVT::Card::KVTCardRankSuit(KVT::Card::KVTCardRank::Ace, KVT::Card::KVTCardSuit::Spades));
    game.DealGame(broken, false);
    // Checked without running a frame: the failure is settled inside DealGame, and the state does
    // not stay at Dealing.
    EXPECT_EQ(game.gameState(), KVT::Common::KVTGameLogic::State::Normal);
    EXPECT_TRUE(game.logicState()->isCurrentGameInForfeitedState);
    EXPECT_FALSE(game.logicState()->roundInProgress);
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_EQ(game.activeGameModel().currentRound(), nullptr);
    EXPECT_EQ(game.GetCurrGameFlowState(), RummyGameLogic::GameFlowState::NoGame);
    // A new game deals again.
    game.DealNewGame();
    Frames(6);
    EXPECT_TRUE(game.activeGameModel().currentRound()->IsWaitingForInput());
}

}  // namespace
