// The event page and the first-time overlay on their own templates, drawn by
// our renderer offscreen: an opening with new points flies one icon per
// point and fills the bars, a pending badge plays its animation into the
// row, a resize mid-replay shows the current state with nothing running,
// the input stays off while points animate, and the overlay closes on the
// first tap only. Frames are written as PNG files into BRAIN_SHOTS when it
// names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "events/braintraining/KVTBrainTrainingEventPage.h"
#include "events/braintraining/KVTBrainTrainingPointsController.h"
#include "events/braintraining/tests/BrainTrainingFixture.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/toasts/KVTPlayfieldButtonToastElement.h"

namespace KVT::Events::BrainTraining::Testing {
namespace {

// Drives the event page from its own templates on a 1080 by 1920 fake screen. A test sets points
// on the active event or awards them through the manager, opens the page with ShowEventPage, then
// moves time on with Run and reads texts, bars, badges and sounds back through the small helpers
// here. Almost all tests first call HandleEventFTUEOverlayViewed, because an opening without it
// brings up the first-time overlay as well. Page() has to be checked for null before the helpers
// that go through it are used.
class BrainTrainingPage : public BrainTrainingFixture {
protected:
    BrainTrainingPage() {
        Engine::RegisterRenderTypes(ui.world);
        RegisterBrainTrainingTypes(ui.world);
        // The art paths and colours go into the definitions first, before the hub is made and the
        // manager started below, so that both start with the finished values.
        for (const auto& d : definitions->eventDefinitions) {
            auto& art = d->_brainTrainingEventAssets;
            art.blankBadgeResource = "Images/BrainTraining/brain_badge_0";
            // The number at the end of the path is the tier's integer value, so a tier with the
            // value 2 gets brain_badge_2. The blank badge set above uses 0 in the same series.
            for (auto& b : art.brainTrainingEventsBadgeConfigs)
                b.badgeSpriteResource = "Images/BrainTraining/brain_badge_" +
                                        std::to_string(static_cast<int>(b.badgeTier));
            art.playfieldPointResource = "Images/BrainTraining/brain_point_card";
            art.miniGamePointResource = "Images/BrainTraining/brain_point_mini";
            art.eventPageBackgroundResource = "Images/BrainTraining/brain_page_background";
            art.eventPageCardIconResource = "Images/BrainTraining/brain_card_icon";
            art.eventPageMiniGameIconResource = "Images/BrainTraining/brain_memory_icon";
            d->_cardGameTypeData.brainGameColor = {0.98f, 0.62f, 0.3f, 1};
            d->_miniGameTypeData.brainGameColor = {0.45f, 0.7f, 1.0f, 1};
        }
        hub.emplace();
        auto& m = Started();
        m.animationConfig.glowColor = {1, 0.9f, 0.4f, 1};
        m.animationConfig.defaultColor = {0.8f, 0.8f, 0.9f, 1};
        // The page and the overlay come from their shipped templates through
        // the UI manager, as the manager makes and shows them.
        m.realViews = true;
        m.brainServices.uiManager = ui.ui.get();
    }
    // The page and the overlay the manager made, once they exist.
    KVTBrainTrainingEventPageController* Page() {
        // Looked up in the world on each call and not cached, so the result turns null once the UI
        // manager has dismissed the page and its object is gone.
        return ui.world.FindComponent<KVTBrainTrainingEventPageController>(true);
    }
    KVTBrainTrainingEventFtueController* Overlay() {
        return ui.world.FindComponent<KVTBrainTrainingEventFtueController>(true);
    }
    // Takes the first instanced layout and checks nothing. It needs a live page, which is why the
    // tests assert Page() before they call it.
    KVTBrainTrainingEventPageElements& Shown() { return *Page()->GetInstancedLayouts().front(); }
    // Time moves in fixed steps of 0.05 seconds, so Run(0.05f) is exactly one step and Run(0.2f)
    // is four. Tests that look for something short-lived call it one step at a time.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            ui.Step(0.05f);
            // The overlay gets its own update here, after the step. It is fetched anew each time
            // because the step before may have dismissed it, and a kept pointer would then dangle.
            if (auto* overlay = Overlay()) overlay->DoUpdate({0.05f, 0.05f});
        }
    }
    std::shared_ptr<Engine::Texture> Draw(const std::string& name) {
        // Brings the canvases up to date first, so the frame shows the layout after the latest
        // change and not the one from the last step.
        Engine::UI::Canvas::ForceUpdateCanvases(ui.world);
        auto frame = std::make_shared<Engine::Texture>(1080, 1920);
        Engine::SoftwareRenderDevice out(*frame);
        Engine::SceneRenderer renderer;
        renderer.Render(ui.world, out);
        // Without the variable the frame is still rendered, so drawing is exercised on each run
        // and just the writing of the file is skipped.
        if (const char* dir = std::getenv("BRAIN_SHOTS"))
            frame->SavePng(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }
    // Gives an empty string when the section or its text is missing, so a comparison with a text
    // such as "4 / 5" fails cleanly instead of crashing.
    std::string PointsText(bool card) {
        auto* s = card ? Shown().cardGameSectionComponents.Get()
                       : Shown().miniGameSectionComponents.Get();
        return s && s->pointText.Get() ? s->pointText->GetText() : std::string();
    }
    float Bar(bool card) {
        auto* s = card ? Shown().cardGameSectionComponents.Get()
                       : Shown().miniGameSectionComponents.Get();
        // A missing slider gives -1, which lies outside the 0 to 1 range of a fill and so cannot
        // be mistaken for an empty bar.
        return s && s->pointSlider.Get() ? s->pointSlider->FillAmount() : -1;
    }

    // The completed event with the fourth badge and its last points still to
    // show on the page.
    auto OnTheFourthBadge() {
        auto a = manager->activeEvent();
        manager->HandleEventFTUEOverlayViewed();
        Complete(*manager);
        // Start points are where the replay begins counting. With 15 and 9 here the page has the
        // remaining points of the last tier to fly in before the badge moves.
        a->cardGameAnimationStartPoints = 15;
        a->miniGameAnimationStartPoints = 9;
        a->hasPendingBadgeAnimation = true;
        return a;
    }

    // The particle bursts alive under the page's root.
    int Bursts(const std::string& name) {
        int n = 0;
        // The lambda calls itself, so it needs a named std::function captured by reference. An
        // object counts when its name contains the given text, it carries an emitter itself and it
        // is still alive; children are searched whether or not their parent counted.
        std::function<void(Engine::Object&)> walk = [&](Engine::Object& o) {
            if (o.Name().find(name) != std::string::npos && o.Find<Engine::ParticleEmitter>() &&
                o.IsAlive())
                ++n;
            for (auto& child : o.Children()) walk(child);
        };
        walk(Page()->GetObject());
        return n;
    }
    bool Flashing() {
        auto* f = Shown().completeButtonFlasher.Get();
        return f && f->isFlashing();
    }

    // The sounds played until stopped, in order, from now on.
    void RecordLoops() {
        // Replaces the handler in place until now, so call it before the page opens or the early
        // loops are missed. A count of -1 marks a sound that plays until stopped. Other requests
        // still get a sound object back but are not kept.
        manager->brainServices.playAudioHookRequest = [this](std::string_view hook, int times) {
            auto sound = std::make_shared<Events::Testing::RecordedSound>();
            if (times == -1) loops.emplace_back(hook, sound);
            return sound;
        };
    }

    ControlsTest::ControlsFixture ui{1080, 1920};
    std::vector<std::pair<std::string, std::shared_ptr<Events::Testing::RecordedSound>>> loops;
};

TEST_F(BrainTrainingPage, NewPointsFlyInAndFillTheBars) {
    auto a = manager->activeEvent();
    manager->HandleEventFTUEOverlayViewed();
    // The start points are left alone, so all 4 card points and the 1 mini-game point are new to
    // the page.
    a->cardGamePoints = 4;
    a->miniGamePoints = 1;
    ASSERT_NE(manager->ShowEventPage("EventHub", false, {}, true), nullptr);
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(a->areCardGamePointsAnimating);
    // The page opens on the old state, 0 of 5, although the event already holds 4 points. The text
    // and the bar catch up as the replay runs.
    EXPECT_EQ(PointsText(true), "0 / 5");
    EXPECT_EQ(Bar(true), 0.0f);
    // An update of zero length lets the manager set the page's input state without moving any
    // animation on. The same is done again at the end, when input must be back.
    manager->DoUpdate({0.0f, 0.0f});
    EXPECT_FALSE(Shown().brainTrainingEventPageCanvasGroup->Interactable());
    Run(0.9f);
    // Four icons and not five: the card points are in the air at this moment, while the single
    // mini-game point is not.
    EXPECT_EQ(Shown().FlyingIcons(), 4);
    Draw("brain_page_mid_flight");
    Run(6.0f);
    EXPECT_EQ(Shown().FlyingIcons(), 0);
    EXPECT_EQ(PointsText(true), "4 / 5");
    // 4 of 5 points is a fill of 0.8.
    EXPECT_FLOAT_EQ(Bar(true), 0.8f);
    EXPECT_EQ(PointsText(false), "1 / 3");
    EXPECT_FALSE(a->areCardGamePointsAnimating);
    // The start points have caught up with the points shown, so the next opening would have
    // nothing to replay.
    EXPECT_EQ(a->cardGameAnimationStartPoints, 4);
    EXPECT_EQ(Shown().RunningSequences(), 0u);
    manager->DoUpdate({0.0f, 0.0f});
    EXPECT_TRUE(Shown().brainTrainingEventPageCanvasGroup->Interactable());
}

TEST_F(BrainTrainingPage, ABurstOfPointsFliesNoMoreIconsThanTheLongestFlightShows) {
    auto a = manager->activeEvent();
    manager->HandleEventFTUEOverlayViewed();
    // The first tier is raised to 1000 card points so that a single opening has 1000 new points.
    // No mini-game points are given, so the tier stays open and the card side comes to rest full.
    a->SetBrainTrainingTiers({{Tier::First, 1000, 3},
                              {Tier::Second, 10, 6},
                              {Tier::Third, 15, 9},
                              {Tier::Fourth, 20, 12}});
    a->cardGamePoints = 1000;
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    // One icon per point would mean 1000 here. The number is capped at 60, and the bar must still
    // reach the full count with those few icons.
    EXPECT_EQ(Shown().FlyingIcons(), 60);
    Run(8.0f);
    // A full side shows its own text in place of a count such as "1000 / 1000".
    EXPECT_EQ(PointsText(true), "<BRAIN_TRAINING_EVENT_PAGE_POINTS_FULL_TEXT>");
    EXPECT_FLOAT_EQ(Bar(true), 1.0f);
}

TEST_F(BrainTrainingPage, NothingNewShowsTheEndAtOnce) {
    auto a = manager->activeEvent();
    manager->HandleEventFTUEOverlayViewed();
    // Points and start points are equal, so there is nothing to replay. The page shows 2 of 5, a
    // fill of 0.4, before any time has passed.
    a->cardGamePoints = a->cardGameAnimationStartPoints = 2;
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(PointsText(true), "2 / 5");
    EXPECT_FLOAT_EQ(Bar(true), 0.4f);
    EXPECT_EQ(Shown().FlyingIcons(), 0);
    Run(0.2f);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "brainEventPageCardBarFillingLoop"), 0);
}

TEST_F(BrainTrainingPage, PendingBadgeFliesIntoTheRow) {
    auto a = manager->activeEvent();
    manager->HandleEventFTUEOverlayViewed();
    // The first tier asks for 5 card points and 3 mini-game points. Reaching both moves the event
    // on to the second tier and leaves the badge waiting for the page to show it.
    for (int i = 0; i < 5; ++i) manager->AttemptToAwardCardPoint();
    manager->AttemptToAwardMiniGamePoints(3);
    ASSERT_EQ(a->currentTier, Tier::Second);
    ASSERT_TRUE(a->hasPendingBadgeAnimation);
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    // Opening the page uses up the pending flag and turns it into a running animation, so a second
    // opening would not play the same badge again.
    EXPECT_FALSE(a->hasPendingBadgeAnimation);
    EXPECT_TRUE(a->isBadgeAnimating);
    // The badge of the tier just done is not in the row yet.
    ASSERT_EQ(Shown().badgeComponents.size(), 4u);
    EXPECT_FALSE(Shown().badgeComponents[0]->GetObject().IsActiveSelf());
    EXPECT_TRUE(Shown().badgeComponents[1]->GetObject().IsActiveSelf());
    // The wait is split to draw a frame on the way. Together the two runs cover 17.5 seconds,
    // enough for the fills, the flight and the drains.
    Run(9.5f);
    Draw("brain_page_badge_flying");
    Run(8.0f);
    EXPECT_FALSE(a->isBadgeAnimating);
    EXPECT_EQ(Shown().flyingBadge.Get(), nullptr);
    EXPECT_TRUE(a->rewardsStatus()->newlyEarnedBadge);
    // After the badge the page has moved on to the second tier, which starts from nothing and asks
    // for 10 card points.
    EXPECT_EQ(PointsText(true), "0 / 10");
    EXPECT_TRUE(Shown().badgeComponents[0]->GetObject().IsActiveSelf());
    EXPECT_TRUE(Shown().badgeComponents[1]->GetObject().IsActiveSelf());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "brainEventPageBadgeLandsHud"), sounds.end());
}

TEST_F(BrainTrainingPage, ResizeMidReplayShowsTheCurrentStateWithNothingRunning) {
    auto a = manager->activeEvent();
    manager->HandleEventFTUEOverlayViewed();
    for (int i = 0; i < 5; ++i) manager->AttemptToAwardCardPoint();
    manager->AttemptToAwardMiniGamePoints(3);
    // One point beyond the finished first tier. The state to show after the resize is therefore "1
    // / 10", not the "5" the replay was still working on.
    manager->AttemptToAwardCardPoint();
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    Run(1.0f);
    // A resize does not restart or continue the replay. It stops the running sequences, drops the
    // flying badge and shows where the event really stands, so the animating flags must be cleared
    // too or input would stay off.
    Page()->HandleScreenSizeChanged(KVT::UI::KVTLayout());
    EXPECT_EQ(Shown().RunningSequences(), 0u);
    EXPECT_EQ(Shown().flyingBadge.Get(), nullptr);
    EXPECT_FALSE(a->isBadgeAnimating || a->areCardGamePointsAnimating ||
                 a->areMiniGamePointsAnimating);
    EXPECT_EQ(PointsText(true), "1 / 10");
    EXPECT_FLOAT_EQ(Bar(true), 0.1f);
    EXPECT_TRUE(Shown().badgeComponents[1]->GetObject().IsActiveSelf());
    // The badge counts as newly earned even though its flight was cut short before landing.
    EXPECT_TRUE(a->rewardsStatus()->newlyEarnedBadge);
}

TEST_F(BrainTrainingPage, OverlayShowsOnceAndClosesOnTheFirstTap) {
    // The overlay has not been marked as viewed here, so opening the page brings it up.
    manager->ShowEventPage("EventHub", false, {}, true);
    auto* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(ui.ui->IsViewDisplayed(overlay));
    // Counts the dismissals the overlay asks of the UI manager.
    int dismissals = 0;
    // The capture copies the present function before the assignment replaces it. The wrapper
    // therefore counts and then calls the real dismissal, not itself.
    overlay->dismissThroughUIManager = [&dismissals, through = overlay->dismissThroughUIManager] {
        ++dismissals;
        through();
    };
    Run(0.5f);
    Draw("brain_overlay");
    auto& e = *overlay->GetInstancedLayouts().front();
    ASSERT_NE(e.ftueScreen.Get(), nullptr);
    e.ftueScreen->onClick.Invoke();
    // The second tap comes in the same frame, before the UI manager has had a step to remove the
    // overlay. It must neither dismiss again nor play the closing sound again.
    e.ftueScreen->onClick.Invoke();
    Run(0.5f);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(Overlay(), nullptr) << "dismissed by the UI manager, then gone";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "brainEventPageFTUEClose"), 1);
}

}  // namespace
}  // namespace KVT::Events::BrainTraining::Testing

namespace KVT::Events::BrainTraining::Testing {
namespace {

TEST_F(BrainTrainingPage, ALandingBadgeBurstsConfettiAndBadgesTheRewardsButton) {
    manager->HandleEventFTUEOverlayViewed();
    for (int i = 0; i < 5; ++i) manager->AttemptToAwardCardPoint();
    manager->AttemptToAwardMiniGamePoints(3);
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    EXPECT_FALSE(Shown().HasRewardsBadge());
    int most = 0;
    // 350 steps of 0.05 seconds make 17.5 seconds. The bursts live about a second, so they are
    // looked for after each step; a single look at the end would find none.
    for (int i = 0; i < 350; ++i) {
        Run(0.05f);
        most = std::max(most, Bursts("SmallConfetti"));
    }
    EXPECT_GE(most, 1);                     // at the grown badge, then where it lands
    EXPECT_EQ(Bursts("SmallConfetti"), 0);  // each gone after its second
    EXPECT_EQ(Bursts("FinalConfetti"), 0);  // not the last tier
    EXPECT_FALSE(Flashing());
    EXPECT_TRUE(Shown().HasRewardsBadge());
    Shown().rewardsButton->onClick.Invoke();  // opening the collection takes the badge off
    EXPECT_FALSE(Shown().HasRewardsBadge());
}

TEST_F(BrainTrainingPage, TheFourthBadgeEndsInTheFinalConfettiAndAFlashingCompletionButton) {
    auto a = OnTheFourthBadge();
    ASSERT_TRUE(a->IsEventCompleted());
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    EXPECT_FALSE(Flashing());
    int most = 0;
    // Stops at the first step that shows the burst, so the waits below are counted from its start.
    // If it never comes, the loop gives up after 400 steps, 20 seconds, and the check on most
    // fails.
    for (int i = 0; i < 400 && most == 0; ++i) {
        Run(0.05f);
        most = Bursts("FinalConfetti");
    }
    EXPECT_EQ(most, 1);
    Run(0.8f);
    Draw("brain_page_final_confetti");
    EXPECT_TRUE(Flashing());
    EXPECT_TRUE(Shown().HasRewardsBadge());
    // Together with the 0.8 seconds before, this is 5.9 seconds after the burst was first seen,
    // past its five seconds of life.
    Run(5.1f);
    EXPECT_EQ(Bursts("FinalConfetti"), 0);  // gone after five seconds
    EXPECT_TRUE(Flashing()) << "the completion button flashes on, cycle after cycle";
    // A resize keeps the finished event's button flashing.
    Page()->HandleScreenSizeChanged(KVT::UI::KVTLayout());
    EXPECT_TRUE(Flashing());
}

TEST_F(BrainTrainingPage, TheHubsUnseenRewardBadgesTheRewardsButtonAtConfigure) {
    manager->HandleEventFTUEOverlayViewed();
    bool unseen = true;
    // The hub keeps answering true even after the click below. The badge must come off because the
    // button was pressed, not because the hub changed its mind.
    manager->brainServices.hubShouldBadgeRewardCollection = [&unseen] { return unseen; };
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Shown().HasRewardsBadge());
    Shown().rewardsButton->onClick.Invoke();
    EXPECT_FALSE(Shown().HasRewardsBadge());
}

TEST_F(BrainTrainingPage, AShownPageChecksTheViewsAFrameLaterAndItsMusicFollowsTheObject) {
    manager->HandleEventFTUEOverlayViewed();
    std::vector<std::function<void()>> nextFrame;
    int checks = 0;
    // Holds the callbacks back instead of running them, so the test decides when the next frame
    // comes and can see that the visibility check has not been made before it.
    manager->brainServices.nextFrame = [&](std::function<void()> f) {
        nextFrame.push_back(std::move(f));
    };
    manager->brainServices.checkForUIVisibility = [&checks] { ++checks; };
    // The music manager is not handed to anything, yet the page's music plays through it, so it
    // must be alive before the page is shown.
    Audio::KVTMusicManager music(nullptr);
    manager->musicProvider = std::make_shared<OneSong>();
    manager->LoadMusicProviderIfAny();
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(ui.ui->IsViewDisplayed(Page())) << "shown by the UI manager";
    EXPECT_EQ(checks, 0);
    ASSERT_EQ(nextFrame.size(), 1u);
    nextFrame.front()();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(music.isPlaying());
    Page()->GetObject().SetActive(false);
    // 40 steps of 0.05 seconds give the fade two seconds to end; the state is read as paused after
    // that. Switching the object back on needs no such wait, and the music counts as playing at
    // once.
    for (int i = 0; i < 40; ++i) music.DoUpdate({0.05f, 0.05f});  // the fade to the pause
    EXPECT_EQ(music.currentState(), Audio::KVTMusicManager::MusicState::Paused);
    Page()->GetObject().SetActive(true);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(BrainTrainingPage, ThePageOpensThroughTheUIManagerAndIsGoneOnceDismissed) {
    manager->HandleEventFTUEOverlayViewed();
    int shown = 0;
    auto* opened = manager->ShowEventPage(
        "EventHub", true, [&] { ++shown; }, true);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(opened, Page());
    EXPECT_EQ(Page()->GetObject().Parent(), &ui.ui->GetUIRootCanvas()->GetObject());
    Run(1.0f);
    EXPECT_TRUE(ui.ui->IsViewDisplayed(Page()));
    EXPECT_EQ(shown, 1);
    // Asking again while the page is open gives back the same controller instead of making a
    // second page.
    EXPECT_EQ(manager->ShowEventPage("EventHub", true, {}, true), opened) << "the open page";
    manager->DismissEventPage(true);
    // The dismissal needs steps of the UI manager to finish. From here on the pointer in opened
    // must not be used, as its object has been destroyed.
    Run(1.0f);
    EXPECT_EQ(manager->eventPageController(), nullptr);
    EXPECT_EQ(Page(), nullptr) << "its object destroyed";
    EXPECT_FALSE(ui.ui->IsViewDisplayed());
}

TEST_F(BrainTrainingPage, TheToastIsMadeOnceFromItsTemplateUnderTheRootCanvas) {
    // Without a template name the manager returns null, and this does not stop a later call from
    // making the toast once a name is set.
    EXPECT_EQ(manager->GetToastInstance(), nullptr) << "no template named";
    manager->brainTrainingToastPrefab = "ui/toasts/KVTPlayfieldButtonToast";
    auto* toast = manager->GetToastInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetObject().Parent(), &ui.ui->GetUIRootCanvas()->GetObject());
    EXPECT_FALSE(toast->GetInstancedLayouts().empty()) << "initialised with the layouts";
    EXPECT_EQ(manager->GetToastInstance(), toast);
}

TEST_F(BrainTrainingPage, PointIconsComeFromTheirTemplate) {
    KVTBrainTrainingPointIconSource source;
    auto& icon = source.Create(ui.world, *ui.canvasObject, {48, 48});
    EXPECT_EQ(icon.GetObject().Name(), "KVTBrainTrainingPointIcon");  // the authored one
    EXPECT_NE(icon.GetIconCanvasGroup(), nullptr);
    EXPECT_NE(icon.GetIconRectTransform(), nullptr);
    EXPECT_EQ(Logged("point icon"), 0);
    // The path is asked for again after the first success, so the same source now meets a template
    // that cannot be loaded and has to build the icon in code.
    manager->brainServices.uiConfigurationPath = [](std::string_view entry) {
        return entry == "brainTrainingPointIconPath" ? std::string("tests/NoSuchIcon")
                                                     : std::string();
    };
    auto& built = source.Create(ui.world, *ui.canvasObject, {48, 48});
    EXPECT_EQ(built.GetObject().Name(), "BrainTrainingPointIcon");  // made here instead
    EXPECT_NE(built.GetIconCanvasGroup(), nullptr);
    EXPECT_EQ(Logged("tests/NoSuchIcon"), 1);
    // The failure is remembered: later icons are built without asking again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(source.Create(ui.world, *ui.canvasObject, {48, 48}).GetObject().Name(),
                  "BrainTrainingPointIcon");
    EXPECT_EQ(Logged("tests/NoSuchIcon"), 1);
    EXPECT_FALSE(manager->ScheduleIconBadgingNotification(DateTime(2024, 1, 16, 12, 0, 0)));
}

}  // namespace
}  // namespace KVT::Events::BrainTraining::Testing

namespace KVT::Events::BrainTraining::Testing {
namespace {

TEST_F(BrainTrainingPage, FillingAndDrainingLoopsStopWithTheirBarsAndAResizeSilencesThem) {
    using Events::Testing::RecordedSound;
    RecordLoops();
    const auto loop = [&](const char* hook) -> std::shared_ptr<RecordedSound> {
        // Gives the first loop recorded for the hook, or null if it was never asked for.
        for (const auto& [h, s] : loops)
            if (h == hook) return s;
        return nullptr;
    };
    manager->HandleEventFTUEOverlayViewed();
    for (int i = 0; i < 5; ++i) manager->AttemptToAwardCardPoint();
    manager->AttemptToAwardMiniGamePoints(3);
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    Run(17.5f);  // both bars, the badge and the drains
    for (const char* hook :
         {"brainEventPageCardBarFillingLoop", "brainEventPageMiniGameBarFillingLoop",
          "brainEventPageBarDrainingLoop"}) {
        SCOPED_TRACE(hook);
        auto l = loop(hook);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->playing);
        // A loop that ends together with its bar is stopped with its completion. Compare the
        // resize mid-fill, where the sound is cut off without it.
        EXPECT_TRUE(l->stoppedWithCompletion);
    }
}

TEST_F(BrainTrainingPage, AfterABadgeTheNewTiersBarsFillAgainFromEmpty) {
    using Events::Testing::RecordedSound;
    RecordLoops();
    auto a = manager->activeEvent();
    manager->HandleEventFTUEOverlayViewed();
    for (int i = 0; i < 5; ++i) manager->AttemptToAwardCardPoint();
    manager->AttemptToAwardMiniGamePoints(3);
    manager->AttemptToAwardCardPoint();  // one point into the second tier
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    // The restore begins when the drained texts give way to the new tier's.
    for (int i = 0; i < 600 && PointsText(true) != "1 / 10"; ++i) Run(0.05f);
    ASSERT_EQ(PointsText(true), "1 / 10");
    EXPECT_LT(Bar(true), 0.1f);
    EXPECT_FLOAT_EQ(Bar(false), 0.0f);  // no points: set at once
    // The cap sound has been heard before, from the first tier's fill, so the restore is checked
    // by the increase and not by the total.
    const auto caps = std::count(sounds.begin(), sounds.end(), "brainEventPageCardBarCap");
    const auto& slider = manager->animationConfig.cardPointsBrainImageSlider;
    bool animating = false;
    // Covers the slider's delay and duration from the config, with 0.3 seconds to spare. The flag
    // is gathered over the steps because it is down again by the end.
    for (float t = 0; t < slider.duration + slider.delay + 0.3f; t += 0.05f) {
        Run(0.05f);
        animating = animating || a->areCardGamePointsAnimating;
    }
    EXPECT_TRUE(animating);  // the page took no input meanwhile
    EXPECT_FALSE(a->areCardGamePointsAnimating);
    // 1 of 10 points is a fill of 0.1.
    EXPECT_FLOAT_EQ(Bar(true), 0.1f);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "brainEventPageCardBarCap"), caps + 1);
    // The card bar's filling loop sounded twice, the second time for the
    // restore, and stopped with it; the empty mini-game bar has one.
    std::vector<std::shared_ptr<RecordedSound>> card, mini;
    for (const auto& [hook, sound] : loops) {
        if (hook == "brainEventPageCardBarFillingLoop") card.push_back(sound);
        if (hook == "brainEventPageMiniGameBarFillingLoop") mini.push_back(sound);
    }
    ASSERT_EQ(card.size(), 2u);
    EXPECT_FALSE(card[1]->playing);
    EXPECT_TRUE(card[1]->stoppedWithCompletion);
    EXPECT_EQ(mini.size(), 1u);
}

TEST_F(BrainTrainingPage, AResizeMidFillSilencesTheLoopWithoutItsCompletion) {
    using Events::Testing::RecordedSound;
    std::shared_ptr<RecordedSound> filling;
    manager->brainServices.playAudioHookRequest = [&](std::string_view hook, int times) {
        auto sound = std::make_shared<RecordedSound>();
        if (times == -1 && hook == "brainEventPageCardBarFillingLoop") filling = sound;
        return sound;
    };
    manager->HandleEventFTUEOverlayViewed();
    manager->activeEvent()->cardGamePoints = 4;
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    // Goes on until the loop has been requested, so the resize hits the fill while it is sounding,
    // whatever the timings in the config are.
    for (int i = 0; i < 200 && !filling; ++i) Run(0.05f);
    ASSERT_NE(filling, nullptr);
    ASSERT_TRUE(filling->playing);
    Page()->HandleScreenSizeChanged(KVT::UI::KVTLayout());
    EXPECT_FALSE(filling->playing);
    EXPECT_FALSE(filling->stoppedWithCompletion);
}

// Each sound of the badge animation waits as long as its part of the
// animation does: the bulb's half a second into its glow, the flight's the
// flight's delay, the draining loop the drain's delay.
TEST_F(BrainTrainingPage, TheBadgeSoundsStartWithTheirOwnPartsOfTheAnimation) {
    auto& c = manager->animationConfig;
    // The first value is the duration and the second the delay, in seconds. The values differ
    // enough that a sound tied to the wrong part falls outside the tolerance.
    c.brainBulbImageGlowUp = {1.0f, 0.0f, {}};
    c.badgeMoveUp = {0.6f, 0.4f, {}};
    c.cardPointsBrainImageSliderDrain = {1.0f, 0.6f, {}};
    float clock = 0;
    std::map<std::string, float, std::less<>> heardAt;
    const auto heard = [&](std::string_view hook) {
        // Keeps the first time a hook is heard; repeats do not move it. The clock goes up after
        // each step, so a sound is stamped with the time at which its step began.
        heardAt.try_emplace(std::string(hook), clock);
    };
    manager->brainServices.playAudioHook = heard;
    manager->brainServices.playAudioHookRequest = [&](std::string_view hook, int) {
        heard(hook);
        return std::make_shared<Events::Testing::RecordedSound>();
    };
    manager->HandleEventFTUEOverlayViewed();
    for (int i = 0; i < 5; ++i) manager->AttemptToAwardCardPoint();
    manager->AttemptToAwardMiniGamePoints(3);
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    for (; clock < 20 && !heardAt.contains("brainEventPageBarDrainingCap"); clock += 0.05f)
        Run(0.05f);
    const auto at = [&](const char* hook) {
        const auto it = heardAt.find(hook);
        EXPECT_NE(it, heardAt.end()) << hook;
        // The far-off value lets the test go on to the other comparisons after reporting a hook
        // that was not heard.
        return it == heardAt.end() ? -100.0f : it->second;
    };
    // The tolerance of 0.11 allows for two steps of 0.05 seconds, as both times are known just to
    // the step.
    EXPECT_NEAR(at("brainEventPageBrainFullCele") - at("brainEventPageLightBulbTurningOn"), 0.5f,
                0.11f);
    EXPECT_NEAR(at("brainEventPageBadgeFlyHud") - at("brainEventPageBadgeEarned"), 0.4f, 0.11f);
    // The loop waits out the drain's delay of 0.6, so what is left up to the cap is the duration
    // of 1.0. A loop started together with the delay would give 1.6.
    EXPECT_NEAR(at("brainEventPageBarDrainingCap") - at("brainEventPageBarDrainingLoop"), 1.0f,
                0.11f);
}

// A full bar opened with refused points shakes its text; the shaking sound
// starts after the shake's delay and stops as the shake ends.
TEST_F(BrainTrainingPage, AFullBarWithRefusedPointsShakesWithItsSoundAfterTheShakesDelay) {
    manager->animationConfig.pointsTextShake = {0.5f, 0.4f, {}};
    std::shared_ptr<Events::Testing::RecordedSound> shaking;
    manager->brainServices.playAudioHookRequest = [&](std::string_view hook, int) {
        auto sound = std::make_shared<Events::Testing::RecordedSound>();
        if (hook == "brainEventPageFullSideShaking") shaking = sound;
        return sound;
    };
    auto a = manager->activeEvent();
    manager->HandleEventFTUEOverlayViewed();
    // The tier takes 5 card points, so the sixth is refused and counted as a pending invalid
    // point.
    for (int i = 0; i < 6; ++i) manager->AttemptToAwardCardPoint();
    ASSERT_EQ(a->cardGamePendingInvalidPoints, 1);
    a->cardGameAnimationStartPoints = a->cardGamePoints;  // the page showed it full
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(PointsText(true), Shown().pointsFullText);
    EXPECT_EQ(shaking, nullptr);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "brainEventPageFullSideShaking"), 0);
    // The shake waits 0.4 seconds and lasts 0.5. The sound is still missing at 0.3, is playing at
    // 0.5, and has stopped by 1.1, after the shake's end at 0.9.
    Run(0.3f);
    EXPECT_EQ(shaking, nullptr);
    Run(0.2f);
    ASSERT_NE(shaking, nullptr);
    EXPECT_TRUE(shaking->playing);
    Run(0.6f);
    EXPECT_FALSE(shaking->playing);
    EXPECT_TRUE(shaking->stoppedWithCompletion);
}

// The fourth badge lands in its own slot, which keeps its width throughout.
TEST_F(BrainTrainingPage, TheFourthBadgeLandsWithoutTheRowCollapsing) {
    auto a = OnTheFourthBadge();
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    auto* last = Shown().badgeComponents.at(3)->GetBadgeLayoutElement();
    ASSERT_NE(last, nullptr);
    const float width = last->PreferredWidth();
    ASSERT_GT(width, 0);
    float narrowest = width;
    for (int i = 0; i < 400 && a->isBadgeAnimating; ++i) {
        Run(0.05f);
        // Keeps the smallest width seen in any step, since a collapse for a moment in mid-flight
        // would be gone again by the time the badge has landed.
        narrowest = std::min(narrowest, last->PreferredWidth());
    }
    EXPECT_FALSE(a->isBadgeAnimating);
    EXPECT_FLOAT_EQ(narrowest, width);
}

// A resize with the music silent moves it to its next song, and plays it
// only while the page is the view on top (not under its overlay).
TEST_F(BrainTrainingPage, AResizeMovesSilentMusicOnAndPlaysItOnlyWithThePageOnTop) {
    Audio::KVTMusicManager music(nullptr);
    manager->HandleEventFTUEOverlayViewed();
    manager->ShowEventPage("EventHub", false, {}, true);
    ASSERT_NE(Page(), nullptr);
    Run(0.5f);
    manager->HandleStopMusic();
    ASSERT_FALSE(music.isPlaying());
    // The counters are compared as differences, because opening the page may already have changed
    // them.
    const int forced = manager->songsForced, plays = manager->musicPlays;
    Page()->HandleScreenSizeChanged(KVT::UI::KVTLayout());
    EXPECT_EQ(manager->songsForced, forced + 1);
    EXPECT_EQ(manager->musicPlays, plays + 1);
    manager->ShowFTUEOverlay(false);
    Run(0.1f);
    ASSERT_NE(Overlay(), nullptr);
    const int covered = manager->musicPlays;
    // The overlay is now the view on top, so this resize must not start the music, although the
    // same call did so a moment ago.
    Page()->HandleScreenSizeChanged(KVT::UI::KVTLayout());
    EXPECT_EQ(manager->musicPlays, covered);
}

// The overlay covers the screen as its displayed layout says.
TEST_F(BrainTrainingPage, TheOverlayCoversAsItsDisplayedLayoutSays) {
    manager->HandleEventFTUEOverlayViewed();
    manager->ShowEventPage("EventHub", false, {}, true);
    manager->ShowFTUEOverlay(false);
    ASSERT_NE(Overlay(), nullptr);
    auto& shown = *Overlay()->GetInstancedLayouts().front();
    ASSERT_TRUE(shown._isCovering);  // as the template has it
    EXPECT_TRUE(Overlay()->IsCovering());
    // Changing the flag on the live layout changes the answer at once, so the controller reads it
    // from there and keeps no copy of its own.
    shown._isCovering = false;
    EXPECT_FALSE(Overlay()->IsCovering());
}

}  // namespace
}  // namespace KVT::Events::BrainTraining::Testing
