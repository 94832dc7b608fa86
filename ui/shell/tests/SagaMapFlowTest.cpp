// The weekly event's prompts and saga map: where "play now" leads, the
// locked-level prompt, the map after a won level (input held until the
// level transition ends, or the badges screen after the event's last deal)
// and the map's delayed dismissal. (Texts read as their keys.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "ui/shell/tests/FakeFeatureManagers.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using Slot = KVTFlowScreenController::ButtonSlot;

// The prompt as the shell configures and shows it: it tweens in (the
// default presentation) and, like the real one, leaves its own object alone
// when dismissed; a press runs the configured action as its button would.
class FakeWeeklyPrompt : public FakeScreen<KVTIWeeklyEventsPromptController> {
public:
    static void DescribeFields(Engine::FieldTable<FakeWeeklyPrompt>&) {}
    const KVTPresentationParams* GetPresentationParams() override { return &params; }
    void Configure(Config c) override { config_ = std::move(c); }
    const Config& config() const override { return config_; }
    void ViewWasShown() override {
        if (auto shown = config_.viewWasShown) shown();
    }
    KVTBackgroundDimmer* dimmer() override { return nullptr; }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}
    void PressPlay() const {
        if (auto play = config_.onPlay) play();
    }

private:
    Config config_;
    KVTPresentationParams params;
};

struct SagaMapWorld {
    ShellFixture fx{1080, 1920, true, false,
                    R"({"entries": {"weeklyEventNewEventPromptPath": "tests/WeeklyPrompt"}})"};
    std::shared_ptr<Engine::ObjectTemplate> promptTemplate = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"Prompt","components":[{"type":"RectTransform"},{"type":"FakeWeeklyPrompt"}]}]})",
        "tests/WeeklyPrompt.json");
    FakeWeeklyEvents weekly;
    FakeSagaMap map;
    bool playFromPopup = true;
    std::string entry;
    std::vector<std::string> shownPopups;

    SagaMapWorld() {
        fx.world.Registry().Register<FakeWeeklyPrompt>("FakeWeeklyPrompt");
        fx.world.GetResources().Add<Engine::ObjectTemplate>("tests/WeeklyPrompt.json",
                                                            promptTemplate);
        weekly.sagaMapWorldSpaceController = &map;
        auto& s = fx.shell->services();
        s.remoteBool = [this](std::string_view key, bool fallback) {
            return key == "weekly_events_play_from_popup" ? playFromPopup : fallback;
        };
        s.setLastKnownEntryPoint = [this](std::string_view e) { entry = e; };
        s.firePopupShown = [this](std::string_view p, const auto&) { shownPopups.emplace_back(p); };
    }
    FakeWeeklyPrompt* TopPrompt() const {
        return dynamic_cast<FakeWeeklyPrompt*>(fx.shell->GetTopDisplayedView());
    }
};

struct SagaMapFlow : ::testing::Test, SagaMapWorld {};

TEST(SagaMapPrompts, PlayNowOnTheNewEventPrompt) {
    struct Case {
        bool playingEventDeal, delayed, playFromPopup;
        bool opensMap, playsNext;
    };
    for (const Case c :
         {Case{true, false, true, false, false}, Case{false, false, true, false, true},
          Case{false, false, false, true, false}, Case{false, true, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.playingEventDeal << c.delayed << c.playFromPopup);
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
        Engine::Handle<FakeWeeklyPrompt> handle = prompt;
        prompt->PressPlay();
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
    EXPECT_EQ(weekly.playedNext, std::vector<bool>{true});
}

TEST_F(SagaMapFlow, OpeningWithoutAnUnlockMovesTheMapToTheCurrentLevel) {
    weekly.highestUnlockedLevel = 5;
    weekly.dealsInCurrentEvent = 3;
    KVTSagaMapScreenController* screen = fx.shell->ShowWeeklyEventSagaMap(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(map.mapLevel, 3);
    EXPECT_EQ(map.markerLevel, 3);
    EXPECT_EQ(map.marker, "marker");
    EXPECT_TRUE(fx.shell->IsInputEnabled());
    // Its play button: a blocked level keeps the rewarded-video entry point.
    map.blocked.insert(5);
    screen->Press(Slot::Primary);
    EXPECT_EQ(entry, "PlayLevelXButtonHasRVIcon");
    EXPECT_EQ(fx.game.events.back(), "ClickedUnlockEventsButton");
    EXPECT_EQ(weekly.playedNext, std::vector<bool>{false});
}

TEST_F(SagaMapFlow, AWonLevelHoldsInputUntilTheTransitionEnds) {
    weekly.highestUnlockedLevel = 4;
    weekly.dealsInCurrentEvent = 6;
    KVTSagaMapScreenController* screen = fx.shell->ShowWeeklyEventSagaMap(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(map.isUnlockNextLevelTransitionInProgress);
    EXPECT_FALSE(fx.shell->IsInputEnabled());
    EXPECT_FALSE(screen->IsPlayButtonEnabled());
    EXPECT_EQ(map.markerLevel, 3);
    EXPECT_EQ(fx.game.events.back(), "ObjectiveEventProgress");
    for (int i = 0; i < 40 && screen->IsBadgeAnimationPlaying(); ++i) fx.Step();
    ASSERT_TRUE(weekly.pendingTransition);
    EXPECT_FALSE(fx.shell->IsInputEnabled());
    weekly.pendingTransition();
    EXPECT_TRUE(fx.shell->IsInputEnabled());
    EXPECT_TRUE(screen->IsPlayButtonEnabled());
    EXPECT_EQ(fx.shell->weeklyEventsBadgesScreenController.Get(), nullptr);
}

TEST_F(SagaMapFlow, TheEventsLastDealEndsOnTheBadgesScreen) {
    weekly.highestUnlockedLevel = 7;
    weekly.dealsInCurrentEvent = 6;
    weekly.eventCompleted = true;
    KVTSagaMapScreenController* screen = fx.shell->ShowWeeklyEventSagaMap(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(fx.game.events.back(), "ObjectiveEventComplete");
    for (int i = 0; i < 40 && screen->IsBadgeAnimationPlaying(); ++i) fx.Step();
    EXPECT_FALSE(weekly.pendingTransition);
    EXPECT_TRUE(fx.shell->IsInputEnabled());
    KVTWeeklyEventsBadgesScreenController* badges =
        fx.shell->weeklyEventsBadgesScreenController.Get();
    ASSERT_NE(badges, nullptr);
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(badges));
    // Closed and asked again: the same screen.
    badges->Press(Slot::Close);
    fx.Settle();
    EXPECT_EQ(fx.shell->ShowWeeklyEventsBadgeScreen(), badges);
}

TEST_F(SagaMapFlow, DismissWaitsTwoFramesAndEachOpeningMakesANewScreen) {
    KVTSagaMapScreenController* first = fx.shell->ShowWeeklyEventSagaMap(false);
    fx.Settle();
    KVTSagaMapScreenController* second = fx.shell->ShowWeeklyEventSagaMap(false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(fx.shell->sagaMapController.Get(), second);
    fx.Settle();
    fx.shell->DismissSagaMap();
    EXPECT_FALSE(fx.shell->IsDismissing(second));
    fx.Step();
    fx.Step();
    EXPECT_TRUE(fx.shell->IsDismissing(second) || !fx.shell->IsViewDisplayed(second));
}

TEST(SagaMapPlayfieldButton, OnlyWithTheEventsAndItsTapOpensTheMap) {
    {
        ShellFixture fx;
        fx.shell->CreateWeeklyEventsPlayfieldButton();
        EXPECT_EQ(fx.shell->weeklyEventsPlayfieldButton.Get(), nullptr);
    }
    SagaMapWorld t;
    t.fx.shell->CreateWeeklyEventsPlayfieldButton();
    KVTWeeklyEventsPlayfieldButtonController* button =
        t.fx.shell->weeklyEventsPlayfieldButton.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(button->GetObject().SiblingIndex(), 1u);
    button->button->onClick.Invoke();
    EXPECT_NE(t.fx.shell->sagaMapController.Get(), nullptr);
}

// Standing on the toolbar in portrait, the shown button adds its height
// reference's height to the bottom bar; a turn to landscape takes it off and
// the open map follows the turn.
TEST(SagaMapPlayfieldButton, ItsHeightJoinsTheBottomBarInPortraitAndTheMapFollowsTurns) {
    using L = KVTLayout;
    SagaMapWorld t;
    RummyUIManager& shell = *t.fx.shell;
    shell.CreateWeeklyEventsPlayfieldButton();
    KVTWeeklyEventsPlayfieldButtonController* button = shell.weeklyEventsPlayfieldButton.Get();
    ASSERT_NE(button, nullptr);
    const float toolbar = t.fx.toolbar().GetHeight();
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), toolbar) << "no height reference";
    auto* reference = button->GetObject().Find<Engine::UI::RectTransform>();
    button->heightReference = reference;
    reference->GetObject().GetTransform().SetLocalScale({1.0f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), toolbar + 90.0f) << "180 high at half scale";
    button->SetVisible(false);
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), toolbar) << "a hidden button takes no room";
    button->SetVisible(true);

    KVTSagaMapScreenController* map = shell.ShowWeeklyEventSagaMap(false);
    ASSERT_NE(map, nullptr);
    t.fx.Settle();
    t.fx.world.GetScreen().SetSize(1920, 1080);
    t.fx.Step();
    EXPECT_EQ(shell.currentLayout().orientation, L::LayoutOrientations::Landscape);
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), t.fx.toolbar().GetHeight());
    ASSERT_NE(map->currentlyDisplayedElement, nullptr);
    EXPECT_TRUE(L::IsMatch(map->currentlyDisplayedElement->layoutType().orientation,
                           L::LayoutOrientations::Landscape));
    t.fx.world.GetScreen().SetSize(1080, 1920);
    t.fx.Step();
    EXPECT_FLOAT_EQ(shell.GetBottomBarHeight(), t.fx.toolbar().GetHeight() + 90.0f);
}

// The button freezes with the HUD, leaves with a hidden toolbar in portrait
// (it stands on it) and stays in landscape; the goals screen's deal closes
// the map through DismissAllSagaMaps.
TEST(SagaMapPlayfieldButton, FollowsTheHUDFreezeAndTheToolbarAndTheMapsCloseTogether) {
    SagaMapWorld t;
    RummyUIManager& shell = *t.fx.shell;
    shell.CreateWeeklyEventsPlayfieldButton();
    KVTWeeklyEventsPlayfieldButtonController* button = shell.weeklyEventsPlayfieldButton.Get();
    ASSERT_NE(button, nullptr);
    shell.SetHUDButtonInteraction(false);
    EXPECT_FALSE(button->button->Interactable());
    shell.SetHUDButtonInteraction(true);
    EXPECT_TRUE(button->button->Interactable());

    if (&button->button->GetObject() != &button->GetObject()) {
        button->OnToolbarToggled(false);
        EXPECT_FALSE(button->button->GetObject().IsActiveSelf()) << "portrait: goes with the bar";
        EXPECT_TRUE(button->IsVisible());
        t.fx.world.GetScreen().SetSize(1920, 1080);
        t.fx.Step();
        EXPECT_TRUE(button->button->GetObject().IsActiveSelf()) << "landscape: stays";
        t.fx.world.GetScreen().SetSize(1080, 1920);
        t.fx.Step();
        button->OnToolbarToggled(true);
        EXPECT_TRUE(button->button->GetObject().IsActiveSelf());
    }

    KVTSagaMapScreenController* map = shell.ShowWeeklyEventSagaMap(false);
    ASSERT_NE(map, nullptr);
    t.fx.Settle();
    shell.DismissAllSagaMaps();
    t.fx.Step();
    t.fx.Step();
    EXPECT_TRUE(shell.IsDismissing(map) || !shell.IsViewDisplayed(map));
}

}  // namespace
