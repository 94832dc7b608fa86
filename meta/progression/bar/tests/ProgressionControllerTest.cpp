// The XP bar on the framework's template (assets/shell/progression): the
// fallback figures, show and hide with their callbacks, an award across
// levels with its particles, cancelling, the titles list's state, the
// shortened overlay and the daily-streak tracker's badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "meta/progression/bar/KVTProgressionBarTypes.h"
#include "meta/progression/bar/KVTProgressionController.h"
#include "meta/progression/bar/tests/FakeBarSource.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/framework/badges/KVTBadge.h"

namespace {

using KVT::Progression::KVTProgressionController;
using KVT::Progression::KVTProgressionElements;
using KVT::Progression::Testing::FakeBarSource;
using State = KVTProgressionElements::AnimState;

// Stands in for the daily-streak manager with three flags a test can flip; the other answers are
// fixed and neutral. No test hands it to the bar: building one is enough for the bar to find it,
// which is why the tracker test declares it only after the part that runs without a manager.
struct FakeStreak : KVT::Common::KVTIDailyStreakManager {
    bool enabled = true, badge = true, freezePending = false;
    bool IsFeatureEnabled() const override { return enabled; }
    bool ShouldShowUITrackerBadge() const override { return badge; }
    bool IsFreezeAwardPending() const override { return freezePending; }
    bool AttemptToShowDailyStreakNotification() override { return false; }
    bool ShouldAvoidLoggingStreakForCurrentDeal(const KVT::Common::KVTDealBase*) const override {
        return false;
    }
    void OnGameDealt() override {}
    bool IsPerfectWeek() const override { return false; }
    void LogDailyWinStreak(KVT::System::DateTime, bool, bool) override {}
    std::int32_t GetCurrentStreak() const override { return 0; }
    bool HasSeenDailyStreakAnimationsToday() const override { return false; }
    bool IsActivityLogged(KVT::System::DateTime) const override { return false; }
    void OnWinningSequencesCompleted() override {}
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateDailyStreakAnimationSequence()
        override {
        return nullptr;
    }
    std::optional<KVT::System::TimeSpan> NoAdsRewardRemaining() const override { return {}; }
    bool ShouldShowDailyStreakHubAtStartup() const override { return false; }
    void AttemptRestoreStreakFromUrl(const std::string&, const std::string&) override {}
    bool ShouldShowDailyStreakNewFeaturePopup() const override { return false; }
    void SetShouldShowDailyStreakNewFeaturePopup(bool) override {}
    void MarkFreezePromptSeen() override {}
    void MarkNoAdsPromptSeen() override {}
    void SetLastDayAttemptedShowStreakHubStartup(KVT::System::DateTime) override {}
    std::int32_t GetHighestWinStreak() const override { return 0; }
    std::int32_t GetFreezesAvailable() const override { return 0; }
    void ResetPlayerAccountData() override {}
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader&,
                               KVT::Common::KVTIStorageReader&) override {}
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter&) override {}
};

// The streak's tracker as the bar sees it: configurations counted, a badge spot.
struct FakeTracker : KVT::UI::KVTIDailyStreakUITracker {
    int configured = 0;
    bool lastEarned = false;
    Engine::Handle<Engine::UI::RectTransform> spot;
    void ConfigureUITracker(bool earned) override {
        ++configured;
        lastEarned = earned;
    }
    // Null until the test sets spot. The badge ends up below this object, which is where the
    // tracker test searches for it.
    Engine::UI::RectTransform* badgeContainer() override { return spot.Get(); }
};

// Puts a bar on a 1280 by 720 canvas with a progression source that is already initialized. Tests
// change the source's fields directly; left alone they mean level 5 with 30 XP, out of 100 * (6 -
// 1) = 500.
struct BarFixture : ControlsTest::ControlsFixture {
    // A member, so it exists before the constructor body builds the bar.
    FakeBarSource source{true};
    KVTProgressionController* bar = nullptr;
    Engine::Object* origin = nullptr;

    BarFixture() : ControlsFixture(1280, 720) {
        // Both registrations come before the instantiation, because the template's components are
        // created from the registered types.
        Engine::RegisterRenderTypes(world);
        KVT::Progression::RegisterProgressionBarTypes(world);
        bar = KVT::UI::InstantiateMultiLayoutUI<KVTProgressionController>(
            *ui, world, "shell/progression/KVTProgressionBar");
        // The object the awards' particles fly from; one test destroys it on purpose.
        origin = &world.CreateObject("Banner", *canvasObject);
        origin->Add<Engine::UI::RectTransform>();
    }
    // Dereferenced without a check, so it needs a bar that has a displayed layout.
    KVTProgressionElements& Shown() { return *bar->currentlyDisplayedElement; }
    std::string XpText() { return Shown().barXPLabel->GetText(); }
    void Show(bool interactable = false) {
        bar->ShowProgressionUI(KVT::UI::KVTUIManagerBaseCore::currentLayout(), interactable, {});
        Steps(10);
    }
    // Frames until the award is over, at most a generous number.
    int RunAward() {
        int frames = 0;
        // The cap is 2000 * 0.02 = 40 seconds of bar time. It keeps a stuck award from hanging the
        // test, so a caller that needs proof of the end checks for fewer than 2000 frames or for
        // the Done state.
        while (bar->IsAnimating() && frames < 2000) {
            Step(0.02f);
            // The bar's update is driven by hand, with the same 0.02 seconds as the frame just
            // stepped.
            bar->DoUpdate({0.02f, 0.02f});
            // Sampled after each update, because the stripe is back at 0 once the award is over
            // and the end state alone would not show that it ever appeared.
            if (auto* stripe = Shown().stripeOverlay.Get())
                highestStripeAlpha = std::max(highestStripeAlpha, stripe->Alpha());
            ++frames;
        }
        return frames;
    }
    // The stripe picture's highest alpha during the last award.
    float highestStripeAlpha = 0.0f;
};

TEST(ProgressionController, WithoutProgressionTheLayoutsShowTheFallbacksAndStartHidden) {
    BarFixture f;
    // Cleared after the bar was built, so the figures checked below cannot have been fixed at
    // construction.
    f.source.initialized = false;
    ASSERT_NE(f.bar, nullptr);
    ASSERT_FALSE(f.bar->GetInstancedLayouts().empty());
    for (auto* e : f.bar->GetInstancedLayouts()) EXPECT_FALSE(e->GetObject().IsActiveSelf());
    // The source holds level 5 and 30 XP and would give 100 * (7 - 1) = 600 for level 7, so 1, 40
    // and 100 can only be the bar's own fallbacks.
    EXPECT_EQ(f.bar->GetCurrentLevel(), 1u);
    EXPECT_EQ(f.bar->GetXpSinceLevel(), 40u);
    EXPECT_EQ(f.bar->GetXpToNextLevel(), 100u);
    EXPECT_EQ(f.bar->GetXpForLevel(7), 100u);
    f.Show();
    EXPECT_EQ(f.XpText(), "40 / 100 XP");
    EXPECT_NEAR(f.Shown().sliderXP->Value(), 0.4f, 1e-4f);
}

TEST(ProgressionController,
     ShowingAVisibleBarOnlyChangesInteractionAndHidingAHiddenOneDoesNothing) {
    BarFixture f;
    int shown = 0, hidden = 0;
    // The callback of a hide that does nothing is dropped, not kept for later: after the real hide
    // below the count is 1, not 2.
    f.bar->HideProgressionUI([&] { ++hidden; });
    EXPECT_EQ(hidden, 0);
    f.bar->ShowProgressionUI(KVT::UI::KVTUIManagerBaseCore::currentLayout(), false,
                             [&] { ++shown; });
    EXPECT_EQ(shown, 0) << "the show callback waits for the slide";
    f.Steps(20);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(f.bar->IsVisible());
    EXPECT_FALSE(f.bar->CanTitleBeChanged());
    // The bar is already up, so this call has no slide to wait for; what it changes is the
    // interactable flag, which is what CanTitleBeChanged reflects.
    f.bar->ShowProgressionUI(KVT::UI::KVTUIManagerBaseCore::currentLayout(), true,
                             [&] { ++shown; });
    EXPECT_EQ(shown, 2) << "an already visible bar calls back at once";
    EXPECT_TRUE(f.bar->CanTitleBeChanged());
    f.bar->HideProgressionUI([&] { ++hidden; });
    f.Steps(20);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(f.Shown().GetObject().IsActiveSelf());
}

TEST(ProgressionController, AnAwardAcrossTwoLevelsFillsEachAndEndsWithOneCallback) {
    BarFixture f;
    // The target shown is the threshold of the next level: 100 * (3 - 1) = 200 while on level 2.
    f.source.titles.level = 2;  // 30 of 200 shown
    f.Show();
    EXPECT_EQ(f.XpText(), "30 / 200 XP");
    std::vector<std::string> hooks;
    // Hooked on every layout, so the sounds are caught whichever one is displayed.
    for (auto* e : f.bar->GetInstancedLayouts())
        e->playAudioHook = [&](std::string_view h) { hooks.emplace_back(h); };
    int done = 0;
    // 170 fills level 2, 300 fills level 3 exactly, 30 remain in level 4.
    f.bar->StartProgressionAnimation(Engine::Handle<Engine::Object>(f.origin), 500,
                                     [&] { ++done; });
    // The state changes inside the call, before any frame has run.
    EXPECT_EQ(f.Shown().currentAnimationState(), State::Start);
    // A second award while one runs is ignored (its callback too).
    int second = 0;
    f.bar->StartProgressionAnimation(Engine::Handle<Engine::Object>(f.origin), 10,
                                     [&] { ++second; });
    f.RunAward();
    EXPECT_EQ(done, 1);
    // The refused award's callback is dropped for good, even after the first award has finished.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(f.Shown().currentAnimationState(), State::Done);
    EXPECT_FALSE(f.Shown().LastAwardCancelled());
    EXPECT_EQ(f.Shown().barLvlLabel->GetText(), "Lv. 4");
    // Of the 500 XP, 170 and 300 went into levels 2 and 3, which leaves 500 - 470 = 30. Level 4
    // aims at 100 * (5 - 1) = 400.
    EXPECT_EQ(f.XpText(), "30 / 400 XP");
    // One sound for each level crossed, 2 to 3 and 3 to 4. Filling level 3 exactly counts as
    // crossing it.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "progressionBarLevelUp"), 2);
    ASSERT_NE(f.Shown().editableMaterial(), nullptr);
    // The default of -1 makes the check fail if the material lacks the property, instead of
    // passing on a default of 0.
    EXPECT_EQ(f.Shown().editableMaterial()->GetFloat("_StripeAlpha", -1.0f), 0.0f);
    // The stripe picture showed over the fill while XP flowed, and went.
    ASSERT_NE(f.Shown().stripeOverlay.Get(), nullptr);
    EXPECT_GT(f.highestStripeAlpha, 0.5f);
    EXPECT_EQ(f.Shown().stripeOverlay->Alpha(), 0.0f);
    EXPECT_FALSE(f.Shown().IsCoinPulsing());
}

TEST(ProgressionController, CancellingCallsTheCallbackOnceAndALaterEndCallsNothing) {
    BarFixture f;
    f.Show();
    int done = 0;
    f.bar->StartProgressionAnimation(Engine::Handle<Engine::Object>(f.origin), 50, [&] { ++done; });
    // One frame of 0.02 seconds puts the award under way without letting it finish.
    f.Step(0.02f);
    f.bar->DoUpdate({0.02f, 0.02f});
    // With true the callback runs inside the call, as no frame passes before the count is checked.
    f.bar->CancelAnimation(true);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(f.Shown().LastAwardCancelled());
    // Neither further frames nor a second cancel may reach the callback again, so the count stays
    // at 1.
    f.RunAward();
    f.bar->CancelAnimation(true);
    EXPECT_EQ(done, 1);
    // Without an origin nothing starts.
    f.bar->StartProgressionAnimation(std::vector<Engine::Handle<Engine::Object>>{}, 50,
                                     [&] { ++done; });
    EXPECT_FALSE(f.bar->IsAnimating());
}

TEST(ProgressionController, ParticlesGoneBeforeTheFirstLandingEndTheAwardAsCancelled) {
    BarFixture f;
    f.Show();
    int done = 0;
    f.bar->StartProgressionAnimation(Engine::Handle<Engine::Object>(f.origin), 50, [&] { ++done; });
    // Destroyed before a single frame has run, so no particle can have landed.
    f.world.DestroyNow(*f.origin);
    // Staying under the cap shows that the award ended by itself. Without a landing to wait for,
    // it must still call back, and report itself as cancelled.
    EXPECT_LT(f.RunAward(), 2000);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(f.Shown().LastAwardCancelled());
}

TEST(ProgressionController, TheTitlesListStateAndTheShortenedOverlay) {
    BarFixture f;
    int opened = 0;
    f.bar->SetOnTitleListShown([&] { ++opened; });
    // Only the change from closed to open notifies, so the repeated call adds nothing to the
    // count.
    f.bar->SetTitlePopupVisible(true);
    f.bar->SetTitlePopupVisible(true);
    EXPECT_EQ(opened, 1);
    f.bar->SetTitlesScrollPercent(0.5f);
    f.bar->SetTitlePopupVisible(false);
    // Closing discards the stored 0.5. The -1 lies outside the range of a percent, so a closed
    // list differs from one scrolled to 0.
    EXPECT_EQ(f.bar->GetTitlesScrollPercent(), -1.0f);

    f.Show();
    // No frame is stepped between this call and the checks, so with false the overlay must reach
    // its full alpha at once, on every layout and not just the displayed one.
    f.bar->ShowShortenedAnimationGradient(false);
    for (auto* e : f.bar->GetInstancedLayouts()) {
        ASSERT_TRUE(e->shortenedAnimationGradient);
        EXPECT_EQ(e->shortenedAnimationGradient->Alpha(), 1.0f);
    }
    f.bar->HideShortenedAnimationGradient(false);
    for (auto* e : f.bar->GetInstancedLayouts())
        EXPECT_EQ(e->shortenedAnimationGradient->Alpha(), 0.0f);
}

TEST(ProgressionController, TheStreakTrackerIsConfiguredAtEveryShowAndCarriesTheBadgeAsAsked) {
    BarFixture f;
    FakeTracker* tracker = nullptr;
    // Each layout gets its own tracker with its own badge spot. The variable tracker ends up on
    // the last one, so checks through it cover that layout alone, while badged counts over all of
    // them.
    for (auto* e : f.bar->GetInstancedLayouts()) {
        Engine::Object& o = f.world.CreateObject("Tracker", e->GetObject());
        o.Add<Engine::UI::RectTransform>();
        auto& t = o.Add<FakeTracker>();
        Engine::Object& spot = f.world.CreateObject("BadgeSpot", o);
        t.spot = &spot.Add<Engine::UI::RectTransform>();
        e->dailyStreakContainer = &t;
        tracker = &t;
    }
    const auto badged = [&] {
        int n = 0;
        for (auto* e : f.bar->GetInstancedLayouts()) {
            if (auto* t = e->dailyStreakContainer.Get())
                n += t->badgeContainer()->GetObject().FindInChildren<KVT::UI::KVTBadge>(true) ? 1
                                                                                              : 0;
        }
        return n;
    };
    {
        // No streak manager: the trackers hide and the badge calls do nothing.
        f.Show();
        EXPECT_FALSE(tracker->GetObject().IsActiveSelf());
        f.bar->AttachBadgeToUITracker();
        EXPECT_EQ(badged(), 0);
        // The bar has to be hidden first: showing a visible bar only changes its interaction, and
        // the next Show would not configure the trackers.
        f.bar->HideProgressionUI({});
        f.Steps(20);
    }
    FakeStreak streak;
    f.Show();
    EXPECT_TRUE(tracker->GetObject().IsActiveSelf());
    EXPECT_GE(tracker->configured, 1);
    EXPECT_TRUE(tracker->lastEarned);
    // Showing the bar attached the badges by itself, since the manager asks for one and no attach
    // call has been made with it yet.
    EXPECT_EQ(badged(), static_cast<int>(f.bar->GetInstancedLayouts().size()));
    f.bar->RemoveUITrackerBadge();
    EXPECT_EQ(badged(), 0);
    f.bar->AttachBadgeToUITracker();
    EXPECT_GT(badged(), 0);
    // A pending freeze award takes the badge off at the next update.
    streak.freezePending = true;
    // Flipping the flag does nothing on its own; the bar reads it during this update.
    f.bar->UpdateDailyStreakUITracker();
    EXPECT_EQ(badged(), 0);
}

}  // namespace
