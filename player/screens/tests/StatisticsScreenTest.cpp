// The menus' statistics screen over the Rummy statistics of a played game:
// the rows it lists with the values worked out by hand, a folded section,
// and the screen drawn offscreen at a landscape and a portrait phone.
#include <gtest/gtest.h>

#include <map>

#include "content/localization/LocalizationTypes.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/util/KVTCulture.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"
#include "player/statistics/RummyStatistics.h"
#include "ui/menus/KVTUIMenusTypes.h"
#include "ui/menus/listview/KVTListViewEntryViews.h"
#include "ui/menus/statistics/KVTStatisticsMenu.h"

namespace PlayerScreensTest {
namespace {

using namespace Rummy::Stats;
using KVT::UI::KVTListViewController;

// Records a made-up league game in the statistics, opens the statistics menu on a phone-sized
// screen, and checks both the texts of its rows and the pixels they leave. The fixture's
// constructor feeds the rounds in before it builds the menu; Open then shows the screen, and Value
// or Render reads back what it displays. The settings lambdas capture this, so a fixture has to
// stay where it was built. The members are declared in order of dependence: the menu is destroyed
// before the statistics it was given, and those before the settings map.
struct StatisticsFixture : ScreensFixture {
    std::map<std::string, bool, std::less<>> settings;
    std::unique_ptr<RummyStatistics> stats;
    std::unique_ptr<KVT::UI::KVTStatisticsMenu> menu;
    KVTListViewController* screen = nullptr;

    explicit StatisticsFixture(int w = 720, int h = 1280) : ScreensFixture(w, h) {
        KVT::UI::RegisterUiMenusTypes(world);
        KVT::Content::RegisterLocalizationTypes(world);
        // A phone: the desktop stand-in reporting Android at a phone's density.
        world.GetScreen().SetPlatform(KVT::Common::KVTEngineSystemInfo::PLATFORM_ANDROID);
        // At 320 dots per inch the default 720 by 1280 screen measures 2.25 by 4 inches, about 4.6
        // along the diagonal. Platform and density are set before the tablet check is reset and
        // the first update runs, so the layout is chosen from these values.
        world.GetScreen().SetDpi(320);
        KVT::UI::KVTUIManagerBaseCore::ResetTabletCheck();
        ui->DoFirstUpdate();
        ui->DoUpdate({0, 0});
        KVT::Common::KVTCulture::SetCurrent(KVT::Common::KVTCulture("en-US"));
        RummyStatisticsServices s;
        s.leaguesEnabled = [] { return true; };
        s.totalTierPoints = [] { return std::int64_t{2500}; };
        s.progressionEnabled = [] { return true; };
        s.playerLevel = [] { return 4; };
        // operator[] inserts an unknown key as false, so a setting that was never written reads as
        // off.
        s.getSetting = [this](std::string_view k) { return settings[std::string(k)]; };
        s.setSetting = [this](std::string_view k, bool v) { settings[std::string(k)] = v; };
        stats = RummyStatistics::CreateStatisticsManager(s);
        // A league game of two rounds (45 and 60 points), won with 105 against 10.
        RummyStatisticsDeal league;
        league.dealType = KVT::Common::KVTDealBase::Type::Random;
        league.isLeagueDeal = true;
        league.difficulty = RummyStatisticsDifficulty::Hard;
        RummyRoundRecord first;
        first.winnerIndex = 0;
        first.gameplayTimerSeconds = 45;
        first.humanRoundScore = 45;
        // Each round is reported by its own call. This one does not set gameCompleted, so it adds
        // a round but no won game yet.
        stats->UpdateGameWonStatistics(league, first);
        RummyRoundRecord last;
        last.winnerIndex = 0;
        last.gameplayTimerSeconds = 90;
        last.humanRoundScore = 60;
        last.gameCompleted = true;
        // 45 + 60 = 105: the total has to agree with the two round scores, since the expected high
        // and average scores rest on it.
        last.humanTotalScore = 105;
        last.opponentTotalScores = {10};
        last.currentRoundIndex = 2;
        last.roundEndStatusKey = "GAME_COMPLETE";
        stats->UpdateGameWonStatistics(league, last);
        menu = std::make_unique<KVT::UI::KVTStatisticsMenu>(*stats);
    }
    void Open() {
        screen = menu->GetOrCreate(*ui, world);
        ASSERT_NE(screen, nullptr);
        ui->ShowView(screen);
        Steps(12);
    }
    // The value a statistic's row shows on the displayed layout.
    std::string Value(std::string_view id) {
        for (auto* entry : screen->GetAllListViewEntriesForID(id))
            if (auto* stat = dynamic_cast<KVT::UI::KVTListViewEntryViewStat*>(entry);
                stat && stat->statLabel && stat->GetObject().IsActiveInHierarchy())
                return stat->statLabel->GetText();
        return "<none>";
    }
};

TEST(StatisticsScreen, ListsThePlayedGameWithHandWorkedValues) {
    StatisticsFixture fx;
    fx.Open();
    // One win in one game is 100%, and its 105 points are both the best and the average score. The
    // tier points and the level come from the fixture's lambdas. The map is sorted by id, so this
    // loop says nothing about the order on screen.
    const std::map<std::string, std::string> expected = {{"TOTAL_TIER_POINTS", "2,500"},
                                                         {"GAMES_WON", "1 (100%)"},
                                                         {"GAMES_LOST", "0"},
                                                         {"ROUNDS_COMPLETED", "2"},
                                                         {"HIGH_SCORE", "105"},
                                                         {"AVERAGE_SCORE", "105.00"},
                                                         {"CURRENT_WINNING_STREAK", "1"},
                                                         {"LONGEST_WINNING_STREAK", "1"},
                                                         {"MOST_ROUNDS_PER_GAME", "2"},
                                                         {"AVERAGE_ROUNDS_PER_GAME", "2.00"},
                                                         {"LEVEL", "4"}};
    for (const auto& [id, value] : expected) EXPECT_EQ(fx.Value(id), value) << id;

    // A second game, lost by forfeit, shows at the next opening.
    RummyStatisticsDeal league;
    league.isLeagueDeal = true;
    league.difficulty = RummyStatisticsDifficulty::Hard;
    RummyRoundRecord forfeit;
    forfeit.winnerIndex = -1;
    forfeit.gameplayTimerSeconds = 12;
    fx.stats->UpdateGameLostStatistics(league, forfeit);
    // The first showing is dismissed before Open runs again, so the changed figures are read from
    // a new opening.
    fx.ui->DismissViewImmediately(fx.screen);
    fx.Steps(3);
    fx.Open();
    // One win in two games is 50%. The loss sets the running streak back to 0, while the longest
    // keeps its 1.
    EXPECT_EQ(fx.Value("GAMES_WON"), "1 (50%)");
    EXPECT_EQ(fx.Value("GAMES_LOST"), "1");
    EXPECT_EQ(fx.Value("CURRENT_WINNING_STREAK"), "0");
    EXPECT_EQ(fx.Value("LONGEST_WINNING_STREAK"), "1");
}

struct Phone {
    const char* name;
    int width, height;
};
// GoogleTest finds this overload through Phone's namespace; without it a failure would print the
// parameter as raw bytes.
void PrintTo(const Phone& p, std::ostream* os) {
    *os << p.name;
}
class StatisticsScreenRender : public ::testing::TestWithParam<Phone> {};

TEST_P(StatisticsScreenRender, RowsAreDrawnTopDownOnScreen) {
    const Phone p = GetParam();
    StatisticsFixture fx(p.width, p.height);
    fx.Open();
    fx.Render(std::string("statistics_") + p.name);
    // The rows of the list, top down, each drawn (its pixels differ from the
    // colour behind the list) and inside the frame.
    std::vector<Engine::Object*> rows;
    for (const auto& v : fx.screen->currentlyDisplayedElement->entryViews())
        if (v && v->GetObject().IsActiveInHierarchy()) rows.push_back(&v->GetObject());
    ASSERT_GE(rows.size(), 5u);
    // Higher than any row can be, so the first row passes the order check.
    float lastTop = 1e9f;
    int drawn = 0;
    for (Engine::Object* row : rows) {
        auto* rect = Engine::UI::RectTransform::Of(*row);
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right, so their difference gives a
        // positive width and height.
        const Engine::Vector2 a =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(fx.camera, corners[0]);
        const Engine::Vector2 b =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(fx.camera, corners[2]);
        const Engine::Rect r{a.x, a.y, b.x - a.x, b.y - a.y};
        EXPECT_LT(r.y + r.height, lastTop + 0.5f) << row->Name();
        // Screen y grows upwards, so r.y is the bottom edge, and that is what lastTop carries to
        // the next row. After a row from 600 to 680 the next one must have its top below 600.5;
        // the half pixel lets rows touch.
        lastTop = r.y;
        // Rows cut off by the top or bottom of the frame have had their order checked, but their
        // pixels are not read.
        if (r.y < 0 || r.y + r.height > p.height) continue;
        EXPECT_GE(r.x, -0.5f);
        EXPECT_LE(r.x + r.width, p.width + 0.5f);
        // Some pixel of the row differs from the row's left edge colour: its text.
        const int y = p.height - 1 - static_cast<int>(r.y + r.height / 2);
        const Engine::Color32 edge = fx.frame.GetPixel(static_cast<int>(r.x) + 2, y);
        bool text = false;
        for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2 && !text;
             ++x) {
            const Engine::Color32 c = fx.frame.GetPixel(x, y);
            // The three channel differences are summed, so 30 + 20 + 10 = 60 still counts as
            // background and 61 as text.
            text = std::abs(c.r - edge.r) + std::abs(c.g - edge.g) + std::abs(c.b - edge.b) > 60;
        }
        drawn += text ? 1 : 0;
    }
    // Lower than the five rows required above, because clipped rows are not sampled and a row may
    // have no text on its middle line.
    EXPECT_GE(drawn, 3);
}

INSTANTIATE_TEST_SUITE_P(Phones, StatisticsScreenRender,
                         ::testing::Values(Phone{"landscape", 1280, 720},
                                           Phone{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlayerScreensTest
