// The daily-challenge victory view and its crown and trophy steps on the real
// template, driven frame by frame with a test manager (DAILY_SHOTS=<folder>
// writes the PNGs).
#include <gtest/gtest.h>

#include <algorithm>

#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/results/RummyVictoryViews.h"
#include "meta/dailychallenges/screens/tests/DailyChallengesScreensFixture.h"
#include "meta/dailychallenges/victory/KVTCrownVictoryAnimationSequence.h"
#include "meta/dailychallenges/victory/KVTDailyChallengeVictorySteps.h"
#include "meta/dailychallenges/victory/KVTDailyChallengesVictoryTypes.h"
#include "meta/dailychallenges/victory/KVTTrophyVictoryAnimationSequence.h"

namespace DailyChallengesScreensTest {
namespace {

using KVT::Assets::CrownImages;
using KVT::DailyChallenges::KVTCrownVictoryAnimationSequence;
using KVT::DailyChallenges::KVTDailyChallengeVictoryAnimation;
using KVT::DailyChallenges::KVTDailyChallengeVictorySteps;
using KVT::DailyChallenges::KVTTrophyMonthView;
using KVT::DailyChallenges::KVTTrophyVictoryAnimationSequence;

// Puts a victory view from the real template into the fixture's world, with a recording audio
// manager and UI manager in place of the game's. The view stays null when the template or its
// component is missing.
class DailyChallengeVictoryTest : public ::testing::Test, public Fixture {
protected:
    DailyChallengeVictoryTest() {
        // The types must be registered before Instantiate, which needs them to build the
        // template's components.
        KVT::DailyChallenges::RegisterDailyChallengesVictoryTypes(world);
        // The server clock is a separate copy of the fixture's time. A test that moves the time
        // with SetNow and needs both in step has to copy it again.
        serverTime.now = now;
        Engine::Object* o = Instantiate("dailychallenges/KVTDailyChallengeVictory");
        view = o ? o->Find<KVTDailyChallengeVictoryAnimation>() : nullptr;
        if (!view) return;
        // Set before Init, in the same order as the steps maker does it for the game's view.
        view->viewStack = ui.get();
        view->Init(KVT::UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
    }
    KVT::Testing::PlainDeal Deal(DateTime day) {
        return KVT::Testing::PlainDeal(DailyChallengesTest::DealType::Daily, &deck, day);
    }
    long Played(const std::string& hook) const {
        return std::count(audio.played.begin(), audio.played.end(), hook);
    }
    // Runs frames until the step has ended (or a generous limit).
    void RunUntil(const bool& done, int frames = 400) {
        // The flag is taken by reference, so the loop sees the step's callback set it and stops.
        // The default limit is 400 frames of 0.05 s, or 20 s of play; a step that never ends fails
        // the test's expectations instead of hanging it.
        for (int i = 0; i < frames && !done; ++i) Step(0.05f);
    }

    KVT::Testing::PlainDeck deck;
    DailyChallengesTest::SettableServerTime serverTime;
    KVT::Testing::RecordingAudioManager audio;
    KVT::Testing::RecordingUIManager messages;
    KVTDailyChallengeVictoryAnimation* view = nullptr;
};

// Lateness and perfection each change the picture, so the four completed states give four
// different crowns.
TEST(CrownVictoryTest, TheCrownFollowsTheDaysStatus) {
    using Status = KVT::Common::KVTDailyChallengeStatus;
    EXPECT_EQ(KVTCrownVictoryAnimationSequence::CrownFor(Status::CompletedLate),
              CrownImages::Crown);
    EXPECT_EQ(KVTCrownVictoryAnimationSequence::CrownFor(Status::CompletedOnTime),
              CrownImages::JeweledCrown);
    EXPECT_EQ(KVTCrownVictoryAnimationSequence::CrownFor(Status::CompletedLatePerfect),
              CrownImages::PerfectCrown);
    EXPECT_EQ(KVTCrownVictoryAnimationSequence::CrownFor(Status::CompletedOnTimePerfect),
              CrownImages::PerfectCrownOnTime);
}

TEST_F(DailyChallengeVictoryTest, TheCrownDropsIntoItsDayAndTheMeterCountsItOnArrival) {
    ASSERT_NE(view, nullptr);
    SetNow(DateTime(2024, 3, 20, 12, 0, 0));
    serverTime.now = now;
    // Days 1 to 20 are solved, so the archive already holds today's crown when the step starts.
    Solve(2024, 3, 1, 20);
    auto deal = Deal(DateTime(2024, 3, 20));
    KVTCrownVictoryAnimationSequence step(deal, view);
    bool done = false;
    int calls = 0;
    step.StartSequence([&] {
        done = true;
        ++calls;
    });
    auto* calendar = view->calendarController->displayed();
    ASSERT_NE(calendar, nullptr);
    // The meter starts one short of the archive: 20 days are solved, yet it reads 19 of March's 31
    // until the flying crown arrives.
    EXPECT_EQ(calendar->trophyMeter()->crownCountLabel->GetText(), "19/31");
    EXPECT_EQ(view->iconView->GetCurrentHotSwapImageIndex(), 1) << "the jeweled crown";
    EXPECT_FALSE(view->calendarController->GetObject().IsActiveSelf());
    // Waits for a stage rather than a fixed time, so changed clip lengths do not upset the checks.
    // The limit of 200 frames, 10 s, keeps a stuck step from looping for good.
    for (int i = 0; i < 200 && step.stage() < 3; ++i) Step(0.05f);
    EXPECT_TRUE(view->calendarController->GetObject().IsActiveSelf());
    EXPECT_TRUE(
        calendar->GetDayIconForDate(DateTime(2024, 3, 20))->label->GetObject().IsActiveSelf())
        << "the day shows its number until the crown lands";
    for (int i = 0; i < 200 && step.stage() < 5; ++i) Step(0.05f);
    EXPECT_FALSE(
        calendar->GetDayIconForDate(DateTime(2024, 3, 20))->label->GetObject().IsActiveSelf());
    // The crown has landed on its day but has not yet reached the meter, so the count must still
    // be the old one.
    EXPECT_EQ(calendar->trophyMeter()->crownCountLabel->GetText(), "19/31");
    for (int i = 0; i < 200 && step.stage() < 7; ++i) Step(0.05f);
    EXPECT_EQ(calendar->trophyMeter()->crownCountLabel->GetText(), "20/31");
    Render("victory_crown_on_meter");
    RunUntil(done);
    // Counts the calls as well as waiting for the flag, since a flag alone would not show a second
    // completion.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(step.stage(), 9);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
    for (const char* hook : {"crownAppear", "crownDrop", "dcNumberIncrease", "crownMoveOnMeter"})
        EXPECT_EQ(Played(hook), 1) << hook;
    EXPECT_EQ(Played("trophyEarnedOnMeter"), 1) << "the 20th crown reached silver";
    EXPECT_GT(step.GetDuration(), 4.0f);
}

TEST_F(DailyChallengeVictoryTest, ATapEndsTheCrownStepAtOnceOnlyWithTapToSkip) {
    Solve(2024, 3, 15, 15);
    auto deal = Deal(DateTime(2024, 3, 15));
    int calls = 0;
    {
        // The first step lives in its own scope, so it is gone before the second one starts over
        // the same view.
        KVTCrownVictoryAnimationSequence step(deal, view);
        step.StartSequence([&] { ++calls; });
        Steps(10);
        EXPECT_TRUE(step.PerformTapToSkip());
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(view->GetObject().IsActiveSelf());
        // The tap has to hide the small calendar too, not just the victory view.
        EXPECT_FALSE(view->calendarController->GetObject().IsActiveSelf());
    }
    // The recording UI manager now reports tap-to-skip as off, which is the setting the second
    // step is cancelled under.
    messages.tapToSkipWinAnim = false;
    KVTCrownVictoryAnimationSequence step(deal, view);
    step.StartSequence([&] { ++calls; });
    Steps(5);
    step.CancelSequence(true, true);
    // The extra frames give a tween left over from the cancelled step time to call back late. The
    // counter still holds 1 from the first step, so an unchanged 1 means the second added nothing.
    Steps(100);
    EXPECT_EQ(calls, 1) << "without tap-to-skip the cancellation calls nothing";
}

TEST_F(DailyChallengeVictoryTest, AGoldTrophyOnTheLastDayPlaysTheGoldClipWithTheGoldTexts) {
    SetNow(DateTime(2024, 4, 30, 12, 0, 0));
    // All 30 days of April are solved, which earns the month's gold trophy.
    Solve(2024, 4, 1, 30);
    auto deal = Deal(DateTime(2024, 4, 30));
    KVTTrophyVictoryAnimationSequence step(deal, view);
    bool done = false;
    step.StartSequence([&] { done = true; });
    // The texts, the picture and the sound are checked before a frame has run, because
    // StartSequence sets them all at once.
    EXPECT_EQ(view->headerLabel->GetText(), "You earned a trophy!");
    EXPECT_EQ(view->subheaderLabel->GetText(), "Gold trophy");
    EXPECT_TRUE(view->trophyView->GetObject().IsActiveSelf());
    EXPECT_FALSE(view->iconView->GetObject().IsActiveSelf());
    EXPECT_EQ(view->trophyView->trophyColor(), KVTTrophyMonthView::TrophyType::Gold);
    EXPECT_EQ(Played("trophyEarned"), 1);
    Steps(10);
    Render("victory_gold_trophy");
    RunUntil(done);
    EXPECT_TRUE(done);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
}

TEST_F(DailyChallengeVictoryTest, TheIconViewsSwapAndTheCalendarSwallowsTheBackKey) {
    // The trophy is set first so that the crown call has something to undo: it must hide the
    // trophy view and bring the icon view back.
    view->SetTrophyView(3, KVTTrophyMonthView::TrophyType::Silver);
    view->SetCrownView(CrownImages::PerfectCrown);
    EXPECT_FALSE(view->trophyView->GetObject().IsActiveSelf());
    EXPECT_TRUE(view->iconView->GetObject().IsActiveSelf());
    const auto scale = view->iconRoot->GetTransform().LocalScale();
    // The icon root is left collapsed in x, while z stays at 1.
    EXPECT_EQ(scale.x, 0.0f);
    EXPECT_EQ(scale.z, 1.0f);
    EXPECT_TRUE(view->calendarController->HandleBackButtonPressed());
}

// The game's victory views make the real crown and trophy steps once the
// daily challenges hand over their steps maker; both play over one view.
TEST_F(DailyChallengeVictoryTest, TheVictoryViewsMakeTheCrownAndTrophyStepsOverOneView) {
    Rummy::Results::RummyVictoryViews views(*ui, world);
    SetNow(DateTime(2024, 4, 30, 12, 0, 0));
    serverTime.now = now;
    Solve(2024, 4, 1, 30);
    auto deal = Deal(DateTime(2024, 4, 30));
    // Without a steps maker the victory views give back null, which the queue must take as no
    // step.
    EXPECT_EQ(views.MakeCrown(deal), nullptr) << "no daily challenges, no step";
    EXPECT_EQ(views.MakeTrophy(deal), nullptr);
    auto owned = std::make_unique<KVTDailyChallengeVictorySteps>(*ui, world);
    // The raw pointer is kept because the views take over ownership in the next call; it is valid
    // while they live.
    KVTDailyChallengeVictorySteps* steps = owned.get();
    views.SetDailyChallengeSteps(std::move(owned));
    EXPECT_EQ(steps->victoryView(), nullptr) << "made on first use";
    auto crown = views.MakeCrown(deal);
    ASSERT_NE(dynamic_cast<KVTCrownVictoryAnimationSequence*>(crown.get()), nullptr);
    KVTDailyChallengeVictoryAnimation* made = steps->victoryView();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, view) << "the steps' own view, not the fixture's";
    auto trophy = views.MakeTrophy(deal);
    ASSERT_NE(dynamic_cast<KVTTrophyVictoryAnimationSequence*>(trophy.get()), nullptr);
    EXPECT_EQ(steps->victoryView(), made) << "one view for both steps";
    views.HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    bool crowned = false, trophied = false;
    crown->StartSequence([&] { crowned = true; });
    // The crown step has to finish before the trophy step starts, since both drive the same view
    // and each hides it at its end.
    RunUntil(crowned);
    EXPECT_TRUE(crowned);
    trophy->StartSequence([&] { trophied = true; });
    EXPECT_EQ(made->subheaderLabel->GetText(), "Gold trophy");
    RunUntil(trophied);
    EXPECT_TRUE(trophied);
    // The second step switched the shared view on again and must also leave it hidden.
    EXPECT_FALSE(made->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace DailyChallengesScreensTest
