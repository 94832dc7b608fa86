// A test event kind drives the events map end to end, in the calling order
// every kind's manager follows: asked for its view, it makes the world-space
// map and the map screen from the shipped template, configures both and
// shows the screen on the UI manager's view stack; each frame it runs the
// map and rewrites the time left; the screen's play button (tapped through
// the engine's input) asks it for the level's deal; a won deal shows the map
// again with the unlock walk to the next level; home dismisses the screen,
// which destroys itself and the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/render/RenderTypes.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiServices.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/map/tests/EventsMapFixture.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::Testing {
namespace {

using UI::KVTTravelEventsHubSagaMapScreenController;

// The kind: a test kind of the framework whose view is its events map.
class MapKind : public TestEventsManager {
public:
    MapKind(EventsMapRig& rig, KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world)
        : TestEventsManager(DateTime(2026, 6, 1, 0, 0, 0)), rig_(rig), ui_(ui), world_(world) {}

    std::int32_t HighestUnlockedLevel() const {
        auto e = Active();
        return e ? e->GetEventProgress() + 1 : 1;
    }
    // The view of this kind is its map.
    void ShowEventView(const std::string& entryPoint) override {
        TestEventsManager::ShowEventView(entryPoint);
        HandleShowSagaMap(false);
    }
    // The kind's calling order; with an unlock the marker walks from the
    // level just won.
    void HandleShowSagaMap(bool unlock) {
        if (!screen.Get())
            screen = KVT::UI::InstantiateMultiLayoutUI<KVTTravelEventsHubSagaMapScreenController>(
                ui_, world_, "eventsmap/screens/KVTEventsHubSagaMapScreen");
        auto* s = screen.Get();
        ASSERT_NE(s, nullptr);
        const std::int32_t highest = HighestUnlockedLevel();
        if (!rig_.map) {
            rig_.Open(highest);  // map, configuration, the shown level and marker
            rig_.map->onLevelBlockerStateUpdated += [this] { UpdatePlayButton(); };
        } else if (unlock) {
            rig_.map->setUnlockNextLevelTransitionInProgress(true);
            rig_.map->UpdateSagaMapCurrentLevel(highest);
            rig_.map->SetSagaMapToLevel(highest - 1, true, true);
            rig_.map->SetSagaMapLevelMarkerToLevel(highest - 1, false);
            rig_.map->ShowPathToHighestLevelLocked();
            s->SetPlayButtonEnabled(false, false, false);
            rig_.map->TransitionFromLastLevelToCurrentLevel([this] {
                if (auto* shown = screen.Get()) shown->SetPlayButtonEnabled(true, true, false);
                calls.push_back("unlocked " + std::to_string(HighestUnlockedLevel()));
            });
        }
        s->services.uiManager = &ui_;
        s->onMapDestroyed = [this] { rig_.map.reset(); };
        s->Configure(rig_.map.get(), "Test Travel", {}, [this] { calls.push_back("dismissed"); });
        s->SetSagaMapUIButtonCallback(
            [this] { calls.push_back("deal level " + std::to_string(HighestUnlockedLevel())); },
            [this] {
                if (auto* shown = screen.Get()) ui_.DismissViewImmediately(shown);
            });
        UpdatePlayButton();
        if (!ui_.IsViewDisplayed(s)) ui_.ShowView(s);
    }
    void UpdatePlayButton() {
        auto* s = screen.Get();
        if (!s || !rig_.map) return;
        const bool blocked = rig_.map->IsLevelBlocked(HighestUnlockedLevel());
        s->UpdatePlayButtonText(
            blocked ? "Unlock" : "Play " + std::to_string(HighestUnlockedLevel()), blocked);
    }
    // A won event deal: the progress rises and the map shows the unlock.
    void WinLevel() {
        Active()->IncrementEventProgress();
        const std::int32_t next = HighestUnlockedLevel();
        rig_.map->OnDealCompleted(next, rig_.now.AddHours(1), rig_.map->GetBlockerLevel());
        HandleShowSagaMap(true);
    }
    // The kind's frame: the map runs and the time left is rewritten.
    void Frame(float seconds) {
        if (rig_.map) rig_.map->DoUpdate({seconds, seconds});
        if (auto* s = screen.Get(); s && Active()) {
            const auto left = Active()->GetEventEndTime() - Common::KVTDateTime::Now();
            const int whole = static_cast<int>(left.TotalSeconds());
            s->UpdateTimeLeftLabel(whole, std::to_string(whole / 3600) + "h");
        }
    }

    Engine::Handle<KVTTravelEventsHubSagaMapScreenController> screen;

private:
    EventsMapRig& rig_;
    KVT::UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
};

class TestKindDrivesMap : public ::testing::Test,
                          public ControlsTest::ControlsFixture,
                          public EventsMapRig {
protected:
    TestKindDrivesMap() {
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsMapScreenTypes(world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        uiServices->input = &world.GetInput();
        kind = std::make_unique<MapKind>(*this, *ui, world);
        kind->levels = kLevels;
        kind->definitions = MakeTestDefinitions();
        kind->eventDefinitionCollection = kind->definitions;
        kind->DoFirstUpdate();
    }
    ~TestKindDrivesMap() override {
        kind.reset();
        map.reset();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            kind->Frame(kFrame);
            Step(kFrame);
        }
    }
    // A tap of the first finger at the centre of a UI element.
    void Tap(Engine::Object& element) {
        const auto* rect = Engine::UI::RectTransform::Of(element);
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector3 centre = camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        for (auto phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended}) {
            world.GetInput().BeginFrame();
            world.GetInput().TouchChanged(0, phase, centre.x, centre.y);
            Step(kFrame);
        }
    }

    TestClock clock;
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    std::unique_ptr<MapKind> kind;
};

TEST_F(TestKindDrivesMap, TheKindOpensItsMapPlaysAWonLevelsUnlockAndClosesIt) {
    ASSERT_NE(kind->Active(), nullptr) << "the week's event runs";
    kind->ShowEventView("Hub");
    auto* screen = kind->screen.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(ui->IsViewDisplayed(screen));
    Run(30);  // past the screen's presentation
    EXPECT_TRUE(screen->isShowing());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(screen->sagaMapWorldSpaceController(), map.get());
    EXPECT_TRUE(map->active());
    EXPECT_EQ(scroller().markedLevel(), 1);
    auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->playButtonLabel->GetText(), "Play 1");
    EXPECT_FALSE(e->textCountdownTimer->GetText().empty())
        << "the kind's frame wrote the time left";

    // The play button, tapped through the engine's input, asks for the deal.
    ASSERT_NE(e->buttonPlay.Get(), nullptr);
    Tap(e->buttonPlay->GetObject());
    ASSERT_FALSE(kind->calls.empty());
    EXPECT_EQ(kind->calls.back(), "deal level 1");

    // The deal is won: the marker walks to level 2, the path between fills
    // and the play button comes back with the new level.
    kind->WinLevel();
    EXPECT_TRUE(map->isUnlockNextLevelTransitionInProgress());
    EXPECT_FALSE(e->buttonPlay->Interactable());
    Run(60 * 5);
    EXPECT_FALSE(map->isUnlockNextLevelTransitionInProgress());
    EXPECT_EQ(scroller().markedLevel(), 2);
    EXPECT_EQ(kind->calls.back(), "unlocked 2");
    EXPECT_TRUE(e->buttonPlay->Interactable());
    EXPECT_EQ(e->playButtonLabel->GetText(), "Play 2");
    const auto* segment = map->sagaMapWorldSpaceScrollView().GetPathSegmentStartingAtLevel(1);
    ASSERT_NE(segment, nullptr);
    EXPECT_FALSE(segment->locked());

    // Home: the screen goes from the view stack and takes the map with it.
    screen->HandleBackButtonPressed();
    Run(2);
    EXPECT_FALSE(ui->IsViewDisplayed()) << "the view stack is empty";
    EXPECT_EQ(map, nullptr) << "the screen destroyed the map and the kind let it go";
    EXPECT_EQ(kind->screen.Get(), nullptr) << "the screen destroyed itself";
    EXPECT_NE(std::find(kind->calls.begin(), kind->calls.end(), "dismissed"), kind->calls.end());
}

}  // namespace
}  // namespace KVT::Events::Testing
