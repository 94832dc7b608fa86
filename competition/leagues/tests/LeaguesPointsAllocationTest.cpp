// The points allocation manager, made by a leagues manager whose factory
// opts in: the table in force with softened negative points, a rebalance to
// the remote definition (its popup and the one novice game), a flag change
// that makes no difference, and the negative-points notice.
#include <gtest/gtest.h>

#include "competition/leagues/TBXLeaguesPointsAllocationManager.h"
#include "competition/leagues/tests/LeaguesManagerFixture.h"
#include "competition/leagues/tests/LeaguesRebalanceSounds.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace {

using namespace LeaguesTest;
using TBX::Leagues::TBXLeaguesPointsAllocationManager;

// Hands Create a real points allocation manager and stands in for what surrounds it. The services
// read the fields below at the moment they are called, so a test can change remoteId or
// remoteDynamic after the manager exists and still be heard.
class RebalancingLeagues : public TestLeaguesManager {
public:
    // The services capture this, so the object has to stay at one address while its manager lives;
    // MakeRebalancing keeps it on the heap for that.
    std::unique_ptr<TBXLeaguesPointsAllocationManager> MakePointsAllocation(
        const TBX::Leagues::TBXLeaguesConfiguration& configuration) override {
        TBXLeaguesPointsAllocationManager::Services services;
        services.userTier = [this] { return GetHumanPlayerCurrentLeagueTier(); };
        services.hasLeaguesGameInProgress = [this] { return HasLeaguesGameInProgress(); };
        services.showMessageBox = [this](TBXLeaguesPointsAllocationManager::MessageBox box) {
            boxes.push_back(box);
        };
        // An empty remoteId plays the part of a remote value that was not set: the manager gets
        // its own fallback back. The key is ignored, so every string asked for gets the same
        // answer.
        services.remoteString = [this](std::string_view, const std::string& fallback) {
            return remoteId.empty() ? fallback : remoteId;
        };
        // Both the key and the default are ignored, so false here is a real answer and not "use
        // the default".
        services.remoteBool = [this](std::string_view, bool) { return remoteDynamic; };
        return std::make_unique<TBXLeaguesPointsAllocationManager>(configuration, services);
    }
    // Boxes are kept and not shown. A test runs onDismissed or onButton itself, which lets it
    // check the state before and after the user's reaction.
    std::vector<TBXLeaguesPointsAllocationManager::MessageBox> boxes;
    std::string remoteId;
    bool remoteDynamic = false;
};

struct PointsAllocation : LeaguesManagerFixture {
    std::unique_ptr<RebalancingLeagues> MakeRebalancing() {
        auto ladder = Ladder("AAB");
        TBX::Leagues::TBXLeaguesPointsDefinition negative;
        negative.definitionId = "DefaultNegative";
        // The negative fourth place is what the softening works on: index 3 reads 1 before the
        // notice and -10 after it.
        negative.pointsForGamePlacement = {100, 50, 10, -10};
        TBX::Leagues::TBXLeaguesPointsDefinition generous;
        generous.definitionId = "Generous";
        // First place rises from 100 to 150, which decides the text of the rebalance popup.
        generous.pointsForGamePlacement = {150, 80, 20, 5};
        // A tier row with a different first place, 200. The rebalance test expects 150 while the
        // dynamic flag is off, so reading this row by mistake would show.
        generous.leaguesTierAlternatePointsForGamePlacement = {{{200, 90, 30, 5}}};
        ladder.alternatePointDefinitions = {negative, generous};
        auto m = std::make_unique<RebalancingLeagues>();
        m->leaguesConfiguration = ladder;
        m->Create();
        // Loading an empty store gives the state of a new user, who has yet to see the
        // negative-points notice.
        KVT::Common::KVTDictionaryStorage empty;
        m->LoadMyData(empty);
        return m;
    }
};

TEST_F(PointsAllocation, NegativePlacementsPayOneUntilTheUserIsTold) {
    auto m = MakeRebalancing();
    auto& points = *m->pointsAllocationManager;
    EXPECT_TRUE(points.needsNegativePointsFTUE);
    // Softening touches the negative entry alone: -10 is paid as 1, while first place still pays
    // its full 100.
    EXPECT_EQ(m->GetPointsForGameResultPlacement(3), 1);
    EXPECT_EQ(m->GetPointsForGameResultPlacement(0), 100);
    using Condition = TBXLeaguesPointsAllocationManager::AnimationCondition;
    EXPECT_FALSE(points.TryShowLeaguesPointsChangePopup({Condition::EndGameFlow}, {}));
    bool dismissed = false;
    EXPECT_TRUE(
        points.TryShowLeaguesPointsChangePopup({Condition::DidPromote}, [&] { dismissed = true; }));
    // One box after two calls also proves that the refused EndGameFlow call showed nothing.
    ASSERT_EQ(m->boxes.size(), 1u);
    EXPECT_EQ(m->boxes[0].title, "NEGATIVE_POINTS_PROMPT_HEADER");
    m->boxes[0].onDismissed();
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(m->GetPointsForGameResultPlacement(3), -10);
    // Outside the table: logged, and the configuration's table answers 0.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // Placements count from 0 and the table has four entries, so 3 is the last valid index and 4
    // the first one outside.
    EXPECT_EQ(m->GetPointsForGameResultPlacement(4), 0);
    EXPECT_TRUE(log.Contains("Placement exceeds number of placements set by game points."));
}

TEST_F(PointsAllocation, ARebalanceSwitchesTheTableShowsItsPopupAndGivesOneNoviceGame) {
    auto m = MakeRebalancing();
    m->SetHumanPlayerCurrentLeagueTier(2);
    // The id is set before the remote callback runs, so a read through remoteString finds
    // "Generous" and not the fallback.
    m->remoteId = "Generous";
    m->pointsAllocationManager->LoadFirebaseRemoteCallback(false);
    std::vector<std::string> played;
    // Declared after played, whose reference it holds, so it is destroyed first.
    RebalanceSounds sounds(played);
    bool pressed = false;
    EXPECT_TRUE(
        m->pointsAllocationManager->AttemptToShowLeaguesRebalancePopup([&] { pressed = true; }));
    EXPECT_EQ(m->pointsAllocationManager->currentPointsDefinitionId, "Generous");
    ASSERT_EQ(m->boxes.size(), 1u);
    EXPECT_EQ(m->boxes[0].body, "LEAGUES_REBALANCE_DESCRIPTION");  // first place pays more
    // The rebalance sound as the box appears and again at its button.
    EXPECT_EQ(played, std::vector<std::string>{"rebalanceTiersPopupAppear"});
    m->boxes[0].onButton();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(played,
              (std::vector<std::string>{"rebalanceTiersPopupAppear", "rebalanceTiersPopupDone"}));
    EXPECT_EQ(m->GetPointsForGameResultPlacement(0), 150);
    // Asking for bots uses up the novice game: the first request for tier 2 is served from tier 0,
    // the same request again from tier 2. The two lines look alike but cannot be merged.
    EXPECT_EQ(NameOf(m->GetBotsForNewGame(2, {})[0]), "tier0");
    EXPECT_EQ(NameOf(m->GetBotsForNewGame(2, {})[0]), "tier2");
    // The definition in force already matches the remote one, so a second attempt finds nothing to
    // announce.
    EXPECT_FALSE(m->pointsAllocationManager->AttemptToShowLeaguesRebalancePopup({}));
}

// The table in force has no tier rows, so switching dynamic progression on changes no payout. The
// update therefore answers false and gives neither box nor novice game, yet the new flag is still
// stored.
TEST_F(PointsAllocation, AFlagChangeWithoutATierTableIsAppliedSilently) {
    auto m = MakeRebalancing();
    m->remoteDynamic = true;
    m->pointsAllocationManager->LoadFirebaseRemoteCallback(false);
    EXPECT_FALSE(m->pointsAllocationManager->AttemptToUpdatePointsDefinition());
    EXPECT_TRUE(m->pointsAllocationManager->usesDynamicPointProgression);
    EXPECT_FALSE(m->pointsAllocationManager->needsNoviceBotOverride);
    EXPECT_TRUE(m->boxes.empty());
}

TEST_F(PointsAllocation, ItsKeysRoundTripAndACloudCopyKeepsTheNotice) {
    auto m = MakeRebalancing();
    auto& points = *m->pointsAllocationManager;
    points.needsNegativePointsFTUE = false;
    points.needsNoviceBotOverride = true;
    KVT::Common::KVTDictionaryStorage store;
    points.SaveMyData(store);
    // The default passed here is the opposite of the expected value, so a key that was never
    // written fails the test.
    EXPECT_FALSE(store.GetBool("HasOnlySeenPositivePoints", true));
    // Flipped in memory after saving, so the true seen after loading can come from the store
    // alone.
    points.needsNoviceBotOverride = false;
    points.LoadMyData(store);
    EXPECT_TRUE(points.needsNoviceBotOverride);
    KVT::Common::KVTDictionaryStorage cloud;
    // The cloud copy says the user has seen positive points only, while the local flag says he was
    // told. The merge keeps the cloud's true, so the notice is due again.
    cloud.SetBool("HasOnlySeenPositivePoints", true);
    points.MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_TRUE(points.needsNegativePointsFTUE);
}

}  // namespace
