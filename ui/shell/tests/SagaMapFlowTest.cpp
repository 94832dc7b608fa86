// The weekly event's prompts and saga map: where "play now" leads, the
// locked-level prompt, the map after a won level (input held until the
// level transition ends, or the badges screen after the event's last deal)
// and the map's delayed dismissal. (Texts read as their keys.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "game/base/services/KVTISagaMapScreens.h"
#include "game/base/tests/recorders/RecordingBrainTrainingEventsManager.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingTravelEventsManager.h"
#include "game/base/tests/recorders/RecordingTravelSouvenirEventsManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/shell/tests/FakeFeatureManagers.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using KVT::Common::KVTISagaMapScreen;
using KVT::Common::KVTIWeeklyEventsBadgesScreen;
using KVT::Common::KVTIWeeklyEventsPlayfieldButton;

// The prompt as the shell configures and shows it: it tweens in (the
// default presentation) and, like the real one, leaves its own object alone
// when dismissed; a press runs the configured action as its button would.
class FakeWeeklyPrompt : public FakeScreen<KVTIWeeklyEventsPromptController> {
public:
    // No field is described, so a template cannot fill anything in. The prompt's state arrives
    // through Configure.
    static void DescribeFields(Engine::FieldTable<FakeWeeklyPrompt>&) {}
    const KVTPresentationParams* GetPresentationParams() override { return &params; }
    void Configure(Config c) override { config_ = std::move(c); }
    const Config& config() const override { return config_; }
    // The configured callback is copied into a local before it runs. It therefore stays alive even
    // if running it replaces config_ or destroys the prompt.
    void ViewWasShown() override {
        if (auto shown = config_.viewWasShown) shown();
    }
    KVTBackgroundDimmer* dimmer() override { return nullptr; }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}
    // Like ViewWasShown, this calls a local copy, because a press leads to the prompt's dismissal
    // and config_ may go with it. An unset action makes the press do nothing.
    void PressPlay() const {
        if (auto play = config_.onPlay) play();
    }

private:
    Config config_;
    KVTPresentationParams params;
};

// The map's screens live with the saga map; these stand for them behind
// the interfaces the shell reaches them by.
class ShellScreenViews : public virtual KVTIMultiLayoutUI, public virtual KVTIPresentableUIView {};

// Keeps what the shell hands over (the world-space map, the button handlers, the host callbacks,
// the layout) so that a test can fire those callbacks itself. Only the badge animation has
// behaviour of its own, because the shell's work after a won level hangs on when it ends.
class FakeMapScreen : public FakeScreen<ShellScreenViews>, public KVTISagaMapScreen {
public:
    static void DescribeFields(Engine::FieldTable<FakeMapScreen>&) {}
    const KVTPresentationParams* GetPresentationParams() override { return &params; }
    void HandleScreenSizeChanged(const KVTLayout& layout) override { lastLayout = layout; }
    void Configure(KVT::Common::KVTISagaMapWorldSpace* map, std::function<void()>) override {
        worldSpace = map;
    }
    void ConfigureButtons(ButtonHandlers h) override { handlers = std::move(h); }
    void SetHost(Host h) override { host = std::move(h); }
    // The second flag is ignored. Tests read the resulting state through IsPlayButtonEnabled.
    void SetPlayButtonEnabled(bool enabled, bool) override { playEnabled = enabled; }
    bool IsPlayButtonEnabled() const override { return playEnabled; }
    void UpdatePlayButtonText(const std::string&, bool) override {}
    void UpdateTimeLeftLabel(int, const std::string&) override {}
    // The badge flies for a second when there is a level won.
    void AttemptShowBadgeEarnedAnimation(int levelWon,
                                         const KVT::Common::KVTIWeeklyEventDefinition*, int, bool,
                                         int, std::function<void(bool)> done) override {
        // Levels count from 1, so 0 or less means nothing was won. In that case done(false) runs
        // inside this call, before it returns, while a won level such as 3 reports done(true) only
        // when the tween has ended.
        if (levelWon < 1) {
            if (done) done(false);
            return;
        }
        badgeTween = std::make_shared<KVTGenericTweener>(1.0f, [this, done = std::move(done)] {
            // Cleared before done runs, so whatever done triggers already gets false from
            // IsBadgeAnimationPlaying.
            badgeTween.reset();
            if (done) done(true);
        });
        badgeTween->Start();
    }
    // The tween pointer doubles as the playing flag: it is set when the flight starts and reset
    // when the flight ends or the screen is destroyed.
    bool IsBadgeAnimationPlaying() const override { return badgeTween != nullptr; }
    void HideTemporarily() override {}
    void ShowTemporarily() override {}
    bool isShowing() const override { return true; }
    void OnDestroyed() override {
        // The tween's callback captures this screen. A screen destroyed in mid-flight has to take
        // the tween off, or the callback would later run on an object that is gone.
        if (badgeTween) badgeTween->Remove(false, false);
        badgeTween.reset();
    }

    KVT::Common::KVTISagaMapWorldSpace* worldSpace = nullptr;
    ButtonHandlers handlers;
    Host host;
    bool playEnabled = true;
    KVTLayout lastLayout;
    KVTTweenerPtr badgeTween;
    KVTPresentationParams params;
};

// Holds on to the two callbacks from Configure. The test calls onClose in place of a close button,
// and placeAtShownEnd to position a panel without any animation.
class FakeBadgesScreen : public FakeScreen<ShellScreenViews>, public KVTIWeeklyEventsBadgesScreen {
public:
    static void DescribeFields(Engine::FieldTable<FakeBadgesScreen>&) {}
    const KVTPresentationParams* GetPresentationParams() override { return &params; }
    void Configure(std::function<void()> close, PlaceAtShownEnd place) override {
        onClose = std::move(close);
        placeAtShownEnd = std::move(place);
    }
    int badgePageYearShown() const override { return 2026; }
    std::function<void()> onClose;
    PlaceAtShownEnd placeAtShownEnd;
    KVTPresentationParams params;
};

// The playfield button with its state in plain fields. The shell writes visible, interactable and
// toolbarShowing through the setters, while the tests write height and press the button by calling
// onPressed.
class FakePlayfieldButton : public FakeScreen<ShellScreenViews>,
                            public KVTIWeeklyEventsPlayfieldButton {
public:
    static void DescribeFields(Engine::FieldTable<FakePlayfieldButton>&) {}
    void HandleScreenSizeChanged(const KVTLayout& layout) override { lastLayout = layout; }
    void SetHost(Host h) override { host = std::move(h); }
    void SetOnEventButtonPressed(std::function<void()> action) override {
        onPressed = std::move(action);
    }
    void SetButtonVisible(bool v) override { visible = v; }
    bool IsButtonVisible() const override { return visible; }
    void SetButtonInteractable(bool i) override { interactable = i; }
    void OnToolbarToggled(bool showing) override { toolbarShowing = showing; }
    // Standing on the toolbar in portrait only.
    float GetHeightAboveToolbar() const override {
        // The orientation comes from the last layout passed to HandleScreenSizeChanged, so the
        // answer changes only once the shell has forwarded a turn. With height at 90 it gives 90
        // in portrait and 0 in landscape.
        return lastLayout.orientation == KVTLayout::LayoutOrientations::Portrait ? height : 0.0f;
    }
    std::function<void()> onPressed;
    Host host;
    // Hidden at the start, so a button found visible after its creation was shown by the shell and
    // not by this default.
    bool visible = false, interactable = true, toolbarShowing = true;
    float height = 0.0f;
    KVTLayout lastLayout;
};

// Builds a template of one object that carries a RectTransform and a component of the given type
// name. That name must match one registered with the world's registry, and ".json" is appended to
// the path to form the template's own name.
std::shared_ptr<Engine::ObjectTemplate> FakeTemplate(const char* type, const char* path) {
    return Engine::ObjectTemplate::FromText(
        std::string(
            R"({"objects":[{"name":"Fake","components":[{"type":"RectTransform"},{"type":")") +
            type + R"("}]}]})",
        std::string(path) + ".json");
}

// A shell whose directory entries lead to the fakes above, together with the weekly event and map
// it talks to. The services installed by the constructor capture this, so a world must stay where
// it was built and must not be copied or moved.
struct SagaMapWorld {
    // The entries name their paths without an extension, and the constructor adds the templates
    // under the same paths plus ".json". A path changed here has to be changed there as well, or
    // the entry finds no template.
    ShellFixture fx{1080, 1920, true, false,
                    R"({"entries": {"weeklyEventNewEventPromptPath": "tests/WeeklyPrompt",
                        "eventsSagaMapPath": "tests/MapScreen",
                        "weeklyEventsBadgeScreenPath": "tests/BadgesScreen",
                        "weeklyEventPlayfieldButtonPath": "tests/PlayfieldButton"}})"};
    std::shared_ptr<Engine::ObjectTemplate> promptTemplate = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"Prompt","components":[{"type":"RectTransform"},{"type":"FakeWeeklyPrompt"}]}]})",
        "tests/WeeklyPrompt.json");
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> screenTemplates;
    FakeWeeklyEvents weekly;
    FakeSagaMap map;
    bool playFromPopup = true;
    std::string entry;
    std::vector<std::string> shownPopups;

    SagaMapWorld() {
        // The type names used in the templates have to be known to the registry before a screen is
        // built from them, so the registrations happen here, ahead of any test body.
        fx.world.Registry().Register<FakeWeeklyPrompt>("FakeWeeklyPrompt");
        fx.world.GetResources().Add<Engine::ObjectTemplate>("tests/WeeklyPrompt.json",
                                                            promptTemplate);
        auto& registry = fx.world.Registry();
        registry.Register<FakeMapScreen>("FakeMapScreen");
        registry.Register<FakeBadgesScreen>("FakeBadgesScreen");
        registry.Register<FakePlayfieldButton>("FakePlayfieldButton");
        for (const auto& [type, path] :
             {std::pair{"FakeMapScreen", "tests/MapScreen"},
              std::pair{"FakeBadgesScreen", "tests/BadgesScreen"},
              std::pair{"FakePlayfieldButton", "tests/PlayfieldButton"}}) {
            // The resources hold what others keep alive.
            screenTemplates.push_back(FakeTemplate(type, path));
            fx.world.GetResources().Add<Engine::ObjectTemplate>(std::string(path) + ".json",
                                                                screenTemplates.back());
        }
        // The weekly event hands out the test's own map. What the shell does to the map can then
        // be read straight from the map member.
        weekly.sagaMapWorldSpaceController = &map;
        auto& s = fx.shell->services();
        s.remoteBool = [this](std::string_view key, bool fallback) {
            // Only this one key is steered by the test. Other keys get the fallback their caller
            // passed, so the remaining remote settings keep their defaults.
            return key == "weekly_events_play_from_popup" ? playFromPopup : fallback;
        };
        s.setLastKnownEntryPoint = [this](std::string_view e) { entry = e; };
        s.firePopupShown = [this](std::string_view p, const auto&) { shownPopups.emplace_back(p); };
    }
    FakeWeeklyPrompt* TopPrompt() const {
        return dynamic_cast<FakeWeeklyPrompt*>(fx.shell->GetTopDisplayedView());
    }
    // Gives null both when the shell shows nothing and when it shows a screen of another type, so
    // callers assert on the result before using it.
    FakeMapScreen* OpenMap(bool unlockNextLevel) const {
        return dynamic_cast<FakeMapScreen*>(fx.shell->ShowWeeklyEventSagaMap(unlockNextLevel));
    }
};

// Inheriting the world gives each TEST_F a fresh one and lets its body use fx, weekly and map
// directly.
struct SagaMapFlow : ::testing::Test, SagaMapWorld {};

// Walks the places "play now" can lead. During an event deal it neither opens the map nor starts a
// deal. Otherwise, with play-from-popup on, a running event starts the next deal. With the setting
// off the map opens, and a delayed event opens the map even though the setting is on.
TEST(SagaMapPrompts, PlayNowOnTheNewEventPrompt) {
    struct Case {
        bool playingEventDeal, delayed, playFromPopup;
        bool opensMap, playsNext;
    };
    for (const Case c :
         {Case{true, false, true, false, false}, Case{false, false, true, false, true},
          Case{false, false, false, true, false}, Case{false, true, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.playingEventDeal << c.delayed << c.playFromPopup);
        // A new world per case, so that neither an open map nor a recorded deal carries over into
        // the next row.
        SagaMapWorld t;
        t.weekly.playingEventDeal = c.playingEventDeal;
        t.weekly.delayed = c.delayed;
        t.playFromPopup = c.playFromPopup;
        auto* prompt =
            dynamic_cast<FakeWeeklyPrompt*>(t.fx.shell->ShowWeeklyEventsNewEventPrompt());
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->config().title, "SPECIAL_EVENTS_POP_UP_ACTIVE_EVENT_TITLE");
        EXPECT_TRUE(prompt->config().showTimer);
        // Once shown the prompt ends the delay: a delayed event is pressed on its way in.
        if (!c.delayed) t.fx.Settle();
        // The prompt is expected to be destroyed by the end of the case. The handle then reads as
        // null, where the raw pointer would dangle.
        Engine::Handle<FakeWeeklyPrompt> handle = prompt;
        prompt->PressPlay();
        // Checked before any frame runs, so opening the map or starting the deal has to happen
        // within the press itself and not after the prompt has tweened out.
        EXPECT_EQ(t.fx.shell->sagaMapController.Get() != nullptr, c.opensMap);
        EXPECT_EQ(t.weekly.playedNext.size(), c.playsNext ? 1u : 0u);
        t.fx.Settle();
        // Dismissed, and gone with its dismissal.
        EXPECT_EQ(handle.Get(), nullptr);
    }
}

TEST_F(SagaMapFlow, TheNewEventPromptShownForcesTheDelayedStart) {
    weekly.delayed = true;
    fx.shell->ShowWeeklyEventsNewEventPrompt();
    // The delay ends when the prompt has been shown, not when it is asked for, so the tween in has
    // to finish before weekly.delayed is read.
    fx.Settle();
    EXPECT_EQ(shownPopups, std::vector<std::string>{"ObjectiveEventFirstPrompt"});
    EXPECT_FALSE(weekly.delayed);
}

TEST_F(SagaMapFlow, BlockerPromptUnlocksFromItsPlayButton) {
    auto* prompt = dynamic_cast<FakeWeeklyPrompt*>(fx.shell->ShowWeeklyEventSagaMapBlockerPopup(4));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->config().imagePath,
              "Message Box Images/Img_Popup_Icon_MessageBox_level-blocked");
    EXPECT_TRUE(prompt->config().showPlayButtonDecoration);
    EXPECT_EQ(shownPopups, std::vector<std::string>{"NoAvailableObjectiveLevel"});
    prompt->PressPlay();
    EXPECT_EQ(entry, "BlockerPromptUnlockLevelsButton");
    // The record holds one flag per deal started. This path passes true, while the map's own play
    // button passes false in the next test.
    EXPECT_EQ(weekly.playedNext, std::vector<bool>{true});
}

TEST_F(SagaMapFlow, OpeningWithoutAnUnlockMovesTheMapToTheCurrentLevel) {
    // More levels are unlocked than the event has deals: 5 against 3. The map and its marker are
    // expected at 3, so the unlocked level alone does not decide where they stand.
    weekly.highestUnlockedLevel = 5;
    weekly.dealsInCurrentEvent = 3;
    FakeMapScreen* screen = OpenMap(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(map.mapLevel, 3);
    EXPECT_EQ(map.markerLevel, 3);
    EXPECT_EQ(map.marker, "marker");
    EXPECT_TRUE(fx.shell->IsInputEnabled());
    // What the screen asks of the shell while it is up.
    ASSERT_TRUE(screen->host.hideInGameHeader && screen->host.logEvent);
    screen->host.hideInGameHeader();
    EXPECT_FALSE(fx.header().visible);
    screen->host.logEvent("ObjectiveEventMapShown");
    EXPECT_EQ(fx.game.events.back(), "ObjectiveEventMapShown");
    // Its play button: a blocked level keeps the rewarded-video entry point.
    EXPECT_EQ(screen->worldSpace, &map);
    // The block is put on level 5, the highest unlocked one, and not on level 3 where the marker
    // stands. The rewarded-video entry point below shows that the play button looks at the
    // unlocked level.
    map.blocked.insert(5);
    screen->handlers.play();
    EXPECT_EQ(entry, "PlayLevelXButtonHasRVIcon");
    EXPECT_EQ(fx.game.events.back(), "ClickedUnlockEventsButton");
    EXPECT_EQ(weekly.playedNext, std::vector<bool>{false});
}

// Follows a won level through its two waits. The badge flies first, and when it lands the weekly
// event receives a callback to run at the end of its transition. Input and the play button come
// back only with that callback, and no badges screen appears.
TEST_F(SagaMapFlow, AWonLevelHoldsInputUntilTheTransitionEnds) {
    weekly.highestUnlockedLevel = 4;
    weekly.dealsInCurrentEvent = 6;
    FakeMapScreen* screen = OpenMap(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(map.isUnlockNextLevelTransitionInProgress);
    EXPECT_FALSE(fx.shell->IsInputEnabled());
    EXPECT_FALSE(screen->IsPlayButtonEnabled());
    // Level 4 has just been unlocked, so the marker starts on the level that was won, 4 - 1 = 3,
    // and the transition still has to take it onward.
    EXPECT_EQ(map.markerLevel, 3);
    EXPECT_EQ(fx.game.events.back(), "ObjectiveEventProgress");
    // The step limit keeps an animation that does not end from hanging the test. If the limit were
    // reached, the assertion on pendingTransition would fail instead.
    for (int i = 0; i < 40 && screen->IsBadgeAnimationPlaying(); ++i) fx.Step();
    ASSERT_TRUE(weekly.pendingTransition);
    // The badge has landed but the transition is still pending. Giving input back at this point
    // would let the player act on a map that is still moving.
    EXPECT_FALSE(fx.shell->IsInputEnabled());
    // The test itself ends the transition here by running the callback the shell left with the
    // weekly event.
    weekly.pendingTransition();
    EXPECT_TRUE(fx.shell->IsInputEnabled());
    EXPECT_TRUE(screen->IsPlayButtonEnabled());
    EXPECT_EQ(fx.shell->weeklyEventsBadgesScreenController.Get(), nullptr);
}

TEST_F(SagaMapFlow, TheEventsLastDealEndsOnTheBadgesScreen) {
    // Level 7 lies one past the event's 6 deals, so there is no next level on the map to move to.
    // The shell goes on to the badges screen instead.
    weekly.highestUnlockedLevel = 7;
    weekly.dealsInCurrentEvent = 6;
    weekly.eventCompleted = true;
    FakeMapScreen* screen = OpenMap(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(fx.game.events.back(), "ObjectiveEventComplete");
    for (int i = 0; i < 40 && screen->IsBadgeAnimationPlaying(); ++i) fx.Step();
    // No transition was asked for, so no later callback could give input back. It has to be
    // enabled again already by the time the badge has landed.
    EXPECT_FALSE(weekly.pendingTransition);
    EXPECT_TRUE(fx.shell->IsInputEnabled());
    auto* badges =
        dynamic_cast<FakeBadgesScreen*>(fx.shell->weeklyEventsBadgesScreenController.Get());
    ASSERT_NE(badges, nullptr);
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(badges));
    // A layout not shown is put at once where its presentation ends.
    ASSERT_TRUE(badges->placeAtShownEnd);
    Engine::Object& panel = fx.world.CreateObject("OtherLayoutPanel", badges->GetObject());
    panel.Add<Engine::UI::RectTransform>();
    KVTPresentationParameter toTop(0.5f, KVTTweenerBase::TweenEasing::Linear, KVTAnchor::Center,
                                   KVTAnchor::Top);
    badges->placeAtShownEnd(panel, toTop);
    // No frame runs between the call and this check, so the panel must already stand at its end
    // position although the parameter describes a tween.
    EXPECT_FLOAT_EQ(
        panel.GetTransform().LocalPosition().y,
        fx.shell->GetCanvasPosition(KVTAnchor::Top, fx.shell->CalculateViewSize(&panel) / 1.5f).y);
    // Closed and asked again: the same screen.
    badges->onClose();
    fx.Settle();
    // Closing takes the screen off display without destroying it. The same pointer can therefore
    // be compared with the result of the next request, unlike the map screen, which is made anew
    // at each opening.
    EXPECT_FALSE(fx.shell->IsViewDisplayed(badges));
    EXPECT_EQ(fx.shell->ShowWeeklyEventsBadgeScreen(), badges);
}

TEST_F(SagaMapFlow, DismissWaitsTwoFramesAndEachOpeningMakesANewScreen) {
    FakeMapScreen* first = OpenMap(false);
    fx.Settle();
    FakeMapScreen* second = OpenMap(false);
    ASSERT_NE(second, nullptr);
    // The first pointer is only compared and not dereferenced, since its screen may already have
    // been destroyed by the second opening.
    EXPECT_NE(first, second);
    EXPECT_EQ(fx.shell->sagaMapController.Get(), second);
    fx.Settle();
    fx.shell->DismissSagaMap();
    // The request only schedules the dismissal: right after the call the map is not yet on its way
    // out.
    EXPECT_FALSE(fx.shell->IsDismissing(second));
    fx.Step();
    fx.Step();
    // Either state will do. After the second step the dismissal may be running or already over,
    // and the test is about the wait, not the length of the animation.
    EXPECT_TRUE(fx.shell->IsDismissing(second) || !fx.shell->IsViewDisplayed(second));
}

TEST(SagaMapPlayfieldButton, OnlyWithTheEventsAndItsTapOpensTheMap) {
    {
        // The plain fixture has no weekly event, so asking for the button creates none. The block
        // ends this fixture before SagaMapWorld builds its own shell.
        ShellFixture fx;
        fx.shell->CreateWeeklyEventsPlayfieldButton();
        EXPECT_EQ(fx.shell->weeklyEventsPlayfieldButton.Get(), nullptr);
    }
    SagaMapWorld t;
    t.fx.shell->CreateWeeklyEventsPlayfieldButton();
    auto* button =
        dynamic_cast<FakePlayfieldButton*>(t.fx.shell->weeklyEventsPlayfieldButton.Get());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsButtonVisible());
    EXPECT_EQ(button->GetObject().SiblingIndex(), 1u);
    ASSERT_TRUE(button->onPressed);
    button->onPressed();
    EXPECT_NE(t.fx.shell->sagaMapController.Get(), nullptr);
    // What the shell gives it: its analytics, no card touched without a
    // table, the right hand by default.
    ASSERT_TRUE(button->host.logEvent && button->host.cardOnTheWay && button->host.isRightHandMode);
    button->host.logEvent("ObjectiveEventButtonInGameClick");
    EXPECT_EQ(t.fx.game.events.back(), "ObjectiveEventButtonInGameClick");
    // There is no table in this world, so the callback must cope with that and answer false.
    EXPECT_FALSE(button->host.cardOnTheWay());
    EXPECT_TRUE(button->host.isRightHandMode());
}

// Standing on the toolbar in portrait, the shown button adds its height to
// the bottom bar; a turn to landscape takes it off and the open map follows
// the turn.
TEST(SagaMapPlayfieldButton, ItsHeightJoinsTheBottomBarInPortraitAndTheMapFollowsTurns) {
    using L = KVTLayout;
    SagaMapWorld t;
    RummyUIManager& shell = *t.fx.shell;
    shell.CreateWeeklyEventsPlayfieldButton();
    auto* button = dynamic_cast<FakePlayfieldButton*>(shell.weeklyEventsPlayfieldButton.Get());
    ASSERT_NE(button, nullptr);
    const float toolbar = t.fx.toolbar().GetHeight();
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), toolbar) << "no height yet";
    button->height = 90.0f;
    // The height was changed on the button without telling the shell. The new sum shows that
    // GetBottomBarHeight asks the button at each call and does not keep an earlier value.
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), toolbar + 90.0f);
    button->SetButtonVisible(false);
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), toolbar) << "a hidden button takes no room";
    button->SetButtonVisible(true);
    {
        // With the events hub's button showing too, only the hub's counts.
        KVT::Testing::RecordingEventsHubManager hub;
        hub.heightAboveToolbar = 120.0f;
        // The hub's height replaces the weekly button's and is not added to it: the bar grows by
        // 120, not by 120 + 90 = 210.
        EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), toolbar + 120.0f);
        hub.heightAboveToolbar = 0.0f;
        EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), toolbar + 90.0f) << "the hub's is hidden";
        // After a game only the hub's button is brought back while it has one.
        button->SetButtonVisible(false);
        shell.ShowDealBasedUI();
        EXPECT_FALSE(button->IsButtonVisible());
        EXPECT_EQ(hub.buttonCalls, std::vector<std::string>{"show"});
        // The hub manager is still there but no longer has a button. The choice in ShowDealBasedUI
        // therefore depends on the hub's button, not on the hub's presence.
        hub.hasPlayfieldButton = false;
        shell.ShowDealBasedUI();
        EXPECT_TRUE(button->IsButtonVisible()) << "no hub button: the weekly one";
    }

    FakeMapScreen* map = t.OpenMap(false);
    ASSERT_NE(map, nullptr);
    t.fx.Settle();
    t.fx.world.GetScreen().SetSize(1920, 1080);
    // The shell picks up the new size during a frame, so the layout is read only after a step.
    t.fx.Step();
    EXPECT_EQ(shell.currentLayout().orientation, L::LayoutOrientations::Landscape);
    // The toolbar's height is asked for again and not reused from the start of the test, since it
    // may differ between the two layouts.
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), t.fx.toolbar().GetHeight());
    EXPECT_EQ(map->lastLayout.orientation, L::LayoutOrientations::Landscape);
    t.fx.world.GetScreen().SetSize(1080, 1920);
    t.fx.Step();
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), t.fx.toolbar().GetHeight() + 90.0f);
}

// The button freezes with the HUD and hears the toolbar's toggles; the goals
// screen's deal closes the map through DismissAllSagaMaps.
TEST(SagaMapPlayfieldButton, FollowsTheHUDFreezeAndTheToolbarAndTheMapsCloseTogether) {
    SagaMapWorld t;
    RummyUIManager& shell = *t.fx.shell;
    shell.CreateWeeklyEventsPlayfieldButton();
    auto* button = dynamic_cast<FakePlayfieldButton*>(shell.weeklyEventsPlayfieldButton.Get());
    ASSERT_NE(button, nullptr);
    shell.SetHUDButtonInteraction(false);
    EXPECT_FALSE(button->interactable);
    shell.SetHUDButtonInteraction(true);
    EXPECT_TRUE(button->interactable);
    shell.ToggleToolbar(nullptr);
    // Compared with the toolbar's own state, so the check holds whichever way the toggle went.
    EXPECT_EQ(button->toolbarShowing, t.fx.toolbar().IsToolbarShowing());

    FakeMapScreen* map = t.OpenMap(false);
    ASSERT_NE(map, nullptr);
    t.fx.Settle();
    KVT::Testing::RecordingTravelEventsManager travel;
    KVT::Testing::RecordingHolidayEventsManager holiday;
    KVT::Testing::RecordingTravelSouvenirEventsManager souvenir;
    shell.DismissAllSagaMaps();
    // The map's dismissal is delayed by two frames, here as with DismissSagaMap, so both steps are
    // needed before it shows.
    t.fx.Step();
    t.fx.Step();
    EXPECT_TRUE(shell.IsDismissing(map) || !shell.IsViewDisplayed(map));
    // Placed travel, souvenir and holiday kinds close their maps with the
    // others.
    EXPECT_EQ(travel.sagaMapDismissals, 1);
    EXPECT_EQ(souvenir.sagaMapDismissals, 1);
    EXPECT_EQ(holiday.sagaMapDismissals, 1);
}

// A turn of the screen reaches the event kinds' own map screens and brain
// training, each only while its feature is on.
TEST(SagaMapPlayfieldButton, ATurnOfTheScreenReachesTheKindsMapsAndBrainTraining) {
    SagaMapWorld t;
    RummyUIManager& shell = *t.fx.shell;
    t.fx.Settle();
    KVT::Testing::RecordingHolidayEventsManager holiday;
    KVT::Testing::RecordingTravelEventsManager travel;
    KVT::Testing::RecordingTravelSouvenirEventsManager souvenir;
    KVT::Testing::RecordingBrainTrainingEventsManager brain;
    // The travel manager exists with its feature switched off, which separates the two conditions:
    // being present is not enough to be told of the turn.
    travel.featureEnabled = false;
    t.fx.world.GetScreen().SetSize(1920, 1080);
    // Called directly instead of waiting for a frame to notice the new size, so the counts below
    // come from a single resize.
    shell.HandleScreenResize();
    EXPECT_EQ(holiday.sagaMapResizes, 1);
    EXPECT_EQ(travel.sagaMapResizes, 0) << "the travel feature is off";
    EXPECT_EQ(souvenir.sagaMapResizes, 1);
    EXPECT_EQ(brain.screenSizeChanges, 1);
}

// A deep link waits while the souvenir airplane flies between map and deal,
// unless a game in progress drops it first.
TEST(SagaMapPlayfieldButton, DeepLinksWaitWhileTheSouvenirAirplaneFlies) {
    SagaMapWorld t;
    RummyUIManager& shell = *t.fx.shell;
    t.fx.Settle();
    // The baseline: nothing else in this world holds links back, so the later Wait can be put down
    // to the airplane alone.
    ASSERT_EQ(shell.CanDeepLinkToView(), KVTUIManager::LinkStatus::Handle);
    KVT::Testing::RecordingTravelSouvenirEventsManager souvenir;
    EXPECT_EQ(shell.CanDeepLinkToView(), KVTUIManager::LinkStatus::Handle);
    souvenir.transitionPlaying = true;
    EXPECT_EQ(shell.CanDeepLinkToView(), KVTUIManager::LinkStatus::Wait);
    // A game being dealt drops the link, the flight or not.
    bool dealing = true;
    auto before = shell.services().isDealing;
    shell.services().isDealing = [&dealing] { return dealing; };
    // Both conditions hold here, the flight and the deal. Cancel coming out instead of Wait shows
    // that the deal is looked at first.
    EXPECT_EQ(shell.CanDeepLinkToView(), KVTUIManager::LinkStatus::Cancel);
    souvenir.transitionPlaying = false;
    EXPECT_EQ(shell.CanDeepLinkToView(), KVTUIManager::LinkStatus::Cancel);
    // The replacement refers to the local variable dealing, which is destroyed before the shell
    // is. Putting the earlier service back keeps the shell from calling into a dead variable
    // during teardown.
    shell.services().isDealing = std::move(before);
}

}  // namespace
