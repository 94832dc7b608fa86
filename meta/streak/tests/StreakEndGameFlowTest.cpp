// The streak's end-of-game view built from the shipped templates and played
// on the tween engine: an ordinary day ticks today and ends with its badge
// clip; a win that earns the first freeze opens today's gift, flies the
// freeze, shows the freeze message box once and leaves today with gift and
// tick; a screen change ends the step at once and clears the pending awards.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "meta/streak/KVTDailyStreakEndGameController.h"
#include "meta/streak/KVTDailyStreakTypes.h"
#include "meta/streak/tests/StreakFixture.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace StreakTest {
namespace {

using KVT::KVTDailyStreakEndGameController;
using KVT::DailyStreak::StreakDayState;

struct EndGameFlow : StreakFixture {
    explicit EndGameFlow(int width = 1280, int height = 720) : screen(width, height) {
        Engine::RegisterRenderTypes(screen.world);
        KVT::DailyStreak::RegisterDailyStreakTypes(screen.world);
        m.hooks.playAudioHook = [this](const char* hook) { sounds.emplace_back(hook); };
        m.hooks.showDailyStreakFreezePopup = [this](std::function<void()> onDismissed) {
            ++freezePopups;
            onDismissed();
        };
    }
    // Today (Wednesday 2026-06-10) won after `before` won days in a row.
    void WinToday(int before) {
        WinDays(Day(2026, 6, 10).AddDays(-before), before);
        m.LogDailyWinStreak(KVT::Common::KVTDateTime::Now(), true, false);
    }
    KVTDailyStreakEndGameController* Show() {
        auto* view = KVT::UI::InstantiateMultiLayoutUI<KVTDailyStreakEndGameController>(
            *screen.ui, screen.world, "streak/KVTDailyStreakEndGame");
        if (!view) return nullptr;
        view->Configure([this] { ++ended; });
        view->ViewWillBeShown();
        return view;
    }
    // Frames of 0.05 s until the step ended, at most 40 s.
    float RunUntilEnded() {
        float t = 0;
        while (ended == 0 && t < 40) {
            screen.Step(0.05f);
            t += 0.05f;
        }
        return t;
    }
    StreakDayState Today(KVTDailyStreakEndGameController& view) {
        return view.currentlyDisplayedElement->dailyStreakCalendar->Day(3)->currentState;
    }

    ControlsTest::ControlsFixture screen;
    std::vector<std::string> sounds;
    int freezePopups = 0;
    int ended = 0;
};

TEST_F(EndGameFlow, AnOrdinaryDayTicksTodayAndEndsWithItsBadgeClip) {
    WinToday(1);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    auto& shown = *view->currentlyDisplayedElement;
    EXPECT_EQ(shown.newStreakNumber->GetText(), "2");
    EXPECT_EQ(shown.previousStreakNumber->GetText(), "1");
    EXPECT_EQ(Today(*view), StreakDayState::Empty);
    const float t = RunUntilEnded();
    EXPECT_EQ(ended, 1);
    EXPECT_GT(t, 3.3f) << "the step ended before today's tick (2.9 s after the transition)";
    EXPECT_EQ(Today(*view), StreakDayState::Completed);
    EXPECT_EQ(shown.lastClipPlayed, "ani_daily_streak_reward_day");
    // Heard once, though both layouts run the flow.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "dailyStreakNormalCelebration"), 1);
    EXPECT_EQ(sounds.front(), "dailyStreakNormalCelebration");
    EXPECT_EQ(freezePopups, 0);
    EXPECT_TRUE(m.HasSeenDailyStreakAnimationsToday());
}

// The view dims the table behind it with its own dimmer (no click on it
// dismisses the step), and its layouts draw no dim of their own.
TEST_F(EndGameFlow, TheViewDimsTheTableWithItsOwnDimmer) {
    WinToday(1);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    auto* dimmable = dynamic_cast<KVT::UI::KVTIDimmableView*>(view);
    ASSERT_NE(dimmable, nullptr);
    ASSERT_NE(dimmable->dimmer(), nullptr) << "the template gives no dimmer";
    EXPECT_FALSE(dimmable->clickingDimmerDismissesView());
    EXPECT_FALSE(dimmable->onlyDimTablet());
    view->ForEachLayout([](KVT::KVTDailyStreakEndGameElements& layout) {
        for (Engine::Object& child : layout.GetObject().Children())
            EXPECT_NE(child.Name(), "Dim") << "a layout draws its own dim";
    });
}

// The step's words tell the streak as it stands: a streak of one day (the
// first, or again after a missed day) started today; a longer one grew.
TEST_F(EndGameFlow, TheWordsSayWhetherTheStreakStartedOrGrew) {
    struct Case {
        const char* what;
        int daysBefore, gap;
        const char* streak;
        const char* caption;
        const char* body;
    };
    const Case cases[] = {
        {"the first day", 0, 0, "1", "Daily streak started!",
         "Day one: finish a game tomorrow to make it two!"},
        {"again after a missed day", 3, 1, "1", "Daily streak started!",
         "Day one: finish a game tomorrow to make it two!"},
        {"the day after", 1, 0, "2", "Daily streak extended!",
         "Another day played: your streak keeps growing!"},
        {"a week on", 6, 0, "7", "Daily streak extended!",
         "Another day played: your streak keeps growing!"},
    };
    for (const auto& c : cases) {
        m.activityDates.clear();
        m.lastWinDate = DateTime::MinValue();
        if (c.daysBefore > 0)
            WinDays(Day(2026, 6, 10).AddDays(-c.daysBefore - c.gap), c.daysBefore);
        m.LogDailyWinStreak(KVT::Common::KVTDateTime::Now(), false, false);
        auto* view = Show();
        ASSERT_NE(view, nullptr) << c.what;
        auto& shown = *view->currentlyDisplayedElement;
        EXPECT_EQ(shown.newStreakNumber->GetText(), c.streak) << c.what;
        EXPECT_EQ(shown.dayStreakCollectedText->GetText(), c.caption) << c.what;
        EXPECT_EQ(shown.dayStreakUncollectedText->GetText(), c.caption) << c.what;
        EXPECT_EQ(shown.dailyStreakBodyTextfield->GetText(), c.body) << c.what;
    }
}

TEST_F(EndGameFlow, TheFirstFreezeOpensTheGiftFliesAndShowsItsMessageOnce) {
    WinToday(2);  // the third day unlocks the first freeze
    ASSERT_TRUE(m.pendingFreezeAward);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Today(*view), StreakDayState::Reward) << "today shows the gift";
    RunUntilEnded();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(freezePopups, 1);
    EXPECT_EQ(Today(*view), StreakDayState::RewardCompleted);
    EXPECT_FALSE(m.pendingFreezeAward);
    auto* award = view->currentlyDisplayedElement->freezeAward.Get();
    ASSERT_NE(award, nullptr);
    EXPECT_FALSE(award->IsActiveSelf()) << "the flown freeze is put away";
    ASSERT_NE(award->Parent(), nullptr);
    EXPECT_EQ(award->Parent(), &view->currentlyDisplayedElement->GetObject())
        << "and back under its layout";
    for (const char* s : {"dailyStreakGiftOpen", "dailyStreakRewardEarn"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), s), sounds.end()) << s;
}

TEST_F(EndGameFlow, AScreenChangeEndsTheStepAtOnceAndClearsThePendingAwards) {
    WinToday(2);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    screen.Steps(10);
    view->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(m.pendingFreezeAward);
    screen.Steps(200);
    EXPECT_EQ(ended, 1) << "the cancelled flow does not end the step again";
}

// A screen change while the earned freeze flies to the tracker: the picture
// in flight (lifted to the canvas root for the flight) goes with the step,
// and nothing of it stays behind under the root once the view is gone.
TEST_F(EndGameFlow, AScreenChangeMidFlightTakesTheFlyingAwardAway) {
    WinToday(2);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    auto& shown = *view->currentlyDisplayedElement;
    Engine::Handle<Engine::Object> award(shown.freezeAward.Get());
    ASSERT_NE(award.Get(), nullptr);
    Engine::Object* home = award->Parent();
    for (int i = 0; i < 800 && award.Get() && !award->IsActiveSelf(); ++i) screen.Step(0.05f);
    ASSERT_NE(award.Get(), nullptr);
    ASSERT_TRUE(award->IsActiveSelf()) << "the freeze never took off";
    ASSERT_NE(award->Parent(), home);
    view->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    EXPECT_EQ(ended, 1);
    screen.Steps(2);
    EXPECT_EQ(award.Get(), nullptr) << "the flying freeze stayed behind under the canvas root";
}

struct PortraitEndGameFlow : EndGameFlow {
    PortraitEndGameFlow() : EndGameFlow(1080, 1920) {}
};

TEST_F(PortraitEndGameFlow, ThePortraitLayoutIsTheOneShown) {
    WinToday(1);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->currentlyDisplayedElement->GetObject().Name(), "KVTDailyStreakEndGamePortrait");
    RunUntilEnded();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Today(*view), StreakDayState::Completed);
}

}  // namespace
}  // namespace StreakTest
