// The achievements tab: its rows (claimable first, a claim-all row while two
// or more can be claimed), a single claim and a claim-all with their drain,
// flip, XP flight and row step, the level-up step at the end, a resize in
// the middle, and the page drawn offscreen.
#include <gtest/gtest.h>

#include "meta/achievements/screens/tests/ScreensTestSupport.h"

namespace ScreensTest {
namespace {

using TBX::Goals::TBXAchievementsListView;
using TBX::Goals::TBXAchievementView;

// Opens the screen on the achievements tab and finds rows by goal id (A is 1, B is 2, C is 3) or
// by their order in the list.
struct PageFixture : ScreenFixture {
    using ScreenFixture::ScreenFixture;
    // One win makes A (a middle tier) and B (its final tier) claimable.
    void OpenOnAchievements(int winsBefore = 1) {
        // The wins must come before Open, as the starting tab is picked from the badges while the
        // screen is built. With no win there is no badge, and the tab assertion below would rest
        // on the last chosen tab.
        WinGames(winsBefore);
        Open();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->GetCurrentMenuSelection(), TBXGoalsScreenOptions::Achievements);
        Settle();
        Run(0.5f);
    }
    TBXAchievementsListView& List() { return *Shown().achievementParent->achievementList; }
    // Searches only the rows that currently have a view, so null can also mean that the row is
    // scrolled out of sight; callers assert on it first.
    TBXAchievementView* Row(int goalId) {
        for (auto* row : List().GetVisibleAchievementViews())
            if (row->achievementIndex() == goalId) return row;
        return nullptr;
    }
    // Reads the list's data instead of its views, so rows out of sight are included. An
    // achievement gives "ACHIEVEMENT:A"; the claim-all row fails the cast and stays a bare
    // "CLAIM_ALL".
    std::vector<std::string> Identifiers() {
        std::vector<std::string> ids;
        for (int i = 0; i < static_cast<int>(List().listData.size()); ++i) {
            std::string id = List().CellIdentifierAt(i);
            if (auto* a = dynamic_cast<TBXAchievementsListView::CellDataAchievement*>(
                    List().listData[static_cast<std::size_t>(i)].get()))
                id += ":" + a->model->name;
            ids.push_back(id);
        }
        return ids;
    }
};

TEST(AchievementsPage, TwoClaimableRowsBringAClaimAllRowThatGoesAfterOneIsClaimed) {
    PageFixture fx;
    fx.OpenOnAchievements();
    EXPECT_EQ(fx.Identifiers(), (std::vector<std::string>{"CLAIM_ALL", "ACHIEVEMENT:A",
                                                          "ACHIEVEMENT:B", "ACHIEVEMENT:C"}));
    auto* a = fx.Row(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->buttonClaimTxt->GetText(), "Claim");
    EXPECT_TRUE(a->buttonClaimBg->GetObject().IsActiveSelf());
    auto* c = fx.Row(3);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->lockImg->IsActiveSelf()) << "C needs level 9";
    EXPECT_EQ(c->lockLevelTxt->GetText(), "Reach level 9 to unlock");
    EXPECT_FALSE(c->buttonClaim->GetObject().IsActiveSelf());

    a->buttonClaim->onClick.Invoke();
    // Checked before any step runs: the click itself has to lock the screen, not the first
    // animation frame.
    EXPECT_FALSE(fx.Shown().GetDoneButtonInteractable()) << "untouchable while it animates";
    fx.Run(5.0f);
    // A's tier is worth 10 XP, too little for a level, so no level line follows the bar's hiding.
    EXPECT_EQ(fx.journal, (std::vector<std::string>{"bar shown", "xp 10", "bar hidden"}));
    EXPECT_EQ(fx.achievements->GetNumberOfUnclaimedAchievements(), 1);
    // A's next target is 3 wins and only one game was won, so A is no longer claimable and falls
    // behind B.
    EXPECT_EQ(fx.Identifiers(),
              (std::vector<std::string>{"ACHIEVEMENT:B", "ACHIEVEMENT:A", "ACHIEVEMENT:C"}))
        << "no claim-all row for one claimable achievement; B moves up";
    EXPECT_TRUE(fx.Shown().GetDoneButtonInteractable());
    fx.Settle();
    EXPECT_EQ(fx.List().animationContainer->ChildCount(), 0u) << "the floating rows are gone";
}

TEST(AchievementsPage, AFinalTierFlipsAfterASecondWhileAMiddleTierDrainsOverTwo) {
    PageFixture fx;
    fx.OpenOnAchievements();
    // Claims A and B together, so both animations start at the same moment and can be timed
    // against each other.
    fx.Shown().achievementParent->HandleClaimAllButtonClickedNotEndGameFlow();
    auto* a = fx.Row(1);
    auto* b = fx.Row(2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    Engine::Handle<TBXAchievementView> aHandle(a), bHandle(b);
    // The claim's XP starts at both claimed rows' coins.
    ASSERT_EQ(fx.xpOrigins.size(), 1u);
    EXPECT_EQ(fx.xpOrigins[0],
              (std::vector<Engine::Object*>{a->coinIconTransform(), b->coinIconTransform()}));
    // The drain takes 2 s, so 0.5 s empties a quarter and leaves 0.75. One 0.05 s step more or
    // less shifts the fill by 0.025, which the tolerance covers.
    fx.Run(0.5f);
    ASSERT_NE(a->sliderToUse(), nullptr);
    EXPECT_NEAR(a->sliderToUse()->FillAmount(), 0.75f, 0.05f) << "a quarter of the drain";
    EXPECT_FLOAT_EQ(b->GetObject().GetTransform().LocalScale().y, 1.0f) << "the flip waits 1 s";
    // Run rounds up to whole steps, here 14 of 0.05 s, so the check falls at about 1.2 s. The row
    // is then nearly edge-on, hence a height scale close to 0.
    fx.Run(0.68f);  // 1.18 s: the flip's turning point
    EXPECT_LT(b->GetObject().GetTransform().LocalScale().y, 0.2f);
    fx.Run(0.3f);
    EXPECT_TRUE(b->completeBg->GetObject().IsActiveSelf()) << "maxed from the turn on";
    EXPECT_TRUE(b->parentCheckmarkScale->IsActiveSelf());
    EXPECT_FALSE(b->parentProgress->IsActiveSelf());
    fx.Run(0.5f);
    // About 2 s have passed in all, the full length of A's drain.
    EXPECT_NEAR(a->sliderToUse()->FillAmount(), 0.0f, 0.05f);
    fx.Run(4.0f);
    EXPECT_EQ(fx.achievements->GetNumberOfUnclaimedAchievements(), 0);
    // A gives 10 XP and B's final tier 500, sent as one flight of 510 rather than one per row.
    EXPECT_EQ(fx.journal,
              (std::vector<std::string>{"bar shown", "xp 510", "bar hidden", "level 1 to 6"}));
    EXPECT_TRUE(fx.Shown().GetDoneButtonInteractable());
}

TEST(AchievementsPage, AClaimThatLevelsUpEndsWithTheLevelUpStepBeforeTheRequestedClose) {
    PageFixture fx;
    fx.OpenOnAchievements();
    // Closing may destroy the screen, so the last check goes through a handle, not the raw
    // pointer.
    Engine::Handle<TBXGoalsScreenController> alive(fx.screen);
    // The argument asks for the screen to close once the claim is done.
    fx.Shown().achievementParent->TryToClaimAllClaimableAchievements(true);
    fx.Run(6.0f);
    ASSERT_TRUE(alive.Get()) << "the close waits for the level-up";
    // 510 XP at 100 a level: from level 1 to 6.
    EXPECT_EQ(fx.journal,
              (std::vector<std::string>{"bar shown", "xp 510", "bar hidden", "level 1 to 6"}));
    EXPECT_TRUE(fx.Shown().GetDoneButtonInteractable());
    EXPECT_TRUE(fx.shell->IsViewDisplayed(fx.screen)) << "the close waits for the level-up";
    ASSERT_NE(fx.levelUpStep, nullptr);
    // The fixture's level-up step has not ended by itself after 6 s; skipping it is what lets the
    // pending close go on.
    fx.levelUpStep->SkipSequence();
    fx.Settle();
    fx.Step();
    // Passes whether the closed screen was destroyed or merely taken off display.
    EXPECT_FALSE(alive.Get() && fx.shell->IsViewDisplayed(alive.Get()));
}

TEST(AchievementsPage, AResizeMidClaimEndsItsTweensAndFreesTheButtons) {
    PageFixture fx;
    fx.OpenOnAchievements();
    auto& page = *fx.Shown().achievementParent;
    page.HandleClaimAllButtonClickedNotEndGameFlow();
    // At half a second A's drain is under way and B's flip is still in its 1 s wait, so the resize
    // has to end both tweens.
    fx.Run(0.5f);
    ASSERT_TRUE(page.IsClaimAnimationRunning());
    int barLayouts = 0;
    fx.screen->services.progressionScreenSizeChanged = [&barLayouts](const KVT::UI::KVTLayout&) {
        ++barLayouts;
    };
    // Called with the current layout: the handler must end the claim even when the size itself has
    // not changed.
    page.HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    EXPECT_EQ(barLayouts, 1) << "the XP bar follows the new layout";
    EXPECT_FALSE(page.IsClaimAnimationRunning());
    EXPECT_EQ(page.achievementSlideTweener, nullptr);
    EXPECT_EQ(page.maxAchievementTweener, nullptr);
    EXPECT_TRUE(fx.Shown().GetDoneButtonInteractable());
    fx.Run(4.0f);
    EXPECT_EQ(fx.achievements->GetNumberOfUnclaimedAchievements(), 0) << "the claim itself stands";
    // Nothing is claimable any more: A waits for its next target, C is still locked, and B has no
    // tier left.
    EXPECT_EQ(fx.Identifiers(),
              (std::vector<std::string>{"ACHIEVEMENT:A", "ACHIEVEMENT:C", "ACHIEVEMENT:B"}))
        << "the maxed row last";
}

TEST(AchievementsPage, ClaimAllWithNothingClaimableLogsAndRefreshes) {
    PageFixture fx;
    fx.Open();
    ASSERT_NE(fx.screen, nullptr);
    fx.Settle();
    // Created after the screen is open, so it counts only what the call below logs.
    ShellTest::ErrorLog errors;
    // The handler is called directly because without a win there is no claim-all row to tap. The
    // empty journal shows that no XP flight began.
    fx.Shown().achievementParent->HandleClaimAllButtonClicked(false);
    EXPECT_EQ(errors.Count("there are no claimable achievements"), 1);
    EXPECT_TRUE(fx.journal.empty());
}

// Drawn offscreen: the claim-all row on top, then A's and B's rows with
// their green claim buttons, C's locked row without one.
TEST(AchievementsPage, ThePageShowsTheClaimAllRowAndAClaimableRow) {
    PageFixture fx;
    fx.OpenOnAchievements();
    fx.Run(0.5f);
    const Engine::Texture frame = fx.Render(1080, 1920, "achievements_page.png");
    // The layout's rows: the claim-all button across the top, A's green
    // claim button at the right of the first row, C's row without one.
    const auto green = [&frame](int x, int y) {
        // The fixture's camera clears to a green of 0.4, about 102 of 255. The limit of 130 keeps
        // that bare background from passing as a button.
        const Engine::Color32 c = frame.GetPixel(x, y);
        return c.g > 130 && c.r < 100 && c.b < 130;
    };
    EXPECT_TRUE(green(540, 350)) << "the claim-all row";
    EXPECT_TRUE(green(870, 470)) << "A's claim button";
    // The same x as A's button, so only the row differs between the two checks.
    EXPECT_FALSE(green(870, 765)) << "C is locked: no claim button";
}

}  // namespace
}  // namespace ScreensTest
