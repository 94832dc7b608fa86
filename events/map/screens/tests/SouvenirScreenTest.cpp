// The souvenir map screen's scrapbook glue: while the scrapbook shows, the
// rewards button closes it instead of opening the reward collection and
// the settings and goals buttons do nothing; the badge flight needs the
// shop node, and a layout without a scrapbook is skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiServices.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/map/tests/EventsMapFixture.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::Testing {
namespace {

using UI::KVTEventsHubSagaMapScreenElements;
using UI::KVTTravelSouvenirEventsHubSagaMapScreenController;

// Reads the whole file under the source tree's assets folder. The stream's state isn't checked, so
// a file that can't be opened gives an empty string.
std::string Asset(const std::string& relative) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Changes every occurrence, not only the first. The pattern must not be empty, since an empty one
// is found at each position and the loop would never end. The callers keep the JSON quotes in the
// pattern, so a longer type name that merely contains it stays untouched.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the pattern isn't
    // matched again: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A souvenir layout with a scrapbook that records what it is asked.
class TestSouvenirLayout : public KVTEventsHubSagaMapScreenElements,
                           public UI::KVTISouvenirScrapbookLayout {
public:
    // Hands the table on to the shipped elements' description, so the template's fields fill this
    // layout too. The recording members aren't described and start from their initializers.
    static void DescribeFields(Engine::FieldTable<TestSouvenirLayout>& t) {
        auto base = t.template As<KVTEventsHubSagaMapScreenElements>();
        KVTEventsHubSagaMapScreenElements::DescribeFields(base);
    }
    void CreateScrapbook(int) override { has = true; }
    bool HasScrapbook() const override { return has; }
    bool IsScrapbookShowing() const override { return showing; }
    // Calls back before returning, as the other animations here do, so a test can check the
    // outcome without stepping time. An empty callback is accepted.
    void FlyBadgeToScrapbook(SagaMap::KVTMapPoint, std::function<void()> done) override {
        ++flights;
        if (done) done();
    }
    void ShowNewBadgeSlot() override {}
    void SlideScrapbookIn(std::function<void()> done) override {
        // Set before the callback runs, so code called from it already sees the scrapbook as
        // showing. The dismissal clears the flag in the same order.
        showing = true;
        if (done) done();
    }
    void ActivateScrapbook() override { showing = true; }
    void PlayEventCompleted(std::function<void()> done) override {
        if (done) done();
    }
    void DismissScrapbook(bool, std::function<void()> done) override {
        showing = false;
        if (done) done();
    }
    void CancelScrapbookAnimations() override { ++cancels; }
    void UpdateScrapbookSizing() override {}
    void MoveHomeButtonToFront() override {}
    bool has = false, showing = false;
    int flights = 0, cancels = 0;
};

// The souvenir screen on the shipped templates with the test layout.
class TestSouvenirScreen : public KVTTravelSouvenirEventsHubSagaMapScreenController {
public:
    static void DescribeFields(Engine::FieldTable<TestSouvenirScreen>& t) {
        auto base = t.template As<KVTEventsHubSagaMapScreenController>();
        KVTEventsHubSagaMapScreenController::DescribeFields(base);
    }

protected:
    // Ignores the template it is given: whichever layout is asked for, the portrait one is built
    // with the test layout in place of the shipped elements.
    void CreateLayoutInstance(const TemplatePtr&) override {
        // Static, so the file is read and patched on the first call only and each later screen
        // instantiates the same template.
        static const auto layout = Engine::ObjectTemplate::FromText(
            Replace(Asset("eventsmap/screens/KVTEventsHubSagaMapScreenPortrait.json"),
                    "\"KVTEventsHubSagaMapScreenElements\"", "\"TestSouvenirLayout\""),
            "TestSouvenirLayout.json");
        Engine::Object* object = GetWorld().Instantiate(*layout, &GetObject());
        // Looked up by the base type, and listed only if the object was made and carries such a
        // component.
        if (auto* e = object ? object->Find<KVTEventsHubSagaMapScreenElements>() : nullptr)
            instancedLayouts.push_back(e);
    }
};

// Each test starts with a screen that is configured but not yet shown, its hooks replaced by
// counters.
class SouvenirScreenTest : public ::testing::Test,
                           public ControlsTest::ControlsFixture,
                           public EventsMapRig {
protected:
    SouvenirScreenTest() {
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsMapScreenTypes(world);
        // The names must match those written into the patched templates, and be registered before
        // the screen is instantiated from them below.
        world.Registry().Register<TestSouvenirLayout>("TestSouvenirLayout");
        world.Registry().Register<TestSouvenirScreen>("TestSouvenirScreen");
        Open(5);
        const auto controller = Engine::ObjectTemplate::FromText(
            Replace(Asset("eventsmap/screens/KVTEventsHubSagaMapScreen.json"),
                    "\"KVTTravelEventsHubSagaMapScreenController\"", "\"TestSouvenirScreen\""),
            "TestSouvenirScreen.json");
        screen = KVT::UI::InstantiateMultiLayoutUI<TestSouvenirScreen>(*ui, *controller);
        screen->services.showRewardCollection = [this] { ++collections; };
        screen->services.showSettingsMenu = [this] { ++settings; };
        screen->services.showGoals = [this] { ++goals; };
        screen->dismissScrapbookByManager = [this] { ++managerDismissals; };
        screen->Configure(map.get(), "Souvenirs", {}, nullptr);
        // Null if the displayed element isn't the test layout, which is why the tests assert it
        // first.
        layout = dynamic_cast<TestSouvenirLayout*>(screen->currentlyDisplayedElement);
    }
    TestSouvenirScreen* screen = nullptr;
    TestSouvenirLayout* layout = nullptr;
    int collections = 0, settings = 0, goals = 0, managerDismissals = 0;
};

TEST_F(SouvenirScreenTest, WhileTheScrapbookShowsRewardsClosesItAndTheOtherButtonsRest) {
    ASSERT_NE(layout, nullptr);
    screen->GetObject().SetActive(true);  // as when shown
    screen->CreateScrapbook(1);
    bool slid = false;
    screen->AnimateScrapbookSlideIn([&] { slid = true; });
    EXPECT_TRUE(slid);
    ASSERT_TRUE(screen->IsScrapbookShowing());
    screen->ShowSettings();
    screen->ShowGoals();
    screen->ShowRewardsScreen();
    // The counters only go up, so a sum of zero proves that none of the three hooks ran.
    EXPECT_EQ(settings + goals + collections, 0);
    // The rewards press went to this hook instead. Here it only counts, so the scrapbook is still
    // showing and the test has to dismiss it itself.
    EXPECT_EQ(managerDismissals, 1);
    bool closed = false;
    screen->DismissScrapbook([&] { closed = true; });
    EXPECT_TRUE(closed);
    screen->ShowRewardsScreen();
    screen->ShowSettings();
    screen->ShowGoals();
    // Exactly one each: the presses made while the scrapbook showed were dropped, not kept for
    // later.
    EXPECT_EQ(collections, 1);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(goals, 1);
}

TEST_F(SouvenirScreenTest, TheBadgeFlightNeedsTheShopNodeJustPassed) {
    ASSERT_NE(layout, nullptr);
    bool done = false;
    // Level 4 is a plain node: the flight ends at once.
    screen->StartShopBadgeToScrapbookAnimation([&] { done = true; }, 5);
    // The callback still runs when there is no flight, so a caller waiting on it can go on. With
    // the layout's count at zero, it can't have come from the layout.
    EXPECT_TRUE(done);
    EXPECT_EQ(layout->flights, 0);
    // A layout change cancels the scrapbook's animations.
    screen->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    EXPECT_GE(layout->cancels, 1);
}

}  // namespace
}  // namespace KVT::Events::Testing
