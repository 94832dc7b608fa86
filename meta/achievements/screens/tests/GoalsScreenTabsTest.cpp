// The card game's goals screen's tabs: which contents a layout offers, the
// tab it opens on, the badges, switching tabs, and the screen drawn
// offscreen in landscape.
#include <gtest/gtest.h>

#include "meta/achievements/screens/tests/ScreensTestSupport.h"

namespace ScreensTest {
namespace {

using Tab = TBXGoalsScreenOptions;

// The first case sets Daily as the last choice and still expects Achievements, which shows that a
// badge outranks the remembered tab. The other two have no badge and must follow the remembered
// tab either way.
TEST(GoalsScreenTabs, TheStartingTabIsTheFirstBadgedOneElseTheLastChosen) {
    struct Case {
        const char* name;
        int wins;        // two wins: A and B claimable (badge 2)
        bool dailySeen;  // the daily badge is cleared by its first showing
        Tab lastChosen;
        Tab expected;
    } cases[] = {
        {"unclaimed achievements open their tab", 1, true, Tab::Daily, Tab::Achievements},
        {"no badge: the last tab the player chose", 0, true, Tab::Achievements, Tab::Achievements},
        {"no badge and daily last", 0, true, Tab::Daily, Tab::Daily},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so that no win, badge or remembered tab carries over.
        ScreenFixture fx;
        fx.WinGames(c.wins);
        // Set before Build, because the starting tab is settled while the screen is built and not
        // when it is shown.
        fx.goals->lastKnownScreenTabContentType = c.lastChosen;
        fx.Build();
        ASSERT_NE(fx.screen, nullptr) << c.name;
        auto* menu = fx.Shown().toggleMenuView.Get();
        ASSERT_NE(menu, nullptr) << c.name;
        EXPECT_EQ(menu->toggleTabs, (std::vector<Tab>{Tab::Daily, Tab::Achievements})) << c.name;
        EXPECT_EQ(menu->GetCurrentSelection(), c.expected) << c.name;
        // Opening on a tab also stores it as the last one: in the first case the value changes
        // from Daily to Achievements without a tap.
        EXPECT_EQ(fx.goals->lastKnownScreenTabContentType, c.expected) << c.name;
        EXPECT_EQ(fx.Shown().achievementParent->GetObject().IsActiveSelf(),
                  c.expected == Tab::Achievements)
            << c.name;
        EXPECT_EQ(fx.Shown().dailyGoalsParent->IsActiveSelf(), c.expected == Tab::Daily) << c.name;
        EXPECT_EQ(menu->IsBadgeShowing(Tab::Achievements), c.wins > 0) << c.name;
    }
}

// The fixture offers daily goals and achievements, so switching the daily ones off leaves a single
// content. The menu and the unused contents are then removed rather than hidden, and their handles
// give null.
TEST(GoalsScreenTabs, OnlyAchievementsShowAloneWithoutATabMenu) {
    ScreenFixture fx;
    fx.goals->dailyGoals = false;
    fx.Build();
    ASSERT_NE(fx.screen, nullptr);
    auto& e = fx.Shown();
    EXPECT_EQ(e.toggleMenuView.Get(), nullptr);
    EXPECT_EQ(e.GetOnlyContentWhenToggleIsDisabled(), Tab::Achievements);
    EXPECT_EQ(fx.screen->GetCurrentMenuSelection(), Tab::Achievements);
    ASSERT_NE(e.achievementParent.Get(), nullptr);
    EXPECT_TRUE(e.achievementParent->GetObject().IsActiveSelf());
    EXPECT_EQ(e.dailyGoalsParent.Get(), nullptr) << "the daily content is destroyed";
    EXPECT_EQ(e.specialParent.Get(), nullptr) << "the special content is destroyed";
}

TEST(GoalsScreenTabs, NoContentAtAllIsLoggedAndATwelveBadgeReadsNinePlus) {
    {
        // The log has to exist before the screen is built, since the message comes during the
        // build.
        ShellTest::ErrorLog errors;
        ScreenFixture fx;
        fx.goals->dailyGoals = false;
        fx.goals->lifetimeAchievements = false;
        fx.Build();
        ASSERT_NE(fx.screen, nullptr);
        // A lower bound, not an exact count, as a screen can hold several layouts.
        EXPECT_GE(errors.Count("No types of content type implemented"), 1);
    }
    ScreenFixture fx;
    fx.Build();
    auto* menu = fx.Shown().toggleMenuView.Get();
    ASSERT_NE(menu, nullptr);
    // 12 and 9 lie on either side of the switch to "9+", which starts at 10; 0 hides the badge
    // altogether.
    menu->SetBadge(Tab::Achievements, 12);
    // Indexing the map adds an empty handle when the tab has no badge, which the assertion below
    // then catches.
    auto* badge = menu->toggleContentBadges[Tab::Achievements].Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->textComponent->GetText(), "9+");
    menu->SetBadge(Tab::Achievements, 9);
    EXPECT_EQ(badge->textComponent->GetText(), "9");
    menu->SetBadge(Tab::Achievements, 0);
    EXPECT_FALSE(menu->IsBadgeShowing(Tab::Achievements));
}

TEST(GoalsScreenTabs, TappingATabSwitchesEveryLayoutAndIsRemembered) {
    ScreenFixture fx;
    fx.Open();
    ASSERT_NE(fx.screen, nullptr);
    fx.Settle();
    auto* menu = fx.Shown().toggleMenuView.Get();
    ASSERT_NE(menu, nullptr);
    // No game was won, so there is no badge and the screen starts on the daily tab, leaving a real
    // change for the tap to make.
    ASSERT_EQ(menu->GetCurrentSelection(), Tab::Daily);
    // Toggles follow the order of toggleTabs, so index 1 is Achievements. Setting the toggle,
    // rather than calling the menu, sends the change through the same callback a tap would use.
    menu->dailyLifeTimeToggle->GetToggleAtIndex(1)->SetIsOn(true);
    EXPECT_EQ(menu->GetCurrentSelection(), Tab::Achievements);
    EXPECT_EQ(fx.goals->lastKnownScreenTabContentType, Tab::Achievements);
    EXPECT_NE(std::find(fx.sounds.begin(), fx.sounds.end(), "achievementScreenSwitchTab"),
              fx.sounds.end());
    EXPECT_TRUE(fx.Logged("LifetimeTabTapped"));
    // Each layout has its own menu and contents. A change that stayed in the displayed one would
    // bring back the old tab as soon as the device is turned.
    for (auto* layout : fx.screen->GetInstancedLayouts()) {
        auto* e = dynamic_cast<TBXGoalsScreenElements*>(layout);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->toggleMenuView->GetCurrentSelection(), Tab::Achievements);
        EXPECT_TRUE(e->achievementParent->GetObject().IsActiveSelf());
        EXPECT_FALSE(e->dailyGoalsParent->IsActiveSelf());
    }
    // The info button of the achievements tab opens their tutorial.
    fx.screen->HandleInfoButtonClicked();
    EXPECT_TRUE(fx.Has("achievements tutorial"));
    EXPECT_TRUE(fx.Logged("LifetimeGoalsInfoButtonClicked"));
}

// Build and ShowView are called apart, because the tab changes between them: the badge picks
// Achievements at the build, and the pending award moves the screen to Daily when it is shown.
TEST(GoalsScreenTabs, PendingGoalAnimationsAlwaysOpenTheDailyTab) {
    ScreenFixture fx;
    fx.WinGames(3);  // the three daily goals awarded, and achievements claimable
    fx.Build();
    ASSERT_NE(fx.screen, nullptr);
    ASSERT_EQ(fx.screen->GetCurrentMenuSelection(), Tab::Achievements);
    // Must precede ShowView, which acts on the flag.
    fx.screen->SetShouldAwardGoalsIfNeeded(true);
    fx.shell->ShowView(fx.screen);
    EXPECT_EQ(fx.screen->GetCurrentMenuSelection(), Tab::Daily);
    // Long enough for the award presentation to reach its XP flight, which the fixture's hook
    // notes as "xp 50".
    fx.Run(12.0f);
    EXPECT_TRUE(fx.Has("xp 50")) << "the award presentation ran";
}

// Drawn offscreen in landscape on the daily tab: the tab menu across the top
// left of the panel (the selected tab's yellow bar), the summary bar below.
TEST(GoalsScreenTabs, TheLandscapeScreenShowsTheTabsAboveTheDailyGoals) {
    // The landscape size is given to the shell at construction, so the screen is built for it from
    // the start.
    ScreenFixture fx(1920, 1080);
    fx.Open();
    ASSERT_NE(fx.screen, nullptr);
    fx.Run(1.0f);
    auto* menu = fx.Shown().toggleMenuView.Get();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetCurrentSelection(), Tab::Daily);
    const Engine::Texture frame = fx.Render(1920, 1080, "goals_tabs_landscape.png");
    auto* first = menu->dailyLifeTimeToggle->GetToggleAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->label->GetText(), "Daily Goals");
    // The selected tab's yellow bar under the first tab; the second tab
    // plain.
    const Engine::Color32 bar = frame.GetPixel(475, 120);
    EXPECT_GT(bar.r, 200);
    EXPECT_GT(bar.g, 150);
    EXPECT_LT(bar.b, 100);
    const Engine::Color32 second = frame.GetPixel(660, 120);
    EXPECT_LT(second.r, 120);
}

}  // namespace
}  // namespace ScreensTest
