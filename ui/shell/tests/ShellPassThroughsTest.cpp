// What the UI manager hands on: the cross-promotion image sizes in screen
// pixels, the tray's repositioning when the bottom bar changes, and the goals
// tutorial's sample goal text.
#include <gtest/gtest.h>

#include <vector>

#include "competition/timedevents/KVTTimedEventLibraryManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "meta/goals/screens/KVTIGoalsTutorialPopup.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/controls/popups/KVTPaginatedPopupController.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

// Both a real paginated popup and the tutorial interface, so the shell can put it on screen as a
// view and still reach SetGoalDescText. The text it is given stays in description for the test to
// read.
class FakeGoalsTutorial : public KVTPaginatedPopupController, public KVTIGoalsTutorialPopup {
public:
    // The fake has no fields of its own. The layoutPrefabs in the test's JSON are read through the
    // base's description, so without this forwarding the popup would get no layouts.
    static void DescribeFields(Engine::FieldTable<FakeGoalsTutorial>& t) {
        auto base = t.As<KVTPaginatedPopupController>();
        KVTPaginatedPopupController::DescribeFields(base);
    }
    void SetGoalDescText(const std::string& text) override { description = text; }
    std::string description;
};

TEST(ShellPassThroughs, CrossPromotionSizesAreInScreenPixels) {
    ShellFixture fx(1080, 1920);
    const Engine::Vector2 canvas = fx.shell->GetCanvasSize();
    // The tray size below is a fraction of the canvas, so a zero canvas would leave nothing to
    // convert.
    ASSERT_GT(canvas.x, 0.0f);
    // Fractions of the canvas make the expected pixels independent of the canvas scale: half the
    // width of a 1080 screen is 540, a quarter of the height of a 1920 one is 480.
    fx.toolbar().trayImageSize = {canvas.x / 2, canvas.y / 4};
    EXPECT_EQ(fx.shell->GetCrossPromoTrayImagePixelSize(), Engine::Vector2(540, 480));
    const Engine::Vector2 image = fx.shell->GetCrossPromoGetXImagePixelSize();
    EXPECT_GT(image.x, 0.0f) << "the shipped message box has a main image";
    EXPECT_GT(image.y, 0.0f);
    EXPECT_EQ(fx.world.FindComponent<KVTMessageBoxController>(true), nullptr)
        << "the measured copy is gone";
    // Without a results template, or with one that has no results screen, the
    // results image has no size and the measuring copy leaves nothing behind.
    EXPECT_EQ(fx.shell->GetCrossPromoResultsImagePixelSize(), Engine::Vector2(0, 0));
    // The second case of the two: a template that does load, but as a plain message box.
    fx.shell->resultsUIPrefab = KVT::UI::MESSAGE_BOX_TEMPLATE;
    EXPECT_EQ(fx.shell->GetCrossPromoResultsImagePixelSize(), Engine::Vector2(0, 0));
    EXPECT_EQ(fx.world.FindComponent<KVTMessageBoxController>(true), nullptr);
    // Counted from here because setting up the fixture may already have moved the tray; the bar
    // change must add exactly one.
    const int before = fx.toolbar().trayRepositions;
    fx.shell->OnBottomBarHeightChanged();
    EXPECT_EQ(fx.toolbar().trayRepositions, before + 1);
}

TEST(ShellPassThroughs, TheGoalsTutorialShowsTheSampleGoalText) {
    // The entry points the shell at the template added further down. It has no .json ending while
    // the resource is added with one, and the two must otherwise stay the same.
    ShellFixture fx(1080, 1920, true, false,
                    R"({"entries": {"goalsTutorialPopupPath": "tests/GoalsTutorial"}})");
    // The name must equal the component type in the JSON below, or the template cannot be turned
    // into this fake.
    fx.world.Registry().Register<FakeGoalsTutorial>("FakeGoalsTutorial");
    auto tutorial = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"Goals","components":[{"type":"RectTransform"},{"type":"FakeGoalsTutorial","layoutPrefabs":["ui/paginated/KVTPaginatedPopupPortrait","ui/paginated/KVTPaginatedPopupLandscape"]}]}]})",
        "tests/GoalsTutorial.json");
    fx.world.GetResources().Add<Engine::ObjectTemplate>("tests/GoalsTutorial.json", tutorial);
    fx.shell->ShowGoalsTutorialPopup(nullptr);
    // The cast gives null both when nothing is displayed and when some other view is on top, so
    // the assert below covers both failures.
    auto* shown = dynamic_cast<FakeGoalsTutorial*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->description, "GOAL_WIN_GAME");  // the Rummy sample goal
}

}  // namespace

#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "ui/shell/widgets/interfaces/KVTITimedEventToolbar.h"

namespace {

using namespace ShellTest;

// A library that answers no or does nothing except for its two switches, wantsBar and
// takesWindowIn. The tests construct it without handing it to the shell: its lifetime alone
// decides whether the shell has a library to ask.
struct FakeLibrary : KVT::Common::KVTITimedEventLibraryManager {
    bool ShowAfterGamePrompts() override { return false; }
    bool ShowStartupPrompts() override { return false; }
    bool HasActiveEvent() const override { return false; }
    bool WillOverrideUpcomingResultsScreenWindowInAudio() const override { return takesWindowIn; }
    bool ShowPromptForDeal() override { return false; }
    void UpdateActiveEventStatusIfNeeded() override {}
    void OnGameWon() override {}
    void HandleToolbarButtonClicked() override {}
    std::string GetToolbarMessageText() override { return {}; }
    bool ShouldShowToolbar() const override { return wantsBar; }
    void ConfigureResultsScreen(const KVT::Common::KVTGameWonResult*,
                                KVT::Common::KVTResultsView&) override {}
    void PopulatePlayerData(KVT::Common::KVTPlayerData&) const override {}
    bool wantsBar = true;
    bool takesWindowIn = false;
};

// A bar that records what the shell tells it (inits, travel, toggles, interactable) and answers
// with fixed sizes. Its height of 40 and offset of 30 differ, so a sum that takes the wrong one
// shows up in the checks.
class FakeTimedBar : public Engine::Component, public KVTITimedEventToolbar {
public:
    // Nothing to read from a template: the JSON gives this component its type and no fields.
    static void DescribeFields(Engine::FieldTable<FakeTimedBar>&) {}
    void Init(const KVTLayout&, const KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVTLayout&) override {}
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void InitElements() override { ++inits; }
    Engine::Object& gameObject() override { return GetObject(); }
    float GetToolbarOffset() const override { return 30.0f; }
    void SetToggleTravelDistance(float d) override { travel = d; }
    // The slide ends within the call, so whatever the shell does afterwards runs without stepping
    // frames. The check matters because calling an empty std::function throws.
    void TogglePlayfieldToolbar(bool showing, std::function<void()> done) override {
        toggles.push_back(showing);
        if (done) done();
    }
    float GetHeight() const override { return 40.0f; }
    void SetButtonsInteraction(bool allow) override { interactable = allow; }
    bool BlocksScreenPoint(Engine::Vector2, const Engine::Camera*) const override { return blocks; }
    bool interactable = true;
    bool blocks = false;
    int inits = 0;
    // Starts at a value no toolbar height gives, so a travel distance that was not set cannot pass
    // for a real one.
    float travel = -1;
    std::vector<bool> toggles;
};

// A portrait phone shell in which "tests/TimedBar" can be loaded. It does not build the bar: each
// test does that, directly or through the library, after choosing its toolbar height and library.
struct TimedBarFixture : ShellFixture {
    // Member initializers run before the constructor's body, so the text is parsed before
    // FakeTimedBar is registered. The type name has to be known when the bar is made, not here.
    std::shared_ptr<Engine::ObjectTemplate> barTemplate = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"TimedBar","components":[{"type":"RectTransform"},{"type":"FakeTimedBar"}]}]})",
        "tests/TimedBar.json");
    TimedBarFixture() : ShellFixture(1080, 1920) {
        world.Registry().Register<FakeTimedBar>("FakeTimedBar");
        world.GetResources().Add<Engine::ObjectTemplate>("tests/TimedBar.json", barTemplate);
    }
    // Null while the shell has no bar, so tests assert on it before using the pointer.
    FakeTimedBar* Bar() { return dynamic_cast<FakeTimedBar*>(shell->timedEventToolbar); }
};

TEST(ResultsScreenWindowIn, TheTimedEventLibraryDecidesAndNoLibraryMeansNo) {
    ShellFixture fx(1080, 1920);
    // Asked before any library exists, which is the "no library" half of the test.
    EXPECT_FALSE(fx.shell->WillOverrideUpcomingResultsScreenWindowInAudio());
    for (const bool takes : {true, false}) {
        // Made afresh inside the loop, so each library is gone before the next one is constructed.
        FakeLibrary library;
        library.takesWindowIn = takes;
        EXPECT_EQ(fx.shell->WillOverrideUpcomingResultsScreenWindowInAudio(), takes);
    }
}

TEST(TimedEventToolbar, NothingWithoutTheLibrary) {
    TimedBarFixture fx;
    // The fixture has already added the template and its component, so a null bar here comes from
    // the absent library and not from a failed load.
    fx.shell->SetupTimedEventToolbar("tests/TimedBar");
    EXPECT_EQ(fx.shell->timedEventToolbar, nullptr);
}

TEST(TimedEventToolbar, BuiltOncePlacedAboveTheToolbarAndShownAsTheEventWants) {
    // Declared before the fixture so that it is destroyed after it; the shell has a library to ask
    // for as long as it lives.
    FakeLibrary library;
    TimedBarFixture fx;
    // Set before the bar is built, because both the travel distance and the bar's position are
    // worked out from it during set-up.
    fx.toolbar().height = 180;
    fx.shell->SetupTimedEventToolbar("tests/TimedBar");
    FakeTimedBar* bar = fx.Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->inits, 1);
    EXPECT_FLOAT_EQ(bar->travel, 180.0f) << "portrait: the whole toolbar height";
    // The toolbar's height plus the bar's own offset: 180 + 30 = 210. The bar's height of 40 plays
    // no part in where its lower edge sits.
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(bar->GetObject())->OffsetMin().y, 210.0f);
    EXPECT_TRUE(bar->GetObject().IsActiveSelf());
    fx.shell->SetupTimedEventToolbar("tests/TimedBar");
    EXPECT_EQ(fx.Bar(), bar) << "a second set-up keeps the bar";
    EXPECT_EQ(bar->inits, 1);

    // Passing true hides the bar although wantsBar is still true; passing false, as below, leaves
    // the choice to the library.
    fx.shell->UpdateTimedEventToolbar(true);
    EXPECT_FALSE(bar->GetObject().IsActiveSelf()) << "hidden with the HUD whatever the event wants";
    library.wantsBar = false;
    fx.shell->UpdateTimedEventToolbar(false);
    EXPECT_FALSE(bar->GetObject().IsActiveSelf());
    library.wantsBar = true;
    fx.shell->UpdateTimedEventToolbar(false);
    EXPECT_TRUE(bar->GetObject().IsActiveSelf());

    // Taken just before the toggle, so slides recorded during set-up do not count.
    const std::size_t toggles = bar->toggles.size();
    fx.shell->ToggleToolbar(nullptr);
    EXPECT_EQ(bar->toggles.size(), toggles + 1) << "slides with the toolbar";
}

// A timed-event kind with one event that runs while it is playable and
// shows its bar from "tests/TimedBar".
struct BarEvent : KVT::TimedEvents::KVTTimedEventData<KVT::TimedEvents::KVTTimedEventDefinition> {
    void HandleAdParamsReady() override {}
};
// The playable switch drives both directions: while it is on, an idle kind starts its event; once
// it is off, a running event is ended. A test changes the switch and then asks the library for a
// status update.
struct BarEventKind : KVT::TimedEvents::KVTTimedEventManagerBase<BarEvent> {
    BarEventKind() { eventList.push_back(std::make_shared<BarEvent>()); }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
    // Starts the event only when none is running, so repeated updates do not restart it. The
    // result is the running event, new or old, or null when there is none and playable is off.
    KVT::TimedEvents::KVTITimedEventData* AttemptToActivateEvent() override {
        if (!activeEvent && playable) ActivateEvent(eventList[0]);
        return activeEvent.get();
    }
    // True is returned only when an event was really ended; an idle kind and one still playable
    // both answer false and are left as they were.
    bool AttemptToDeactivateEvent() override {
        if (!activeEvent || playable) return false;
        DeactivateActiveEvent();
        return true;
    }
    std::optional<std::string> GetToolbarMessageText() override { return std::string(); }
    // The same path the fixture adds its template under; this is how the library learns which bar
    // to have built.
    std::optional<std::string> GetToolbarAsset() const override {
        return std::string("tests/TimedBar");
    }
    bool playable = true;
};

TEST(TimedEventToolbar, TheLibrarysStatusUpdateBuildsTheBarAndShowsItWhileTheEventRuns) {
    TimedBarFixture fx;
    auto& root = fx.world.CreateObject("TimedEvents");
    auto& kind = root.Add<BarEventKind>();
    KVT::TimedEvents::KVTTimedEventLibraryManager library;
    // The only link this test makes between the library and the object carrying the kind, so it is
    // set before the load and the first status update.
    library.sceneObject = Engine::Handle<Engine::Object>(&root);
    KVT::Common::KVTDictionaryStorage store;
    library.LoadMyData(store);
    // The test does not call SetupTimedEventToolbar itself: this one update has to start the
    // event, build the bar and show it.
    library.UpdateActiveEventStatusIfNeeded();
    FakeTimedBar* bar = fx.Bar();
    ASSERT_NE(bar, nullptr) << "set up from the active event's template";
    EXPECT_TRUE(bar->GetObject().IsActiveSelf());
    // The event ends: the next status update hides the bar.
    kind.playable = false;
    library.UpdateActiveEventStatusIfNeeded();
    EXPECT_FALSE(library.HasActiveEvent());
    // Hidden, not destroyed, which is why the same pointer can be compared and used again after
    // the event returns.
    EXPECT_FALSE(bar->GetObject().IsActiveSelf());
    kind.playable = true;
    library.UpdateActiveEventStatusIfNeeded();
    EXPECT_EQ(fx.Bar(), bar) << "made once, then reused";
    EXPECT_TRUE(bar->GetObject().IsActiveSelf());
}

TEST(TimedEventToolbar, CountsInTheBottomBarTheToastOffsetTouchesAndTheHUDFreeze) {
    FakeLibrary library;
    TimedBarFixture fx;
    fx.toolbar().height = 180;
    EXPECT_FLOAT_EQ(fx.shell->GetToastVerticalOffset(), 0.0f) << "no bar, no banner";
    fx.shell->SetupTimedEventToolbar("tests/TimedBar");
    FakeTimedBar* bar = fx.Bar();
    ASSERT_NE(bar, nullptr);
    // Its own height and its offset above the toolbar, while the event wants it.
    EXPECT_FLOAT_EQ(fx.shell->GetBottomBarHeight(), 180.0f + 40.0f + 30.0f);
    // The toast clears the whole bottom stack, 180 + 40 + 30 = 250, now that the bar is there;
    // before set-up the same call gave 0.
    EXPECT_FLOAT_EQ(fx.shell->GetToastVerticalOffset(), 250.0f) << "without the banner's 20";
    // An unwanted bar takes its height and its offset out together, so the total falls by 70 to
    // the bare toolbar.
    library.wantsBar = false;
    EXPECT_FLOAT_EQ(fx.shell->GetBottomBarHeight(), 180.0f);
    library.wantsBar = true;

    const Engine::Vector2 middle{540.0f, 960.0f};
    // The middle of the 1080 by 1920 screen is free to begin with, so the next answer can only
    // come from the bar's blocks switch.
    EXPECT_FALSE(fx.shell->IsScreenPointBlockedByUI(middle));
    bar->blocks = true;
    EXPECT_TRUE(fx.shell->IsScreenPointBlockedByUI(middle));
    // The bar's own blocks switch stays true here; the shell itself has to leave a hidden bar out.
    fx.shell->UpdateTimedEventToolbar(true);
    EXPECT_FALSE(fx.shell->IsScreenPointBlockedByUI(middle)) << "a hidden bar blocks nothing";

    // The bar has been hidden since the call above, so this also shows that the freeze and its
    // release reach a bar that is not on screen.
    fx.shell->SetHUDButtonInteraction(false);
    EXPECT_FALSE(bar->interactable);
    fx.shell->SetHUDButtonInteraction(true);
    EXPECT_TRUE(bar->interactable);
}

}  // namespace

#include "ui/shell/widgets/interfaces/KVTIDealNumberLabel.h"

namespace {

using namespace ShellTest;

// Records what the shell asks of the label. The flags start at the opposite of the first value
// each is checked for (visible true, portraitVisible false), so a call that does not arrive fails
// the test.
class FakeDealNumberLabel : public Engine::Component, public KVTIDealNumberLabel {
public:
    static void DescribeFields(Engine::FieldTable<FakeDealNumberLabel>&) {}
    void Init(const KVTLayout&, const KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVTLayout& layout) override {
        turns.push_back(layout.orientation);
    }
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    Engine::Object& gameObject() override { return GetObject(); }
    std::vector<KVTLayout::LayoutOrientations> turns;
    void SetDealNumberText(std::string_view t) override { text = t; }
    void SetLabelVisibility(bool v) override { visible = v; }
    // Keeps the portrait flag alone, since the toggling checks run on a portrait screen.
    void SetToggleVisibility(bool portrait, bool, bool) override { portraitVisible = portrait; }
    std::string text;
    bool visible = true, portraitVisible = false;
};

// This game's deal types show no number, so the label (were the feature on)
// stays hidden; in portrait it shows only while the toolbar is away; it
// follows a turn of the screen.
TEST(DealNumberLabel, HiddenForThisGamesDealsAndToggledWithTheToolbar) {
    ShellFixture fx(1080, 1920, true, false,
                    R"({"entries": {"dealNumberLabelControllerPath": "tests/DealNumber"}})");
    // No template is added under the path given above; the label is made in the world here and put
    // into the shell by hand.
    auto& label = fx.world.CreateObject("DealNumber").Add<FakeDealNumberLabel>();
    fx.shell->dealNumberLabelController = &label;
    fx.game.deal = std::make_unique<FakeDeal>(FakeDeal::Type::Random);
    fx.shell->AttemptToShowDealNumberLabel();
    EXPECT_FALSE(label.visible);
    // Set directly instead of sliding the toolbar, so the shell must be told to work the label's
    // visibility out again.
    fx.toolbar().showing = false;
    fx.shell->UpdateDealNumberLabelToggleVisibility(false);
    EXPECT_TRUE(label.portraitVisible);
    fx.toolbar().showing = true;
    fx.shell->UpdateDealNumberLabelToggleVisibility(false);
    EXPECT_FALSE(label.portraitVisible);
    // A turn of the screen re-lays it for the new layout.
    fx.world.GetScreen().SetSize(1920, 1080);
    fx.shell->HandleScreenResize();
    // Comparing the whole list also shows that one turn reaches the label once.
    EXPECT_EQ(label.turns, std::vector{KVTLayout::LayoutOrientations::Landscape});
    // The label belongs to the fixture's world, so the shell lets go of it before both are torn
    // down.
    fx.shell->dealNumberLabelController = nullptr;
}

}  // namespace

namespace {

TEST(ShortPhone, SixteenByNineAndShorterCountOnEitherOrientation) {
    struct Case {
        int w, h;
        bool shortPhone;
    };
    // What counts is the long side over the short one: 1920/1080 is about 1.78 and counts,
    // 1024/768 is 1.33 and counts, 2400/1080 is 2.22 and does not. 1081 by 1920 falls just under
    // the limit, and an empty screen must give false instead of dividing by zero.
    for (const Case& c : {Case{1080, 1920, true}, Case{1920, 1080, true}, Case{768, 1024, true},
                          Case{1080, 2400, false}, Case{1125, 2436, false}, Case{1081, 1920, true},
                          Case{0, 0, false}})
        EXPECT_EQ(TBX::UI::TBXUIManager::IsShortPhoneScreen(c.w, c.h), c.shortPhone)
            << c.w << "x" << c.h;
}

TEST(ShortPhone, ATabletIsNeverAShortPhone) {
    // 2048 by 1536 is a ratio of 1.33, which would count as short by its size alone; the answer is
    // no because the device is a tablet.
    ShellTest::ShellFixture tablet(2048, 1536, true, true);
    EXPECT_FALSE(tablet.shell->IsCurrentDeviceAShortPhone());
    ShellTest::ShellFixture phone(1080, 1920);
    EXPECT_TRUE(phone.shell->IsCurrentDeviceAShortPhone());
    EXPECT_EQ(phone.shell->GetEventSystem(), phone.shell->eventSystem.Get());
}

}  // namespace
