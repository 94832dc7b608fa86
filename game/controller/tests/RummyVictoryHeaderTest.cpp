// The victory banner's header: at a round's end by the person's points, at
// each grade's lowest score and just below it, a tie and another seat's win;
// at the game's end with the standard and the quick banner. Each header is
// the app's text for its key, never the key itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "ui/controls/KVTUIControlsHost.h"

using namespace ControllerTest;
using Rummy::Model::RummyCardList;

namespace {

std::string TextOf(std::string_view key) {
    return "text of " + std::string(key);
}

// Round results presenter that keeps each banner's header.
class BannerRecorder : public FakeResults {
public:
    using FakeResults::FakeResults;
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateVictorySequence(
        const std::string& header, const std::string&, bool) override {
        headers.push_back(header);
        return nullptr;
    }
    std::vector<std::string> headers;
};

class VictoryHeader : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        host.lookUpText = &TextOf;
    }
    KVT::UI::KVTUIControlsHost host;
    KVT::Testing::RecordingUIManager ui;
    FixedClockForTests clock;
};

TEST_F(VictoryHeader, ARoundsHeaderFollowsThePersonsPointsAtEachThreshold) {
    struct Case {
        const char* person;
        const char* opponent;
        const char* key;
    };
    const Case cases[] = {
        {"", "9c 5d", "ROUND_COMPLETE"},             // 14
        {"", "9c 6d", "ROUND_END_GOOD"},             // 15
        {"", "Kc Qd 9h", "ROUND_END_GOOD"},          // 29
        {"", "Kc Qd Th", "ROUND_END_GREAT"},         // 30
        {"", "Kc Qd Jh 9s", "ROUND_END_GREAT"},      // 39
        {"", "Kc Qd Jh Ts", "ROUND_END_EXCELLENT"},  // 40
        {"Kc Qd Jh Ts", "", "ROUND_COMPLETE"},       // the opponent's 40
        {"2c", "3d", "ROUND_END_TIED"},              // nobody went out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" for ") + c.person + " / " + c.opponent);
        RummyGameLogic& game = MakeWholeGameLogic(2, 1, 41);
        game.DealNewGame();
        auto* round = game.activeGameModel().currentRound();
        ASSERT_NE(round, nullptr);
        round->hands[0].allCards = RummyCardList::UnitTestFromString(c.person);
        round->hands[1].allCards = RummyCardList::UnitTestFromString(c.opponent);
        round->ScoreRound();
        ASSERT_FALSE(game.IsGameCompleted());
        EXPECT_EQ(game.GetRoundEndStatusKeyForResult(), c.key);
        EXPECT_EQ(game.GetVictoryHeader(nullptr), TextOf(c.key));
        ui.quickVictory = true;  // a round's quick banner says the same
        EXPECT_EQ(game.GetQuickVictoryHeader(nullptr, nullptr), TextOf(c.key));
        EXPECT_EQ(game.GetQuickVictorySubHeader(nullptr, nullptr), "");
        ui.quickVictory = false;
        logic.reset();
    }
}

// The banner's last-place look: at a round's end for a round the person did
// not win; at the game's end for the person last by the last round's scores.
TEST_F(VictoryHeader, TheLastPlaceLookFollowsTheRoundOrTheGamesLastRound) {
    struct Case {
        int seats;
        int winScore;
        const char* person;
        const char* opponent;
        bool lastPlace;
    };
    const Case cases[] = {
        {2, 500, "", "9c 5d", false},  // the person won the round
        {2, 500, "9c 5d", "", true},   // the opponent won it
        {2, 500, "2c", "3d", true},    // nobody went out
        {2, 1, "", "9c 5d", false},    // the person's win ends the game
        {2, 1, "9c 5d", "", true},     // the opponent's ends it
        {3, 1, "9c 5d", "", false},    // two seats share the last round's second place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, " + c.person + " / " + c.opponent);
        RummyGameLogic& game = MakeWholeGameLogic(c.seats, 1, 41);
        gm.settings.winScorePointsSetting = c.winScore;
        game.DealNewGame();
        auto* round = game.activeGameModel().currentRound();
        ASSERT_NE(round, nullptr);
        round->hands[0].allCards = RummyCardList::UnitTestFromString(c.person);
        round->hands[1].allCards = RummyCardList::UnitTestFromString(c.opponent);
        if (c.seats > 2) round->hands[2].allCards = RummyCardList::UnitTestFromString("Kc");
        round->ScoreRound();
        ASSERT_EQ(game.IsGameCompleted(), c.winScore == 1);
        EXPECT_EQ(game.ShouldShowLastPlaceAnimation(), c.lastPlace);
        logic.reset();
    }
}

TEST_F(VictoryHeader, TheGamesEndNamesTheQuickBannerAndABonusTakesItsPlace) {
    struct Case {
        bool quick;
        const char* key;
    };
    for (const Case c : {Case{false, "GAME_COMPLETE"}, Case{true, "QUICK_VICTORY_GAME_COMPLETE"}}) {
        SCOPED_TRACE(c.key);
        ui.quickVictory = c.quick;
        RummyGameLogic& game = MakeWholeGameLogic(2, 1, 1021);
        BannerRecorder banners(table->animations);
        game.SetResultsPresenter(&banners);
        game.DealNewGame();
        PlayToTheGamesResults(game, banners);
        if (HasFatalFailure()) return;
        ASSERT_EQ(banners.gameResults, 1);
        // One banner a round, each with the app's text.
        ASSERT_EQ(banners.headers.size(),
                  static_cast<std::size_t>(game.logicState()->currentRoundIndex));
        for (const std::string& header : banners.headers)
            EXPECT_EQ(header.rfind("text of ", 0), 0u) << header;
        EXPECT_EQ(banners.headers.back(), TextOf(c.key));
        if (c.quick) {
            // An XP bonus at the game's end puts its text over the quick banner.
            KVT::Common::KVTGameWonExpResult bonus(100);
            bonus.AddBonus(KVT::Common::KVTGameWonExpResult::BonusType::FirstWinOfTheDay, 20);
            game.gameWonFeatureResults().expResult = bonus;
            EXPECT_EQ(game.GetQuickVictoryHeader(nullptr, nullptr), TextOf("BONUS_XP"));
            EXPECT_EQ(game.GetQuickVictorySubHeader(nullptr, nullptr), TextOf("ADD_XP"));
        }
        logic.reset();
    }
}

}  // namespace
