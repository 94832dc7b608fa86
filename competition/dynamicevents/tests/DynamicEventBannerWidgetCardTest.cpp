// The dynamic events' results banner, playfield widget and goals cards on
// the test templates of this folder: when the banner shows, what its tap
// opens, how the tracker keeps and replaces its widget, the widget's
// countdown, finished and offline states, and the cards' order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "competition/dynamicevents/TBXDynamicEventResultsBanner.h"
#include "competition/dynamicevents/TBXDynamicEventTypes.h"
#include "competition/dynamicevents/TBXDynamicEventWidget.h"
#include "competition/dynamicevents/TBXSpecialGoalsEventUICard.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace TBX::DynamicEvent::Testing {

// The event content of the test banner: counts what the banner asks of it.
class TestResultsBannerContent : public TBXDynamicEventResultsBannerContent {
public:
    static void DescribeFields(Engine::FieldTable<TestResultsBannerContent>& t) {
        TBXDynamicEventResultsBannerContent::DescribeFields(
            t.As<TBXDynamicEventResultsBannerContent>());
    }
    void Populate(const TBXBannerEventPtr& event) override { populated = event; }
    void Dismiss() override { ++dismissed; }
    // Finishes at once: the callback runs inside the call, so code waiting on the animation goes
    // on in the same frame.
    void DoEventAnimations(std::function<void()> callback) override {
        ++animated;
        if (callback) callback();
    }
    void SkipAnimations() override { ++skipped; }
    // What the banner did is kept here for the tests to read: the event it handed over last, and
    // how often each step was called.
    TBXBannerEventPtr populated;
    int dismissed = 0, animated = 0, skipped = 0;
};

namespace {

using KVT::UI::KVTLayout;

// Counts from midnight on 10 June 2026, so Day(0, 13) is 13:00 that day and Day(1) is the midnight
// that ends it.
DateTime Day(int d, int hour = 0) {
    return DateTime(2026, 6, 10, 0, 0, 0).AddDays(d).AddHours(hour);
}

// A UI world with the templates of this folder under "DynamicEventsTest/",
// a collection with one test kind whose event is active.
struct EventViews : ControlsTest::ControlsFixture {
    // The UI services get this by address, so it is declared above them; members are destroyed in
    // reverse order.
    Engine::Text::FontLibrary fonts;
    // The world keeps the UI services only while someone holds them.
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::SceneRenderer renderer;
    DynamicEventWorld events;
    std::shared_ptr<TestManager> manager = std::make_shared<TestManager>();
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
    // The active event writes its taps here through a pointer, so a test can read which handler a
    // button reached.
    std::vector<std::string> taps;

    // Prepares in this order: component types, fonts, templates, the template names in the
    // definition, and last the active event at 13:00 on day 0.
    explicit EventViews(int width = 1080, int height = 1920) : ControlsFixture(width, height) {
        Engine::RegisterRenderTypes(world);
        RegisterDynamicEventTypes(world);
        world.Registry().Register<TestResultsBannerContent>("TestResultsBannerContent");
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        for (const char* name : {"TestResultsBanner", "TestResultsBannerPortrait",
                                 "TestResultsBannerLandscape", "TestPlayfieldWidget"})
            AddTemplate(name);
        auto& definition = *manager->schedule().eventDefinition;
        definition.resultsBannerControllerAsset = "DynamicEventsTest/TestResultsBanner";
        definition.prefabLocationPairs = {{"PLAYFIELD", "DynamicEventsTest/TestPlayfieldWidget"}};
        events.collection.Register(manager);
        events.serverTime.now = Day(0, 13);
        manager->AttemptToActivateNewEvent(Day(0, 13), false);
        Active()->taps = &taps;
        // A static hook, so it outlives this object unless cleared. It reads aspect at call time,
        // which lets a test change the shape between checks without resizing the screen.
        TBXDynamicEventResultsBannerController::screenAspectRatio = [this] { return aspect; };
    }
    // Takes the hook away, since its lambda points into this fixture.
    ~EventViews() { TBXDynamicEventResultsBannerController::screenAspectRatio = nullptr; }
    void AddTemplate(const std::string& name) {
        std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                         "/competition/dynamicevents/tests/assets/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        auto made = Engine::ObjectTemplate::FromText(text.str(), name + ".json");
        // Filed under the folder name that the definition's template paths use; the two have to
        // match for the lookup to find it.
        world.GetResources().Add("DynamicEventsTest/" + name, made);
        templates.push_back(made);
    }
    std::shared_ptr<TestInstance> Active() const { return manager->activeEventOfKind(); }
    TBXDynamicEventResultsBannerController* Banner() {
        auto* banner = events.collection.TryGetDynamicEventResultsBanner(canvasObject, ui.get());
        // Activated by hand; the null check matters because an event without a banner template
        // gives no banner.
        if (banner) banner->GetObject().SetActive(true);
        return banner;
    }
    void Render(const std::string& name) {
        // Pictures are written when DYNAMIC_EVENTS_SHOTS names a folder; without it the call does
        // nothing, so ordinary runs leave no files.
        const char* dir = std::getenv("DYNAMIC_EVENTS_SHOTS");
        if (!dir) return;
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
    // About 1.78, just over the 1.75 a portrait phone needs, so the banner shows by default.
    float aspect = 1920.0f / 1080.0f;
};

KVTLayout Layout(KVTLayout::LayoutDevices device, KVTLayout::LayoutOrientations orientation) {
    KVTLayout layout;
    layout.device = device;
    layout.orientation = orientation;
    return layout;
}

// A tablet shows the banner in both orientations; a phone needs portrait and a screen ratio of at
// least 1.75. The 1.75 and 1.74 rows pin that limit as inclusive, and the 2.1 row shows that
// landscape is refused on a long phone too.
TEST(DynamicEventResultsBanner, ShowsOnTabletsAndOnLongPhonesInPortraitOnly) {
    using D = KVTLayout::LayoutDevices;
    using O = KVTLayout::LayoutOrientations;
    struct Case {
        const char* name;
        D device;
        O orientation;
        float aspect;
        bool viewable;
        bool shown;
    };
    const Case cases[] = {
        {"tablet portrait", D::Tablet, O::Portrait, 1.33f, true, true},
        {"tablet landscape", D::Tablet, O::Landscape, 1.33f, true, true},
        {"phone portrait at 1.75", D::Phone, O::Portrait, 1.75f, true, true},
        {"phone portrait at 1.74", D::Phone, O::Portrait, 1.74f, true, false},
        {"phone landscape", D::Phone, O::Landscape, 2.1f, true, false},
        {"events of the kind hidden", D::Tablet, O::Portrait, 1.33f, false, false},
    };
    EventViews views;
    auto* banner = views.Banner();
    ASSERT_NE(banner, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        views.aspect = c.aspect;
        views.manager->SetEventsViewable(c.viewable);
        EXPECT_EQ(banner->IsSupportedInCurrentLayout(Layout(c.device, c.orientation)), c.shown);
    }
    // Undoes the last row, which hid the kind; otherwise the next check would get false for that
    // reason and not for the missing event.
    views.manager->SetEventsViewable(true);
    banner->associatedEventInstance = nullptr;
    EXPECT_FALSE(banner->IsSupportedInCurrentLayout(Layout(D::Tablet, O::Portrait)));
}

TEST(DynamicEventResultsBanner, IsMadeForTheActiveEventAndItsTapOpensIt) {
    EventViews views;
    auto* banner = views.Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->associatedEventInstance, views.Active());
    // Two layouts exist at the same time, one for portrait and one for landscape, and both are
    // given the event, so a rotation has content ready.
    ASSERT_EQ(banner->GetInstancedLayouts().size(), 2u);
    for (auto* element : banner->GetInstancedLayouts()) {
        auto* content = dynamic_cast<TestResultsBannerContent*>(element->GetContentView());
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->populated, views.Active());
    }
    views.Steps(2);
    views.Render("dynamic_event_results_banner_portrait");

    // Without a game in progress the tap is a game's end; relaxed opens the play menu.
    auto* shown = banner->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    shown->button->onClick.Invoke();
    EXPECT_EQ(views.taps, (std::vector<std::string>{"active:Event_Banner_Game"}));
    // Made after the first tap and passed to nothing: the relaxed tap finds this UI manager by
    // itself.
    KVT::Testing::RecordingUIManager ui;
    shown->isRelaxedMode = true;
    shown->button->onClick.Invoke();
    EXPECT_EQ(ui.calls, std::vector<std::string>{"ShowPlayMenu"}) << "the card game's play menu";
    EXPECT_FALSE(ui.playMenuShown) << "with no completion";
    // Still one entry: in relaxed mode the tap goes to the play menu in place of the event.
    EXPECT_EQ(views.taps.size(), 1u);

    // The shown layout's content plays; the hidden one stands at its end.
    auto* content = banner->GetCurrentlyDisplayedContentForAnimations();
    ASSERT_EQ(content, shown->GetContentView());
    for (auto* element : banner->GetInstancedLayouts()) {
        auto* test = static_cast<TestResultsBannerContent*>(element->GetContentView());
        EXPECT_EQ(test->skipped, element == shown ? 0 : 1);
    }
    // In landscape on a phone the banner has nothing to animate.
    views.world.GetScreen().SetSize(1920, 1080);
    views.Steps(1);
    EXPECT_EQ(banner->GetCurrentlyDisplayedContentForAnimations(), nullptr);
}

TEST(DynamicEventResultsBanner, ADismissalTheUIManagerDidNotPresentStillDestroysEveryLayout) {
    EventViews views;
    auto* banner = views.Banner();
    ASSERT_NE(banner, nullptr);
    // Handles are taken before the dismissal, because the banner and element pointers may not be
    // used once the objects are destroyed; a handle to a destroyed object gives null.
    std::vector<Engine::Handle<Engine::Object>> layouts;
    for (auto* element : banner->GetInstancedLayouts()) layouts.emplace_back(element->GetObject());
    Engine::Handle<Engine::Object> root(banner->GetObject());
    banner->Dismiss();
    views.Steps(1);
    EXPECT_FALSE(root.Get());
    for (const auto& layout : layouts) EXPECT_FALSE(layout.Get());
}

TEST(DynamicEventResultsBanner, NoActiveEventWithABannerTemplateGivesNone) {
    EventViews views;
    // The event stays active; with the template name gone, the lookup has to answer null by
    // itself.
    views.manager->schedule().eventDefinition->resultsBannerControllerAsset.clear();
    EXPECT_EQ(views.Banner(), nullptr);
}

TEST(DynamicEventWidget, TheTrackerKeepsTheShownEventsWidgetAndReplacesAnotherOne) {
    EventViews views;
    TBXDynamicEventWidgetTrackerDynamic tracker("PLAYFIELD", views.canvasObject);
    // There is no widget yet, so the tracker has to remember the setting and apply it to the one
    // it makes next.
    tracker.SetInteractable(false);
    auto* widget = tracker.AssignDynamicEvent(views.Active());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(tracker.HasDynamicEvent());
    EXPECT_FALSE(tracker.currentWidget()->button->Interactable()) << "set before the widget";
    // Assigning the event already shown returns the same widget, so a repeated call doesn't
    // rebuild it.
    EXPECT_EQ(tracker.AssignDynamicEvent(views.Active()), widget);

    // A second manager gives a different event that uses the same template, so what forces the new
    // widget is the event, not the template.
    auto other = std::make_shared<TestManager>(MakeSchedule(), "TWO");
    other->schedule().eventDefinition->prefabLocationPairs = {
        {"PLAYFIELD", "DynamicEventsTest/TestPlayfieldWidget"}};
    views.events.collection.Register(other);
    other->AttemptToActivateNewEvent(Day(0, 13), false);
    // Taken as a handle before the replacement; a raw pointer could not tell whether the old
    // object is gone.
    Engine::Handle<Engine::Object> first(tracker.currentWidget()->GetObject());
    auto* replaced = tracker.AssignDynamicEvent(other->activeEventOfKind());
    ASSERT_NE(replaced, nullptr);
    views.Steps(1);
    EXPECT_FALSE(first.Get()) << "the old widget is destroyed";
    tracker.SetInteractable(true);
    EXPECT_TRUE(tracker.currentWidget()->button->Interactable());

    // A place the event has no template for shows nothing.
    TBXDynamicEventWidgetTrackerDynamic menu("MENU", views.canvasObject);
    EXPECT_EQ(menu.AssignDynamicEvent(views.Active()), nullptr);
    tracker.Clear();
    EXPECT_FALSE(tracker.HasDynamicEvent());
}

// DoUpdate answers true on the one update in which the event finishes, so a caller can react to
// the end once.
TEST(DynamicEventWidget, CountsDownGoesOfflineComesBackAndFinishesOnce) {
    EventViews views;
    TBXDynamicEventWidgetTrackerDynamic tracker("PLAYFIELD", views.canvasObject);
    ASSERT_NE(tracker.AssignDynamicEvent(views.Active()), nullptr);
    auto& widget = *tracker.currentWidget();
    const auto one = KVT::Common::KVTTimeVals::ONE;
    EXPECT_FALSE(widget.DoUpdate(one));
    // From 13:00 to the event's end at midnight is 11 hours.
    EXPECT_EQ(widget.timeLeftLabel->GetText(), "11h") << "the definition's timer text";
    views.Steps(1);
    views.Render("dynamic_event_playfield_widget");

    // Without trusted time there is nothing to count down from, so the label is emptied and the
    // no-internet object shown, while the update still answers false: offline is not finished.
    views.events.serverTime.trusted = false;
    EXPECT_FALSE(widget.DoUpdate(one));
    EXPECT_TRUE(widget.noInternet->IsActiveSelf());
    EXPECT_EQ(widget.timeLeftLabel->GetText(), "");
    EXPECT_TRUE(widget.markedUnavailable);

    views.events.serverTime.trusted = true;
    // At 20:00, 4 hours remain. The label was emptied while offline, so it must be written on this
    // very update.
    views.events.serverTime.now = Day(0, 20);
    EXPECT_FALSE(widget.DoUpdate(one));
    EXPECT_FALSE(widget.noInternet->IsActiveSelf());
    EXPECT_EQ(widget.timeLeftLabel->GetText(), "4h") << "written again at once";

    views.events.serverTime.now = Day(1, 0);
    EXPECT_TRUE(widget.DoUpdate(one)) << "the frame it finishes";
    EXPECT_EQ(widget.timeLeftLabel->GetText(), "Finished!");
    EXPECT_FALSE(widget.DoUpdate(one));
    EXPECT_TRUE(widget.markedFinished);
}

// A card the goals tab would fill.
class TestCard : public TBXSpecialGoalsEventUICard {
public:
    void Populate() override {}
};

TEST(SpecialGoalsEventUICard, SortsByPriorityThenExpirationWithUpcomingCardsFirst) {
    DynamicEventWorld world;
    auto manager = std::make_shared<TestManager>();
    world.collection.Register(manager);
    manager->AttemptToActivateNewEvent(Day(0, 13), false);
    const auto event = manager->activeEventOfKind();
    auto* definition = manager->schedule().eventDefinition.get();

    Engine::World cards;
    // The cards made with an event share the same active one, so the priorities below come from
    // the state text and not from the event.
    auto make = [&](const char* state, bool withEvent) {
        auto* card = &cards.CreateObject(state).Add<TestCard>();
        card->Init(definition, withEvent ? event : nullptr, state);
        return card;
    };
    auto* locked = make("Locked", true);
    auto* finished = make("Finished", true);
    auto* activeCard = make("Active", true);
    auto* upcomingWithDate = make("Upcoming", true);
    auto* upcoming = make("Upcoming", false);
    EXPECT_EQ(activeCard->GetFixedPriority(), 400);
    EXPECT_EQ(finished->GetFixedPriority(), 200);
    EXPECT_EQ(upcoming->GetFixedPriority(), 100);
    EXPECT_EQ(locked->GetFixedPriority(), 50);
    // Without an event the date is MinValue, which no real date sorts before; with one it is the
    // event's end, midnight of Day(1).
    EXPECT_EQ(upcoming->GetExpirationDate(), DateTime::MinValue());
    EXPECT_EQ(activeCard->GetExpirationDate(), Day(1));

    // Sorted from high to low priority: 400, 200, 100, 100, 50. The two upcoming cards tie and the
    // earlier date goes first, so MinValue comes before Day(1).
    std::vector<TBXSpecialGoalsEventUICard*> list = {locked, upcomingWithDate, finished, upcoming,
                                                     activeCard};
    TBXSpecialGoalsEventUICard::SortCards(list);
    EXPECT_EQ(list, (std::vector<TBXSpecialGoalsEventUICard*>{activeCard, finished, upcoming,
                                                              upcomingWithDate, locked}));

    // The capture is opened before the card is made, so it catches the line whether Init or
    // GetFixedPriority writes it.
    KVT::Testing::LogCapture log;
    auto* odd = make("Paused", true);
    EXPECT_EQ(odd->GetFixedPriority(), 50) << "an unknown state takes the lowest priority";
    EXPECT_TRUE(log.Contains("Paused"));
}

}  // namespace
}  // namespace TBX::DynamicEvent::Testing
