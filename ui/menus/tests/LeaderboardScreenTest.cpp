// The leaderboard screen: the remembered tabs, deal boards (aliases, slots,
// personal best, replays) and local boards (dates, highlights, badges).
#include <gtest/gtest.h>

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/leaderboards/KVTLeaderboardController.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {
namespace {

using KVT::System::DateTime;

// The screen comes from its real template, and instantiation can yield null. A constructor cannot
// end a test with ASSERT, so each test that uses this fixture checks screen itself before touching
// it.
struct ScreenFixture : MenusFixture {
    KVTLeaderboardController* screen = nullptr;
    ScreenFixture() {
        // Both indices are static and outlive any one screen, so a tab picked in one test would
        // otherwise still be remembered in the next. With -1 no tab is remembered, and the screen
        // falls back to its own choice. They are reset before the screen is created.
        KVTLeaderboardController::lastSelectedWinningDealLeaderboardIndex = -1;
        KVTLeaderboardController::lastSelectedLocalLeaderboardIndex = -1;
        screen = InstantiateControllerFromTemplate<KVTLeaderboardController>(
            *ui, world, "menus/KVTLeaderboard");
        if (screen) screen->nativeTextHandler = nullptr;  // names as text
    }
};

TEST(LeaderboardScreen, RememberedTabsAreStoredAndTheScoreTabOpensFirst) {
    ScreenFixture fx;
    ASSERT_NE(fx.screen, nullptr);
    KVTDealBoard score;
    fx.screen->SetUpForWinningDeals({"First", "Score", "Moves"}, {"Yours", "Yours", "Yours"},
                                    UserAliases("Kim", "."), ".");
    // The same board answers for every tab index, since only the selection matters here.
    // Populating also writes the opened tab into the static index, which is what SaveMyData stores
    // below; the local index stays at -1 because no local board was opened.
    fx.screen->PopulateWithWinningDeal([&](int) { return &score; }, std::nullopt);
    EXPECT_EQ(fx.screen->selectedLeaderboardIndex, 1) << "3 / 2";
    KVT::Common::KVTDictionaryStorage store;
    KVTLeaderboardController::SaveMyData(store);
    // The fallback of 0 differs from both expected values, so a key that was never written would
    // fail here instead of passing unnoticed.
    EXPECT_EQ(store.GetInt("LastWinningDealLeaderboardTabShown", 0), 1);
    EXPECT_EQ(store.GetInt("LastLocalLeaderboardTabShown", 0), -1);
    // A value that is neither stored nor the reset value shows that LoadMyData really overwrites
    // the static index: 7 has to become 1 again.
    KVTLeaderboardController::lastSelectedWinningDealLeaderboardIndex = 7;
    KVTLeaderboardController::LoadMyData(store);
    EXPECT_EQ(KVTLeaderboardController::lastSelectedWinningDealLeaderboardIndex, 1);
}

TEST(LeaderboardScreen, TheNicknameButtonOpensThePromptWithItsDescription) {
    ScreenFixture fx;
    ASSERT_NE(fx.screen, nullptr);
    std::vector<KVT::Content::LocKey::KVT> prompts;
    fx.screen->dealServices.showNicknamePrompt = [&](KVT::Content::LocKey::KVT d) {
        prompts.push_back(d);
    };
    fx.screen->SetNicknameButtonPressed();
    auto& e = *fx.screen->currentlyDisplayedElement;
    ASSERT_TRUE(e.nicknameButton);
    EXPECT_TRUE(e.nicknameButton->GetObject().IsActiveSelf());
    e.nicknameButton->onClick.Invoke();
    // Comparing the whole vector checks the key and also that one click opens the prompt exactly
    // once.
    EXPECT_EQ(prompts, std::vector<KVT::Content::LocKey::KVT>{
                           KVT::Content::LocKey::KVT::NAME_PROMPT_DESCRIPTION});
}

TEST(LeaderboardRows, AliasesSlotsAndThePersonalBest) {
    // The nickname comes first and the player's own ID second. When both are the same string, the
    // list holds it once.
    EXPECT_EQ(UserAliases("Kim", "."), (std::vector<std::string>{"Kim", "."}));
    EXPECT_EQ(UserAliases(".", "."), std::vector<std::string>{"."});
    // Eleven entries with values 100 down to 90 come before the player's 50, so the player's entry
    // lies past the ten rows that are shown.
    KVTDealBoard board;
    for (int i = 0; i < 11; ++i)
        board.entries.push_back({"p" + std::to_string(i), 100 - i, 60 + i, 5});
    board.entries.push_back({".", 50, 30, 5});  // the player's, at position 12
    const auto view =
        FillDealRows(board, 1, UserAliases("Kim", "."), ".", "Your best", std::nullopt);
    // Twelve entries give ten rows, yet the search for the player's entry runs over the whole
    // board, so the footer still gets its value 50 and its time of 30 seconds.
    EXPECT_EQ(view.rows.size(), 10u);
    EXPECT_EQ(view.personalBestValue, "50") << "the player's entry beyond the slots";
    EXPECT_EQ(view.footerBestTime.find("0:30") != std::string::npos, true);
    EXPECT_EQ(view.rows[0].left.find('1') != std::string::npos, true);

    KVTDealBoard mine;
    // The times cover both formats: 125 s is 2 * 60 + 5, shown as 2:05, and 3725 s is 3600 + 2 *
    // 60 + 5, shown as 1:02:05, where the minutes are padded once there is an hour. The second
    // entry has an empty name to reach the anonymous label.
    mine.entries = {{".", 10, 125, 3}, {"", 5, 3725, 3}};
    mine.sortBy = KVTDealBoard::SortBy::Time;
    auto shown = FillDealRows(mine, 0, UserAliases("Kim", "."), ".", "Your best", std::nullopt);
    // The entry is stored under the ID ".", but the row shows the nickname from the alias list and
    // is highlighted as the player's own.
    EXPECT_EQ(shown.rows[0].name, "Kim");
    EXPECT_TRUE(shown.rows[0].highlighted);
    EXPECT_EQ(shown.rows[0].right, "2:05");
    EXPECT_EQ(shown.rows[1].right, "1:02:05");
    EXPECT_EQ(shown.rows[1].name,
              KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::ANONYMOUS));
    // Without a nickname the only alias is the ID itself. The row then shows the anonymous label,
    // so the raw "." never reaches the player.
    shown = FillDealRows(mine, 0, UserAliases(".", "."), ".", "Your best", std::nullopt);
    EXPECT_EQ(shown.rows[0].name,
              KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::ANONYMOUS));

    // The board still holds an entry of the player, but a win flagged as a replay takes precedence
    // on this tab: the header changes to NOT_FIRST_PLAY, and both the value and the time stay
    // empty.
    KVTCurrentWin replay{10, 40, 3, true};
    shown = FillDealRows(mine, 0, UserAliases("Kim", "."), ".", "Your best", replay);
    EXPECT_EQ(shown.personalBestHeader,
              KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::NOT_FIRST_PLAY));
    EXPECT_TRUE(shown.personalBestValue.empty());
    EXPECT_TRUE(shown.footerYourTime.empty());
}

// The tabs (first play, score, moves) that wear a badge.
std::vector<bool> BadgedTabs(KVTLeaderboardElements& e) {
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i) {
        // A new vector for each tab keeps a badge found on one tab from counting for the next.
        std::vector<KVTBadge*> badges;
        // An index without a toggle counts as a tab without a badge, so the result has three
        // elements in every case and can be compared with a full list.
        if (auto* tab = e.leaderboardToggle->GetToggleAtIndex(i))
            tab->GetObject().CollectInChildren(badges, true);
        out.push_back(!badges.empty());
    }
    return out;
}

TEST(LeaderboardScreen, ADealWinBadgesTheTabsOfItsNewBestsUntilSeen) {
    using Ranks = KVT::Common::KVTWinningDealLeaderboardResults;
    // Only a rank of exactly 1 earns a badge; 2 and above, or -1, do not. The third rank feeds the
    // moves tab, as Ranks(4, 5, 1, -1) shows, while the first and fourth feed the other two tabs.
    // The second rank is never 1 in these cases.
    const struct {
        const char* what;
        // No results differs from results without a first rank. Neither shows a badge, but only
        // the latter counts as viewed, so a win whose ranks are absent stays unviewed.
        std::optional<Ranks> ranks;
        std::vector<bool> badged;
        bool markedViewed;
    } cases[] = {
        {"first play and score at rank 1", Ranks(1, 3, 2, 1), {true, true, false}, true},
        {"best moves only", Ranks(4, 5, 1, -1), {false, false, true}, true},
        {"ranked, no new best", Ranks(2, 2, 2, 2), {false, false, false}, true},
        {"no results on the deal's boards", std::nullopt, {false, false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenFixture fx;
        ASSERT_NE(fx.screen, nullptr);
        KVTDealBoard board;
        fx.screen->SetUpForWinningDeals({"First", "Score", "Moves"}, {"Yours", "Yours", "Yours"},
                                        UserAliases("Kim", "."), ".");
        // This object has to stay the same for both openings. Populating marks it as viewed
        // through the KVTCurrentWin made from it, and the second KVTCurrentWin picks that state up
        // again.
        KVT::Common::KVTGameWonResult result(false, 50, 40, 3, 0, 0, false, false, false);
        const auto boards = [&](int) { return &board; };
        fx.screen->PopulateWithWinningDeal(boards, KVTCurrentWin::Of(result, c.ranks));
        auto& e = *fx.screen->currentlyDisplayedElement;
        EXPECT_EQ(BadgedTabs(e), c.badged);
        EXPECT_EQ(result.hasViewedLeaderboard(), c.markedViewed);
        // Opened again for the same win: seen, so no badge is left.
        fx.screen->PopulateWithWinningDeal(boards, KVTCurrentWin::Of(result, c.ranks));
        EXPECT_EQ(BadgedTabs(e), (std::vector<bool>{false, false, false}));
    }
}

// Filling the rows scrolls the list to its top one frame later; while the
// list moves the frame rate stays full.
TEST(LeaderboardScreen, TheListReturnsToTheTopAFrameLaterAndMovingKeepsTheFrameRate) {
    // The plain fixture is used because ScreenFixture creates its screen in the constructor, which
    // would be too early: the hook on the host must be in place before the screen registers its
    // blocker.
    MenusFixture fx;
    std::vector<std::function<bool()>> blockers;
    fx.host.addFrameRateBlocker = [&](std::function<bool()> b) {
        blockers.push_back(std::move(b));
        // The size after the insertion serves as the handle, so the first blocker gets 1.
        return static_cast<int>(blockers.size());
    };
    auto* screen = InstantiateControllerFromTemplate<KVTLeaderboardController>(
        *fx.ui, fx.world, "menus/KVTLeaderboard");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(blockers.size(), 1u) << "the entry list of the one layout";
    screen->nativeTextHandler = nullptr;
    KVTDealBoard board;
    for (int i = 0; i < 10; ++i)
        board.entries.push_back({"P" + std::to_string(i), 100 - i, 60, 20});
    screen->SetUpForWinningDeals({"First", "Score", "Moves"}, {"A", "B", "C"},
                                 UserAliases("Kim", "."), ".");
    fx.ui->ShowView(screen);
    screen->PopulateWithWinningDeal([&](int) { return &board; }, std::nullopt);
    // These steps let the opening and the delayed scroll of the first fill run out, so that the
    // list is at rest for the next check.
    fx.Steps(20);
    Engine::UI::ScrollRect& list = *screen->currentlyDisplayedElement->entryScrollView;
    EXPECT_FALSE(blockers[0]()) << "a list at rest";
    // A vertical position of 1 is the top of the list and 0 the bottom. The position only holds at
    // 0.5 if the rows are taller than the view, hence the ASSERT that follows.
    list.SetVerticalNormalizedPosition(0.5f);
    ASSERT_NEAR(list.VerticalNormalizedPosition(), 0.5f, 0.01f)
        << "the rows fill more than the view";
    // The event is raised by hand, so the blocker sees movement whether or not setting the
    // position raises it.
    list.onValueChanged.Invoke({0, 0.5f});
    EXPECT_TRUE(blockers[0]()) << "moving";
    // Changing the tab fills the rows again and so requests the scroll to the top. The position is
    // still 0.5 in this frame and becomes 1 with the next step.
    screen->ShowLeaderboardWithIndex(2);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.5f, 0.01f) << "not in the same frame";
    fx.Steps(1);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1.0f, 0.01f);
    fx.Steps(4);
    EXPECT_FALSE(blockers[0]());
}

TEST(LeaderboardScreen, AFullLocalBoardIsBadgedOnlyWithTheLastWinInItsTopTen) {
    // Ten wins fill the boards, an eleventh tops them (news to see); the
    // last win either tops them too or falls below the tenth.
    for (const int lastScore : {500, -1}) {
        SCOPED_TRACE(lastScore);
        ScreenFixture fx;
        DateTime clock(2026, 12, 1, KVT::System::DateTimeKind::Utc);
        KVTLocalLeaderboardsManager manager;
        // The manager reads the clock by reference, so moving the local variable changes the time
        // it stamps on the next win.
        manager.now = [&] { return clock; };
        manager.RegisterLeaderboard(0);
        std::vector<int> scores;
        // The scores 0 to 90 fill ten places and 400 pushes out the 0. A last score of 500 then
        // ranks first, while -1 stays below the 10 that now holds the tenth place.
        for (int i = 0; i < 10; ++i) scores.push_back(10 * i);
        scores.push_back(400);
        scores.push_back(lastScore);
        for (const int score : scores) {
            const KVT::Common::KVTGameWonResult r(false, score, 60, 5, 0, 0, false, false, false);
            // Twelve steps of a quarter day span three days, from the 1st to the 4th of December.
            // All wins stay in one month and each has its own time, which is how the screen tells
            // the last one from the rest.
            clock = clock.AddDays(0.25);
            manager.UpdateLeaderboardsForGameWonResult(0, &r);
        }
        // The flag is set in both runs, because the 400 is already news. A run without badges is
        // therefore due to the place of the last win, not to a lack of unviewed entries.
        ASSERT_TRUE(manager.hasUnviewedEntries);
        // After the loop the clock still stands at the time of the last win, so this value points
        // to that entry if it is among the ten.
        fx.screen->lastWonGameTime = clock;
        fx.screen->PopulateWithLocalLeaderboard(manager, 0, {"All", "Month", "Week"});
        const bool inTopTen = lastScore > 0;
        EXPECT_EQ(BadgedTabs(*fx.screen->currentlyDisplayedElement),
                  std::vector<bool>(3, inTopTen));
        // Opening the boards clears the flag even when no badge was shown.
        EXPECT_FALSE(manager.hasUnviewedEntries);
    }
}

TEST(LeaderboardScreen, LocalBoardsHighlightTheLastWinAndBadgeOnlyFullBoards) {
    ScreenFixture fx;
    DateTime clock(2026, 12, 1, KVT::System::DateTimeKind::Utc);
    KVTLocalLeaderboardsManager manager;
    manager.now = [&] { return clock; };
    manager.RegisterLeaderboard(0);
    // Nine wins leave the board one short of full. They lie 0.01 day, or 864 seconds, apart, so
    // only the newest can be within a few seconds of lastWonGameTime.
    for (int i = 0; i < 9; ++i) {
        const KVT::Common::KVTGameWonResult r(false, 10 * i, 60, 5, 0, 0, false, false, false);
        clock = clock.AddDays(0.01);
        manager.UpdateLeaderboardsForGameWonResult(0, &r);
    }
    // Setting the flag by hand makes sure there is something to view, so that the absent badges
    // can only come from the board not being full.
    manager.hasUnviewedEntries = true;
    // The match with the last win allows a small difference: 4 seconds still highlights the row
    // and the 6 seconds used below do not.
    fx.screen->lastWonGameTime = clock.AddSeconds(4);
    fx.screen->PopulateWithLocalLeaderboard(manager, 0, {"All", "Month", "Week"});
    auto& e = *fx.screen->currentlyDisplayedElement;
    auto rows = e.VisibleRows();
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_FALSE(manager.hasUnviewedEntries) << "viewed";
    std::vector<KVTBadge*> badges;
    e.leaderboardToggle->GetObject().CollectInChildren(badges, true);
    EXPECT_TRUE(badges.empty()) << "9 entries never badge";
    int highlighted = 0;
    for (auto* row : rows) highlighted += row->highlightedBackground->GetObject().IsActiveSelf();
    EXPECT_EQ(highlighted, 1) << "4 seconds from the last win";
    fx.screen->lastWonGameTime = clock.AddSeconds(6);
    // The new time only takes effect when rows are filled again, which changing the tab does. The
    // call also stores 2 as the remembered local tab.
    fx.screen->ShowLeaderboardWithIndex(2);
    highlighted = 0;
    for (auto* row : e.VisibleRows())
        highlighted += row->highlightedBackground->GetObject().IsActiveSelf();
    EXPECT_EQ(highlighted, 0) << "6 seconds";
    EXPECT_EQ(KVTLeaderboardController::lastSelectedLocalLeaderboardIndex, 2);
    EXPECT_EQ(fx.screen->GetBannerTrackingName(), "LeaderboardLocal");

    int closed = 0;
    fx.screen->SetOnCloseButtonPressed([&] { ++closed; });
    // The second press still returns true, so the key counts as handled although the close action
    // has already been used up.
    EXPECT_TRUE(fx.screen->HandleBackButtonPressed());
    EXPECT_TRUE(fx.screen->HandleBackButtonPressed());
    EXPECT_EQ(closed, 1) << "the close action runs once";
}

}  // namespace
}  // namespace MenusTest
