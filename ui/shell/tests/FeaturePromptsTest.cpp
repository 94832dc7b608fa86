// The feature prompts: the streak's reward prompts record that they were seen
// and close through their one button; its first-time prompt shows once and
// its play button deals only when no game is in progress; the winning
// celebrations prompt opens the settings with their entry badged.
#include <gtest/gtest.h>

#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/shell/tests/FakeDailyStreak.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

using FakeStreak = FakeDailyStreak;

// The cast gives null when nothing is displayed as well as when the top view is of another kind,
// so the tests assert on the result before they reach into the box.
KVTMessageBoxController* TopBox(ShellFixture& fx) {
    return dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
}

TEST(DailyStreakPrompts, RewardPromptsRecordTheirShowingAndCloseThroughTheirButton) {
    ShellFixture fx;
    FakeStreak streak;
    int dismissed = 0;
    fx.shell->ShowDailyStreakFreezePopup([&] { ++dismissed; });
    EXPECT_TRUE(streak.seenFreezePrompt);
    // Each reward prompt records its own showing: the freeze prompt must leave the no-ads flag
    // alone, and that flag turns true further down, when the second prompt is shown.
    EXPECT_FALSE(streak.seenNoAdsPrompt);
    KVTMessageBoxController* box = TopBox(fx);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(fx.shell->rewardPromptMessageBox.Get(), box);
    // The press is checked without letting any time pass, so the callback has to run and the
    // shell's handle has to empty within the click itself. The second prompt is then opened with
    // the handle already clear.
    box->currentlyDisplayedElement->button1->onClick.Invoke();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(fx.shell->rewardPromptMessageBox);
    fx.shell->ShowDailyStreakNoAdsPopup(nullptr);
    EXPECT_TRUE(streak.seenNoAdsPrompt);
    ASSERT_NE(TopBox(fx), nullptr);
    TopBox(fx)->currentlyDisplayedElement->button1->onClick.Invoke();  // no callback: fine
    EXPECT_FALSE(fx.shell->rewardPromptMessageBox);
}

TEST(DailyStreakPrompts, FirstTimePromptShowsOnceAndPlaysOnlyOutsideAGame) {
    for (const bool inGame : {false, true}) {
        ShellFixture fx;
        int deals = 0;
        std::string entry;
        bool gameInProgress = inGame;
        fx.shell->services().isGameInProgress = [&] { return gameInProgress; };
        fx.shell->services().dealNextGame = [&] { ++deals; };
        fx.shell->services().setLastKnownEntryPoint = [&](std::string_view e) { entry = e; };
        EXPECT_FALSE(fx.shell->AttemptToShowDailyStreakNewFeaturePrompt()) << "no streak manager";
        // The fake takes its place as the streak manager just by existing. The attempt above ran
        // before this line and was refused for want of a manager; the next one gets past that and
        // is refused by the flag.
        FakeStreak streak;
        EXPECT_FALSE(fx.shell->AttemptToShowDailyStreakNewFeaturePrompt()) << "flag not set";
        streak.shouldShowDailyStreakNewFeaturePopup = true;
        EXPECT_TRUE(fx.shell->AttemptToShowDailyStreakNewFeaturePrompt());
        // Showing the prompt uses up the flag, which is what keeps it from showing a second time.
        EXPECT_FALSE(streak.shouldShowDailyStreakNewFeaturePopup);
        ASSERT_NE(TopBox(fx), nullptr);
        TopBox(fx)->currentlyDisplayedElement->button2->onClick.Invoke();
        // Outside a game the button gives one deal and names its entry point; during a game it
        // does neither, so the entry point stays empty as well.
        EXPECT_EQ(deals, inGame ? 0 : 1);
        EXPECT_EQ(entry, inGame ? "" : "DailyStreakFirstPrompt");
    }
}

TEST(FeaturePrompts, WinningCollectionPromptOpensTheSettingsWithTheEntryBadged) {
    ShellFixture fx;
    std::vector<std::string> badged;
    fx.shell->services().badgeSettingsEntry = [&](std::string_view id) { badged.emplace_back(id); };
    fx.shell->ShowWinningAnimationCollectionNewFeaturePrompt();
    ASSERT_NE(TopBox(fx), nullptr);
    TopBox(fx)->currentlyDisplayedElement->button2->onClick.Invoke();
    // Comparing the whole list also fails on a second badge or a repeated one.
    EXPECT_EQ(badged, std::vector<std::string>{"WINNING_ANIMATION_COLLECTION"});
}

}  // namespace
