// The level-up popup on the real templates: the level and reward labels, the
// celebration of a significant level, the delayed title refresh with its
// sounds, the done and back buttons closing it once, and the progression bar
// going down as it closes unless the game keeps it up.
#include <gtest/gtest.h>

#include "foundations/flow/KVTIWinningSequence.h"
#include "game/base/winning/KVTILevelUpSequence.h"
#include "meta/progression/KVTLevelUpController.h"
#include "meta/progression/KVTProgressionManager.h"
#include "meta/progression/KVTProgressionScreensTypes.h"
#include "ui/shell/tests/QuietProgressionView.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using KVT::Progression::KVTLevelUpController;
using KVT::Progression::KVTProgressionManager;

// A profile in which only the level is real. XP and title id read as 0, the gender as unknown, and
// the other setters drop what they are given, so nothing but the level carries over between calls.
struct Profile : KVT::Profile::KVTIProgressionProfile {
    std::uint32_t level = 1;
    std::uint32_t GetPlayerProgressionLevel() const override { return level; }
    void SetPlayerProgressionLevel(std::uint32_t l) override { level = l; }
    std::uint32_t GetExpForCurrentPlayerProgressionLevel() const override { return 0; }
    void SetExpForCurrentPlayerProgressionLevel(std::uint32_t) override {}
    std::int32_t GetSelectedProgressionTitleID() const override { return 0; }
    void SetSelectedProgressionTitleID(std::int32_t) override {}
    KVT::Profile::KVTGender GetSelectedProgressionTitleGender() const override {
        return KVT::Profile::KVTGender::Unknown;
    }
    void SetSelectedProgressionTitleGender(KVT::Profile::KVTGender) override {}
    void ResetProgression() override {}
};

// Adds a progression manager and a log of audio hooks to the shell. The hooks are the visible sign
// that the delayed title refresh has run, so the tests watch them to tell before from after.
struct PopupFixture : ShellTest::ShellFixture {
    Profile profile;
    KVTProgressionManager manager;
    std::vector<std::string> hooks;
    PopupFixture() {
        KVT::Progression::RegisterProgressionScreensTypes(world);
        auto data = std::make_shared<KVT::Progression::KVTProgressionLevelData>();
        // Level 1 is the last entry, so its 100 XP serves for the high levels the popups are shown
        // at.
        data->ClearLevelData(2);
        data->AddNewLevel(1, 100);
        manager.levelData = data;
        manager.SetProgressionProfile(&profile);
        host.playAudioHook = [this](std::string_view h) { hooks.emplace_back(h); };
    }
    // Sets the profile's level before the dialog opens, so that both agree on it. The result is
    // null if the shell returned something other than this controller, so callers check it first.
    KVTLevelUpController* Show(std::uint32_t level, const std::string& reward,
                               std::function<void()> done) {
        profile.level = level;
        return dynamic_cast<KVTLevelUpController*>(
            shell->ShowLevelUpDialog(static_cast<int>(level), reward, std::move(done)));
    }
};

TEST(LevelUpPopup, EverySignificantLevelCelebratesAndAnEmptyRewardHidesItsLabel) {
    struct Case {
        std::uint32_t level;
        std::string reward;
        bool celebrates;
    };
    // Levels 50 and 100 celebrate while 51 does not. The pairs also show that the reward text and
    // the celebration do not depend on each other: 100 celebrates with no reward, and 7 has a
    // reward but no celebration.
    for (const Case& c : {Case{50, "You've earned a title", true}, Case{100, "", true},
                          Case{51, "", false}, Case{7, "x", false}}) {
        SCOPED_TRACE(c.level);
        PopupFixture fx;
        auto* popup = fx.Show(c.level, c.reward, {});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->IsSignificant(), c.celebrates);
        // The popup keeps more than the layout on display, so the loop checks each instance; one
        // that was missed would show old content once it is switched to.
        for (auto* e : popup->GetInstancedLayouts()) {
            EXPECT_EQ(e->significantLevelObject->IsActiveSelf(), c.celebrates);
            EXPECT_EQ(e->txtReward->GetObject().IsActiveSelf(), !c.reward.empty());
            EXPECT_EQ(e->txtLevel->GetText(), e->txtLevelShadow->GetText());
        }
        // The titles list opened from the bar stops the celebration.
        popup->TitleListShown();
        for (auto* e : popup->GetInstancedLayouts())
            EXPECT_FALSE(e->significantLevelObject->IsActiveSelf());
    }
}

TEST(LevelUpPopup, TheTitleRefreshesAMomentAfterItShowsAndItClosesOnce) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "done button");
        PopupFixture fx;
        int done = 0;
        auto* popup = fx.Show(50, "", [&] { ++done; });
        ASSERT_NE(popup, nullptr);
        // Opening has finished here, yet no sound has played: the refresh waits for a delay of its
        // own.
        fx.Settle();
        EXPECT_TRUE(fx.hooks.empty());
        // The wait is bounded, so a refresh that does not come fails the check below and does not
        // hang the test.
        for (int i = 0; i < 40 && fx.hooks.empty(); ++i) fx.Step();
        EXPECT_EQ(fx.hooks, (std::vector<std::string>{"progressionLevelUpPopup",
                                                      "progressionLevelUpPopupCelebration"}));
        if (back) {
            // The second press is still reported as handled while the popup closes, so the key
            // does not fall through to what lies beneath. It must not run the done callback again.
            EXPECT_TRUE(popup->HandleBackButtonPressed());
            EXPECT_TRUE(popup->HandleBackButtonPressed());
        } else {
            popup->currentlyDisplayedElement->doneButton->onClick.Invoke();
            popup->currentlyDisplayedElement->doneButton->onClick.Invoke();
        }
        // Counted before the shell settles, so the callback has to run at the press itself and not
        // at the end of the closing.
        EXPECT_EQ(done, 1);
        fx.Settle();
        EXPECT_FALSE(fx.shell->IsLevelUpViewShowing());
    }
}

TEST(LevelUpPopup, ClosedBeforeTheDelayItNeverRefreshes) {
    PopupFixture fx;
    // The done callback is empty here. Calling an empty std::function throws, so the popup has to
    // check it before it closes.
    auto* popup = fx.Show(12, "", {});
    ASSERT_NE(popup, nullptr);
    fx.Settle();
    popup->HandleBackButtonPressed();
    // The same 40 steps that are enough for the refresh in the test above, so silence here means
    // that closing cancelled it and not that it is still to come.
    for (int i = 0; i < 40; ++i) fx.Step();
    EXPECT_TRUE(fx.hooks.empty());
}

// The level-up step the progression manager makes is the one the game logic
// tells whether the bar goes down as the popup's done button closes it.
TEST(LevelUpPopup, ItsStepTakesTheBarDownAsItClosesUnlessTheGameKeepsIt) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "between rounds" : "at the game's end");
        PopupFixture fx;
        ShellTest::QuietProgressionView bar;
        fx.shell->progressionBarController = &bar;
        auto step = fx.manager.CreateLevelUpSequence(3, 2);
        auto* levelUp = dynamic_cast<KVT::Common::KVTILevelUpSequence*>(step.get());
        ASSERT_NE(levelUp, nullptr);
        // The choice has to be made before the step starts, because the popup opens from
        // StartSequence and acts on it when it closes.
        levelUp->SetHideProgressionUIAfterClose(hide);
        step->StartSequence([] {});
        fx.Settle();
        // The step does not hand out its popup, so the test takes the view on top of the shell,
        // once the shell has settled.
        auto* popup = dynamic_cast<KVTLevelUpController*>(fx.shell->GetTopDisplayedView());
        ASSERT_NE(popup, nullptr);
        popup->currentlyDisplayedElement->doneButton->onClick.Invoke();
        // Checked straight after the click, before the shell settles: the bar goes down along with
        // the popup and not after it. It is told once, or not at all if the game keeps it up.
        EXPECT_EQ(bar.hides, hide ? 1 : 0);
        fx.Settle();
        // The bar is declared after the fixture and so is destroyed first; the shell must not hold
        // a pointer to it while it is torn down.
        fx.shell->progressionBarController = nullptr;
    }
}

}  // namespace
