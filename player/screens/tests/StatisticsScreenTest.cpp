// The statistics screen lists what the statistics give it: a played game's
// figures show in their rows, a folded section hides its rows, and a header
// tap folds and stores the state.
#include <gtest/gtest.h>

#include <map>

#include "foundations/util/KVTCulture.h"
#include "player/screens/RummyStatisticsScreenController.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"
#include "player/statistics/RummyStatistics.h"

namespace PlayerScreensTest {
namespace {

using namespace Rummy::Stats;

struct StatisticsFixture : ScreensFixture {
    std::map<std::string, bool, std::less<>> settings;
    std::unique_ptr<RummyStatistics> stats;
    RummyStatisticsScreenController* screen = nullptr;
    int done = 0;

    explicit StatisticsFixture(int w = 1280, int h = 720) : ScreensFixture(w, h) {
        KVT::Common::KVTCulture::SetCurrent(KVT::Common::KVTCulture("en-US"));
        RummyStatisticsServices s;
        s.leaguesEnabled = [] { return true; };
        s.totalTierPoints = [] { return std::int64_t{2500}; };
        s.progressionEnabled = [] { return true; };
        s.playerLevel = [] { return 4; };
        s.getSetting = [this](std::string_view k) { return settings[std::string(k)]; };
        s.setSetting = [this](std::string_view k, bool v) { settings[std::string(k)] = v; };
        stats = RummyStatistics::CreateStatisticsManager(s);
        // A league game of two rounds, won with 105 points against 10.
        RummyStatisticsDeal league;
        league.dealType = KVT::Common::KVTDealBase::Type::Random;
        league.isLeagueDeal = true;
        league.difficulty = RummyStatisticsDifficulty::Hard;
        RummyRoundRecord first;
        first.winnerIndex = 0;
        first.gameplayTimerSeconds = 45;
        first.humanRoundScore = 45;
        stats->UpdateGameWonStatistics(league, first);
        RummyRoundRecord last;
        last.winnerIndex = 0;
        last.gameplayTimerSeconds = 90;
        last.humanRoundScore = 60;
        last.gameCompleted = true;
        last.humanTotalScore = 105;
        last.opponentTotalScores = {10};
        last.currentRoundIndex = 2;
        last.roundEndStatusKey = "GAME_COMPLETE";
        stats->UpdateGameWonStatistics(league, last);
    }
    void Open() {
        screen = KVT::UI::InstantiateMultiLayoutUI<RummyStatisticsScreenController>(
            *ui, world, "player/RummyStatisticsScreen");
        ASSERT_NE(screen, nullptr);
        screen->Init(
            *ui, [this] { return stats->GetEntriesForStatisticsMenu(); },
            [](std::string_view key) { return "[" + std::string(key) + "]"; }, [this] { ++done; });
        ui->ShowView(screen);
        Steps(5);
    }
    // Name and value of each row of the shown layout.
    std::vector<std::pair<std::string, std::string>> Rows() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& row : screen->currentlyDisplayedElement->Rows()) {
            auto* r = row.Get();
            if (!r) continue;
            out.emplace_back(r->nameText ? r->nameText->GetText() : "",
                             r->valueText ? r->valueText->GetText() : "");
        }
        return out;
    }
};

TEST(StatisticsScreen, ListsThePlayedGameAndFoldsSections) {
    StatisticsFixture fx;
    fx.Open();
    const auto rows = fx.Rows();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"[LEAGUES_MODE]", ""},
        {"[LEAGUES_SEASONS_TOTAL_TIER_POINTS]", "2,500"},
        {"[STAT_GAMES_WON]", "1 (100%)"},
        {"[STAT_GAMES_LOST]", "0"},
        {"[STAT_ROUNDS_COMPLETED]", "2"},
        {"[STAT_HIGH_SCORE]", "105"},
        {"[STAT_AVERAGE_SCORE]", "105.00"},
        {"[STAT_CURRENT_WINNING_STREAK]", "1"},
        {"[STAT_LONGEST_WINNING_STREAK]", "1"},
        {"[STAT_MOST_ROUNDS_PER_GAME]", "2"},
        {"[STAT_AVERAGE_ROUNDS_PER_GAME]", "2.00"},
        {"[LEVELING]", ""},
        {"[LEVEL]", "4"},
        {"[TOTAL_XP]", "0"},
        {"[XP_TO_NEXT_LEVEL]", "0"}};
    EXPECT_EQ(rows, expected);
    // Both layouts hold the same rows; only one shows.
    for (auto* e : fx.screen->GetInstancedLayouts()) EXPECT_EQ(e->Rows().size(), expected.size());

    // Folding the league section leaves its header and the leveling section.
    auto* header = fx.screen->currentlyDisplayedElement->Rows().front().Get();
    ASSERT_NE(header->button.Get(), nullptr);
    EXPECT_TRUE(header->unfoldedMarker->IsActiveSelf());
    header->button->onClick.Invoke();
    fx.Steps(2);
    EXPECT_TRUE(fx.settings["statisticsLeaguesModeHeaderCollapsed"]);
    const auto folded = fx.Rows();
    ASSERT_EQ(folded.size(), 5u);
    EXPECT_EQ(folded[0].first, "[LEAGUES_MODE]");
    EXPECT_EQ(folded[1].first, "[LEVELING]");
    EXPECT_TRUE(fx.screen->currentlyDisplayedElement->Rows().front()->foldedMarker->IsActiveSelf());
    // Unfolding brings the rows back.
    fx.screen->currentlyDisplayedElement->Rows().front()->button->onClick.Invoke();
    fx.Steps(2);
    EXPECT_EQ(fx.Rows().size(), expected.size());
}

TEST(StatisticsScreen, DoneAndBackDismiss) {
    StatisticsFixture fx;
    fx.Open();
    ASSERT_TRUE(fx.ui->IsShowingUI<RummyStatisticsScreenController>());
    fx.screen->currentlyDisplayedElement->doneButton->onClick.Invoke();
    fx.Steps(10);
    EXPECT_EQ(fx.done, 1);
    EXPECT_FALSE(fx.ui->IsShowingUI<RummyStatisticsScreenController>());

    fx.Open();
    EXPECT_TRUE(fx.screen->HandleBackButtonPressed());
    fx.Steps(10);
    EXPECT_EQ(fx.done, 2);
    EXPECT_FALSE(fx.ui->IsShowingUI<RummyStatisticsScreenController>());

    // Without statistics the list is empty, and the screen still opens.
    fx.stats = RummyStatistics::CreateStatisticsManager();
    fx.Open();
    EXPECT_TRUE(fx.Rows().empty());
}

}  // namespace
}  // namespace PlayerScreensTest
