// The event screen, paged event screen and start popup bases on small test
// layouts: what closing runs and in which order, the first viewing of an
// event's screen, page switching with its footer and analytics, and the
// start popup's buttons, dimmer and suppression row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "competition/dynamicevents/TBXDynamicEventTypes.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenControllerBase.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedControllerBase.h"
#include "competition/dynamicevents/screens/TBXDynamicEventStartControllerBase.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace TBX::DynamicEvent::Testing {

// --- Test layouts -----------------------------------------------------------------------

class TestScreenElement : public TBXDynamicEventScreenElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TestScreenElement>& t) {
        TBXDynamicEventScreenElementBase::DescribeFields(t.As<TBXDynamicEventScreenElementBase>());
    }
    // The log keeps the order of the calls, so a test can check that the screen is told before and
    // after it is shown, once each.
    void ViewWillBeShown() override { log.push_back("willShow"); }
    void ViewWasShown() override { log.push_back("wasShown"); }
    std::vector<std::string> log;
};
// Adds no behaviour; it gives the template base a concrete layout type and a class that can be
// registered by name.
class TestScreenController : public TBXDynamicEventScreenControllerBase<TestScreenElement> {
public:
    static void DescribeFields(Engine::FieldTable<TestScreenController>& t) {
        TBXDynamicEventScreenControllerBase::DescribeFields(
            t.As<TBXDynamicEventScreenControllerBase>());
    }
};

// Stands in for a main page whose opening animations last until the test says so.
class TestMainPage : public TBXDynamicEventMainScreenContentView {
public:
    static void DescribeFields(Engine::FieldTable<TestMainPage>& t) {
        TBXDynamicEventScreenPagedContentView::DescribeFields(
            t.As<TBXDynamicEventScreenPagedContentView>());
    }
    void DoEventAnimations(std::function<void()> callback) override {
        // Keeps the callback instead of running it, so a test can look at the state before the
        // animations end and then end them by calling it.
        pendingAnimation = std::move(callback);
    }
    void CancelAnimations() override { ++cancelled; }
    std::function<void()> pendingAnimation;
    int cancelled = 0;
};
// A second page that records its openings itself and ends its animations at once.
class TestHistoryPage : public TBXDynamicEventScreenPagedContentView {
public:
    static void DescribeFields(Engine::FieldTable<TestHistoryPage>& t) {
        TBXDynamicEventScreenPagedContentView::DescribeFields(
            t.As<TBXDynamicEventScreenPagedContentView>());
    }
    // Replaces the base's logging, so openings of this page land in this list and not among the
    // analytics events that OpenedPages reads.
    void LogEventPageOpened(TBXIDynamicEventInstance*, const std::string& entry) override {
        opened.push_back(entry);
    }
    // Read while the page is being set up, so a test has to set the flag before it calls the
    // screen's Init.
    bool ShouldUseAlternateHeader() const override { return useAlternate; }
    void DoEventAnimations(std::function<void()> callback) override {
        if (callback) callback();
    }
    void CancelAnimations() override { ++cancelled; }
    std::vector<std::string> opened;
    bool useAlternate = false;
    int cancelled = 0;
};
// A page type no test screen has.
class TestMissingPage : public TestHistoryPage {};
// Counts its calls, which shows whether a header was set up once and whether updates reach it.
class TestHeader : public TBXDynamicEventScreenHeaderView {
public:
    static void DescribeFields(Engine::FieldTable<TestHeader>&) {}
    void Init(TBXIDynamicEventManager*, const std::shared_ptr<TBXIDynamicEventInstance>&,
              TBXDynamicEventScreenPagedElementBase*) override {
        ++inits;
    }
    void UpdateTimer() override { ++timerUpdates; }
    int inits = 0, timerUpdates = 0;
};

class TestPagedElement : public TBXDynamicEventScreenPagedElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TestPagedElement>& t) {
        TBXDynamicEventScreenPagedElementBase::DescribeFields(
            t.As<TBXDynamicEventScreenPagedElementBase>());
        t.Field("historyView", &TestPagedElement::historyView);
    }
    void PopulateContentViewsAndFooter() override {
        // Has to run first: the base empties the page list and adds the main page, so a page added
        // earlier would be lost and the main page would not be in front.
        TBXDynamicEventScreenPagedElementBase::PopulateContentViewsAndFooter();
        if (auto* history = historyView.Get()) {
            allContentViews.push_back(history);
            // Pages get the manager and instance from the element, which must already hold them at
            // this point; the element's Init stores them before it populates the pages.
            history->Init(eventManager, optionalEventInstance, this);
        }
    }
    // The three hooks share one log, so a single comparison covers both the footer buttons and the
    // end of the opening animations, in order.
    void OnCloseButtonPressed() override { log.push_back("close"); }
    void OnBackButtonPressed() override { log.push_back("back"); }
    void OnViewShown() override { log.push_back("shown"); }
    Engine::Handle<TestHistoryPage> historyView;
    std::vector<std::string> log;
};
class TestPagedController : public TBXDynamicEventScreenPagedControllerBase<TestPagedElement> {
public:
    static void DescribeFields(Engine::FieldTable<TestPagedController>& t) {
        TBXDynamicEventScreenPagedControllerBase::DescribeFields(
            t.As<TBXDynamicEventScreenPagedControllerBase>());
    }
};

class TestStartElement : public TBXDynamicEventStartElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TestStartElement>& t) {
        TBXDynamicEventStartElementBase::DescribeFields(t.As<TBXDynamicEventStartElementBase>());
    }
};
// Uses the start popup base as it is, so the popup test exercises the base's own dismissal and
// callbacks.
class TestStartController : public TBXDynamicEventStartControllerBase<TestStartElement> {
public:
    static void DescribeFields(Engine::FieldTable<TestStartController>& t) {
        TBXDynamicEventStartControllerBase::DescribeFields(
            t.As<TBXDynamicEventStartControllerBase>());
    }
};

namespace {

using KVT::UI::KVTLayout;
using nlohmann::json;

// Builds the JSON of one object. The components are taken by value because a RectTransform is put
// in front of them, which also gives an object passed with an empty list its one component.
json Node(const std::string& name, const std::string& id, json components,
          json children = json::array()) {
    components.insert(components.begin(), json{{"type", "RectTransform"}});
    json node{{"name", name}, {"components", components}, {"children", children}};
    // The id is left out when empty; only objects that a field refers to need one.
    if (!id.empty()) node["id"] = id;
    return node;
}
// Builds a button whose object id is also what the layout's fields refer to. A KVTTMPButton gets a
// child label with a derived id, so "tryLater" comes with "tryLaterLabel"; a plain KVTButton gets
// no label.
json Button(const std::string& id, const std::string& type = "KVTTMPButton") {
    json button{{"type", type}};
    if (type == "KVTTMPButton") button["label"] = id + "Label";
    json children = json::array();
    if (type == "KVTTMPButton")
        children.push_back(Node("Label", id + "Label", {{{"type", "Label"}}}));
    return Node(id, id, {{{"type", "Image"}}, button}, children);
}
// Builds a controller object with one layout prefab and a dimmer child. The name of the dimmer
// field is a parameter because the screens call it "_dimmer" and the start popup "bgDim".
json Controller(const std::string& type, const std::string& element, const char* dimField) {
    return Node("Screen", "", {{{"type", type}, {"layoutPrefabs", {element}}, {dimField, "dim"}}},
                {Node("Dimmer", "dim", {{{"type", "Image"}}, {{"type", "KVTBackgroundDimmer"}}})});
}
const json kAnyLayout = {-1, -1, -1, -1};

// A world with the test types registered, a template for each screen and its layout, and one
// active event. Each test makes its own, so analytics and the first viewing of the event start
// afresh.
struct ScreenBases : ControlsTest::ControlsFixture {
    DynamicEventWorld events;
    std::shared_ptr<TestManager> manager = std::make_shared<TestManager>();
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;

    ScreenBases() {
        RegisterDynamicEventTypes(world);
        // The names registered here are the "type" strings used by the templates below, so the two
        // must stay in step.
        auto& r = world.Registry();
        r.Register<TestScreenElement>("TestScreenElement");
        r.Register<TestScreenController>("TestScreenController");
        r.Register<TestMainPage>("TestMainPage");
        r.Register<TestHistoryPage>("TestHistoryPage");
        r.Register<TestHeader>("TestHeader");
        r.Register<TestPagedElement>("TestPagedElement");
        r.Register<TestPagedController>("TestPagedController");
        r.Register<TestStartElement>("TestStartElement");
        r.Register<TestStartController>("TestStartController");
        // A controller names its layout by resource path, so the layout has to be added under the
        // matching name: "Test/ScreenElement" is the one added next as "ScreenElement".
        Add("Screen", Controller("TestScreenController", "Test/ScreenElement", "_dimmer"));
        Add("ScreenElement",
            Node("Element", "el", {{{"type", "TestScreenElement"}, {"layoutType", kAnyLayout}}}));
        Add("Paged", Controller("TestPagedController", "Test/PagedElement", "_dimmer"));
        json pageButton = {{"type", "TBXDynamicEventScreenPagedButtonView"}};
        // One layout with two pages and a footer. The history page has both a normal and an
        // alternate header so that the choice between them can be tested. Each footer object
        // carries the button and its view together, which is why the view's "button" field holds
        // the id of its own object.
        Add("PagedElement",
            Node("Element", "el",
                 {{{"type", "TestPagedElement"},
                   {"layoutType", kAnyLayout},
                   {"footerContainer", "footer"},
                   {"closeButton", "close"},
                   {"backButton", "back"},
                   {"mainView", "main"},
                   {"historyView", "history"}}},
                 {Node("Main", "main", {{{"type", "TestMainPage"}, {"layoutType", kAnyLayout}}}),
                  Node("History", "history",
                       {{{"type", "TestHistoryPage"},
                         {"layoutType", kAnyLayout},
                         {"headerView", "header"},
                         {"alternateHeaderView", "altHeader"}}},
                       {Node("Header", "header", {{{"type", "TestHeader"}}}),
                        Node("AltHeader", "altHeader", {{{"type", "TestHeader"}}})}),
                  Node("Footer", "footer", json::array(),
                       {Node("Close", "close",
                             {{{"type", "KVTButton"}},
                              {{"type", "TBXDynamicEventScreenPagedButtonView"},
                               {"button", "close"}}}),
                        Node("Back", "back",
                             {{{"type", "KVTButton"}},
                              {{"type", "TBXDynamicEventScreenPagedButtonView"},
                               {"button", "back"}}})})}));
        Add("Start", Controller("TestStartController", "Test/StartElement", "bgDim"));
        // Has every part the start layout knows, including the suppression row, so none of
        // Populate's checks for missing parts cuts the test short.
        Add("StartElement", Node("Element", "el",
                                 {{{"type", "TestStartElement"},
                                   {"layoutType", kAnyLayout},
                                   {"timeLeftText", "timeLeft"},
                                   {"eventSuppressionContainer", "suppression"},
                                   {"eventSuppressionCheckmark", "check"},
                                   {"eventSuppressionButton", "suppressionButton"},
                                   {"tryLaterButton", "tryLater"},
                                   {"letsGoButton", "letsGo"}}},
                                 {Node("TimeLeft", "timeLeft", {{{"type", "Label"}}}),
                                  Node("Suppression", "suppression", json::array(),
                                       {Button("suppressionButton", "KVTButton"),
                                        Node("Check", "check", json::array())}),
                                  Button("tryLater"), Button("letsGo")}));
        // The manager is registered and the clock set before the activation, which takes its time
        // from that clock. The tests then rely on Active returning this event.
        events.collection.Register(manager);
        events.serverTime.now = DateTime(2026, 6, 10, 13, 0, 0);
        manager->AttemptToActivateNewEvent(events.serverTime.now, false);
    }
    // Wraps the root in a document and stores it under "Test/" plus the name, the path that Make
    // and the layoutPrefabs entries use. The fixture also holds on to the template itself.
    void Add(const std::string& name, const json& root) {
        json document{{"objects", {root}}};
        auto made = Engine::ObjectTemplate::FromText(document.dump(), name + ".json");
        world.GetResources().Add("Test/" + name, made);
        templates.push_back(made);
    }
    // Creates a controller from its template and returns it with a layout chosen, so that tests
    // can use currentlyDisplayedElement straight away. The object belongs to the world, and the
    // reference ends with it when the view is dismissed.
    template <typename Controller>
    Controller& Make(const std::string& name) {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>("Test/" + name);
        Engine::Object* object = world.Instantiate(*t, canvasObject);
        auto* controller = object->Find<Controller>();
        // Without a manager the start popup's DismissView does nothing, so this is set before the
        // controller is used.
        controller->uiManager = ui.get();
        KVTLayout any;
        controller->Init(any, any);
        object->SetActive(true);
        return *controller;
    }
    std::shared_ptr<TestInstance> Active() const { return manager->activeEventOfKind(); }
    // The entry points of the logged page openings.
    std::vector<std::string> OpenedPages() const {
        // Keeps only the page openings, in the order they were logged. An opening without the
        // entry point parameter makes at() throw, which fails the test rather than passing
        // unnoticed.
        std::vector<std::string> entries;
        for (const auto& e : analytics.events)
            if (e.name == "EventDetailOpen")
                entries.push_back(e.parameters.at("parameter_deprecated_entry_point"));
        return entries;
    }
};

}  // namespace

TEST(DynamicEventScreenBases, ClosingRunsTheAnimationCallbackOnceThenOnCompleteAndDestroys) {
    ScreenBases fx;
    std::vector<std::string> order;
    // Opens the same event twice: the first round is its first viewing and not finishing, the
    // second is a later viewing with the finishing flag set. Both must close in the same way.
    for (int opening = 0; opening < 2; ++opening) {
        auto& screen = fx.Make<TestScreenController>("Screen");
        auto handle = MakeDynamicEventScreenHandle(screen, screen);
        handle->Init(
            fx.manager.get(), fx.Active(), "Widget", [&] { order.push_back("complete"); },
            opening == 1);
        // Registered after the completion callback yet expected to run before it, so the order
        // checked below comes from the closing and not from the order of registration.
        handle->AddAnimationCallback([&] { order.push_back("animations"); });
        EXPECT_EQ(screen.isFirstHubOpen, opening == 0) << "opening " << opening;
        EXPECT_EQ(screen.isFinishingEvent, opening == 1);
        // Valid only until the screen is destroyed, so everything read through it is checked
        // before the back key is pressed.
        auto& element = *screen.currentlyDisplayedElement;
        EXPECT_EQ(element.entryPoint, "Widget");
        EXPECT_EQ(element.eventManager, fx.manager.get());
        EXPECT_EQ(element.optionalEventInstance, fx.Active());
        EXPECT_EQ(element.controller, &screen);

        handle->ShowHubScreenView();
        // Showing and dismissing take several frames; the steps let them finish before the log is
        // compared.
        fx.Steps(12);
        EXPECT_EQ(element.log, (std::vector<std::string>{"willShow", "wasShown"}));
        EXPECT_FALSE(screen.clickingDimmerDismissesView());
        // The back key closes before any animation has ended.
        EXPECT_TRUE(screen.HandleBackButtonPressed());
        // The second press arrives while the screen is already closing. It still counts as handled
        // but must not run the callbacks again, so the list below holds one entry of each.
        EXPECT_TRUE(screen.HandleBackButtonPressed());
        fx.Steps(12);
        EXPECT_EQ(order, (std::vector<std::string>{"animations", "complete"}));
        // Emptied so that a late callback would show up in the final check, and so that the second
        // round starts clean.
        order.clear();
        std::vector<TestScreenController*> left;
        fx.world.CollectComponents(left, true);
        EXPECT_TRUE(left.empty()) << "destroyed once dismissed";
        // The manager's handle outlives the screen and then does nothing.
        handle->DismissImmediately();
        handle->AddAnimationCallback([&] { order.push_back("late"); });
        EXPECT_TRUE(order.empty());
    }
}

// Follows one paged screen through its page changes. The steps build on each other: the counters
// and logs checked later include what earlier steps did.
TEST(DynamicEventScreenBases, PagesSwitchTogetherWithTheirFooterHeaderAndAnalytics) {
    ScreenBases fx;
    auto& screen = fx.Make<TestPagedController>("Paged");
    // Naming the page type opens the screen directly on the history page, although the main page
    // is first in the list.
    screen.Init<TestHistoryPage>(
        fx.manager.get(), fx.Active(), "Card", [] {}, false);
    auto& element = *screen.currentlyDisplayedElement;
    auto* main = element.GetPage<TestMainPage>();
    auto* history = element.GetPage<TestHistoryPage>();
    // Stops the test here if a page is missing, since both pointers are dereferenced from now on.
    ASSERT_TRUE(main && history);
    EXPECT_EQ(element.allContentViews.front(), main) << "the main page comes first";
    EXPECT_EQ(element.currentPageView, history);
    EXPECT_FALSE(main->GetObject().IsActiveSelf());
    EXPECT_TRUE(history->GetObject().IsActiveSelf());
    // The entry point given to Init travels through ShowPage to the page that opens.
    EXPECT_EQ(history->opened, (std::vector<std::string>{"Card"}));
    EXPECT_TRUE(element.footerContainer->IsActiveSelf());

    // The header in use counts down with every update; the unused one is hidden.
    auto* header = dynamic_cast<TestHeader*>(history->headerView.Get());
    ASSERT_EQ(history->headerView->GetObject().Name(), "Header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->inits, 1);
    EXPECT_FALSE(history->alternateHeaderView->GetObject().IsActiveSelf());
    // Called by hand with a small time step; one update must give exactly one timer update on the
    // header in use.
    screen.DoUpdate({0.1f, 0.1f});
    EXPECT_EQ(header->timerUpdates, 1);

    screen.ShowPage<TestMainPage>("Back");
    // Leaving a page cancels its animations, once for the one switch made so far.
    EXPECT_EQ(history->cancelled, 1);
    EXPECT_TRUE(main->GetObject().IsActiveSelf());
    EXPECT_FALSE(history->GetObject().IsActiveSelf());
    // The earlier "Card" opening is absent because the history page records its openings in its
    // own list.
    EXPECT_EQ(fx.OpenedPages(), (std::vector<std::string>{"Back"}));
    // On the main page there is nothing to go back to, so only the close button shows.
    EXPECT_TRUE(element.closeButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(element.backButton->GetObject().IsActiveSelf());
    // The page already shown: no cancelling, no second log line.
    screen.ShowPage<TestMainPage>("Again");
    EXPECT_EQ(main->cancelled, 0);
    EXPECT_EQ(fx.OpenedPages().size(), 1u);
    // A page type the screen lacks is reported and changes nothing.
    {
        KVT::Testing::LogCapture log;
        // TestMissingPage derives from the history page's class, but the cast in GetPage needs the
        // page to be the derived type. The history page is not, so the lookup gives null and the
        // error is logged.
        screen.ShowPage<TestMissingPage>("None");
        EXPECT_TRUE(log.Contains(TBXDynamicEventScreenPagedElementBase::SHOW_PAGE_NULL_ERROR));
    }
    EXPECT_EQ(element.currentPageView, main);

    // The events are invoked directly, so the back button answers even though it is hidden on this
    // page. What is tested is that each button reaches its own hook.
    element.closeButton->button->onClick.Invoke();
    element.backButton->button->onClick.Invoke();
    screen.SetFooterEnabled(false);
    EXPECT_FALSE(element.footerContainer->IsActiveSelf());
    // Shown: the page's opening animations, then the element hears of their end.
    screen.ViewWasShown();
    // The main page holds the callback back, so "shown" can enter the log only through the call
    // that follows.
    ASSERT_TRUE(main->pendingAnimation);
    main->pendingAnimation();
    // The log covers the whole test, so the single "shown" also proves that switching pages
    // earlier did not report one.
    EXPECT_EQ(element.log, (std::vector<std::string>{"close", "back", "shown"}));
}

TEST(DynamicEventScreenBases, APlainInitOpensThePagedScreenOnItsMainPageWithTheAlternateHeader) {
    ScreenBases fx;
    auto& screen = fx.Make<TestPagedController>("Paged");
    auto& element = *screen.currentlyDisplayedElement;
    // Set before Init, because the history page is set up during it, even though the screen opens
    // on another page.
    element.historyView->useAlternate = true;
    // Going through the interface picks the Init that names no page type, the way a caller that
    // knows nothing of pages opens the screen.
    TBXIDynamicEventScreenController& plain = screen;
    plain.Init(fx.manager.get(), fx.Active(), "Widget", nullptr, false);
    EXPECT_EQ(element.currentPageView, element.GetPage<TestMainPage>());
    EXPECT_EQ(fx.OpenedPages(), (std::vector<std::string>{"Widget"}));
    auto* history = element.historyView.Get();
    // The page's headerView now refers to the alternate header, so code that works with the header
    // in use needs no case of its own for it.
    EXPECT_EQ(history->headerView.Get(), history->alternateHeaderView.Get());
    EXPECT_TRUE(history->alternateHeaderView->GetObject().IsActiveSelf());
}

// Opens several popups in turn on one fixture. The calls list is never cleared, so its size shows
// whether a later popup ran a callback.
TEST(DynamicEventScreenBases, TheStartPopupsButtonsDimmerAndSuppressionRow) {
    ScreenBases fx;
    std::vector<std::string> calls;
    // Fills the popup before showing it, and returns once the steps have let the showing finish.
    // The reference is good only until that popup is dismissed.
    auto open = [&](bool tryLaterOption) -> TestStartController& {
        auto& popup = fx.Make<TestStartController>("Start");
        popup.Populate(
            fx.Active(), [&] { calls.push_back("letsGo"); }, tryLaterOption,
            [&] { calls.push_back("tryLater"); });
        fx.ui->ShowView(&popup);
        fx.Steps(12);
        return popup;
    };
    auto& two = open(true);
    auto& element = *two.currentlyDisplayedElement;
    const auto left = fx.Active()->GetExpirationDate() - fx.events.serverTime.now;
    // An event that had already ended would make the comparison of the time left below say little.
    ASSERT_GT(left.Ticks(), 0);
    EXPECT_EQ(element.timeLeftText->GetText(),
              "Starts in " + fx.Active()->GetEventDefinition()->GetTimerDisplay(left));
    EXPECT_EQ(element.tryLaterButton->label->GetText(), "Another Time");
    EXPECT_EQ(element.letsGoButton->label->GetText(), "Let's Play!");
    EXPECT_FALSE(element.eventSuppressionContainer->IsActiveSelf())
        << "hidden until the player has seen events of the kind";
    // The popup is dismissed and destroyed after this, so neither two nor element may be used past
    // the steps that follow.
    element.tryLaterButton->onClick.Invoke();
    fx.Steps(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"tryLater"}));

    // Without the try-later option one button says let's go; the dimmer and
    // the back key dismiss without a callback.
    auto& one = open(false);
    // With one choice left, the try-later button is the one that stays and takes the let's-go
    // text, while the let's-go button is hidden.
    EXPECT_EQ(one.currentlyDisplayedElement->tryLaterButton->label->GetText(), "Let's Play!");
    EXPECT_FALSE(one.currentlyDisplayedElement->letsGoButton->GetObject().IsActiveSelf());
    EXPECT_TRUE(one.clickingDimmerDismissesView());
    EXPECT_TRUE(one.HandleBackButtonPressed());
    fx.Steps(12);
    // Still just the "tryLater" of the first popup, so the back key ran neither callback.
    EXPECT_EQ(calls.size(), 1u);
    auto& tapped = open(false);
    // The popup is destroyed by the dismissal, so a plain reference could not be checked
    // afterwards; the handle turns null instead.
    Engine::Handle<TestStartController> tappedHandle(&tapped);
    ASSERT_NE(tapped.bgDim.Get(), nullptr);
    tapped.bgDim->OnEventTriggerClicked();
    fx.Steps(12);
    EXPECT_EQ(tappedHandle.Get(), nullptr) << "dismissed by the tap on its dimmer";
    EXPECT_EQ(calls.size(), 1u);
    auto& again = open(false);
    // The button is the try-later one, but without the option it carries the let's-go action, as
    // the last entry of calls shows.
    again.currentlyDisplayedElement->tryLaterButton->onClick.Invoke();
    fx.Steps(12);
    EXPECT_EQ(calls.back(), "letsGo");

    // Once events were seen the row shows; its button toggles the kind's viewing.
    fx.manager->seenEventsAtLeastOnce = true;
    // Populate reads whether events were seen only once, so the flag is set before this popup is
    // opened.
    auto& row = open(true);
    auto& rowElement = *row.currentlyDisplayedElement;
    EXPECT_TRUE(rowElement.eventSuppressionContainer->IsActiveSelf());
    EXPECT_FALSE(rowElement.eventSuppressionCheckmark->IsActiveSelf());
    // Each press flips the manager's setting and then refreshes the mark: the first makes events
    // not viewable and shows it, the second makes them viewable again and hides it.
    rowElement.eventSuppressionButton->onClick.Invoke();
    EXPECT_FALSE(fx.manager->AreEventsViewable());
    EXPECT_TRUE(rowElement.eventSuppressionCheckmark->IsActiveSelf());
    rowElement.eventSuppressionButton->onClick.Invoke();
    EXPECT_FALSE(rowElement.eventSuppressionCheckmark->IsActiveSelf());
}

}  // namespace TBX::DynamicEvent::Testing
