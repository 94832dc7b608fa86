// The score-bar replayer's dealing: the interstitial before a match, and the
// match taken off the queue once whichever way the ad ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/ghostmatches/KVTMultiplayerBarGhostMatchReplayer.h"
#include "competition/ghostmatches/tests/GhostMatchTestKind.h"
#include "game/base/tests/recorders/RecordingAdManager.h"

namespace KVT::Multiplayer::Testing {
namespace {

using State = KVTMultiplayerGhostMatchReplayer::MultiplayerMatchState;

// A bar replayer without a bar or a countdown view (the countdown ends at
// once), whose interstitial is due when the test says so.
class TestBarReplayer : public KVTMultiplayerBarGhostMatchReplayer {
public:
    bool adDue = false;
    bool ShouldShowAdForMultiplayerMatch() const override { return adDue; }
    void HandlePlayerMove(const Common::KVTMoveData&) override {}
    std::shared_ptr<Common::KVTIWinningAnimation> GetPlayerWonAnimation() override {
        return nullptr;
    }
    void ShowResultsScreen(std::function<void()>) override {}
    float GetMultiplayerMatchDuration() const override { return 60.0f; }
    std::int64_t GetPlayersScore() const override { return 0; }
    std::int64_t GetOpponentsScore() const override { return 0; }
    Engine::Handle<UI::KVTMultiplayerBarController> CreateMultiplayerBar() override { return {}; }
    std::shared_ptr<Engine::Texture> GetAvatarForPlayer() override { return nullptr; }
    std::shared_ptr<Engine::Texture> GetAvatarForOpponent() override { return nullptr; }
    std::int64_t GetMaxScore() const override { return 100; }
    Engine::Color GetBarColorForScore(std::int64_t, std::int64_t) const override { return {}; }
    Engine::Handle<UI::KVTCountdownView> CreateCountdownView() override { return {}; }
};

TEST(GhostMatchBarReplayer, EachDealTakesOneMatchWhetherOrNotAnAdShows) {
    struct Case {
        const char* name;
        bool adDue;
        bool adAvailable;
        int adRequests;
    } cases[] = {
        {"no interstitial due", false, true, 0},
        {"an ad shows first", true, true, 1},
        {"no ad to show", true, false, 1},
    };
    for (const Case& c : cases) {
        KVT::Testing::RecordingAdManager ads;
        ads.adAvailable = c.adAvailable;
        TestBarReplayer replayer;
        replayer.adDue = c.adDue;
        Common::KVTMultiplayerGhostMatches queue;
        auto first = MakeMatch({"1.00"});
        first.matchId = 1;
        auto second = MakeMatch({"1.00"});
        second.matchId = 2;
        queue.matches = {first, second};
        replayer.InitializeReplayer(nullptr, queue, nullptr, nullptr);

        replayer.DealNextMatch();
        EXPECT_EQ(ads.displayRequests, c.adRequests) << c.name;
        ASSERT_TRUE(replayer.ghostMatch.has_value()) << c.name;
        EXPECT_EQ(replayer.ghostMatch->matchId, 1) << c.name;
        EXPECT_EQ(replayer.ghostMatches.numMatchesRemaining(), 1) << c.name;
        // The countdown is over: the match waits for its deal.
        EXPECT_EQ(replayer.currentMatchState, State::WaitingForMatchDeal) << c.name;
    }
}

}  // namespace
}  // namespace KVT::Multiplayer::Testing
