// The events map screen on its shipped templates over the 30-level test
// map: showing swaps the cameras and shows the map, the time-left label
// changes only with its whole seconds, the play button never gleams while
// off, the safe area grows header and footer, the back key acts as home,
// and the dismissal destroys the screen and the map. Set EVENTSMAP_SHOTS to
// keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/map/tests/EventsMapFixture.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::Testing {
namespace {

using UI::KVTEventsHubSagaMapScreenController;
using UI::KVTEventsHubSagaMapScreenElements;
using UI::KVTTravelEventsHubSagaMapScreenController;

class MapScreenTest : public ::testing::Test,
                      public ControlsTest::ControlsFixture,
                      public EventsMapRig {
protected:
    MapScreenTest() : ControlsFixture(1080, 1920) {
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsMapScreenTypes(world);
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
    }
    KVTTravelEventsHubSagaMapScreenController* Make() {
        Open(8);
        auto* screen = KVT::UI::InstantiateMultiLayoutUI<KVTTravelEventsHubSagaMapScreenController>(
            *ui, world, "eventsmap/screens/KVTEventsHubSagaMapScreen");
        if (!screen) return nullptr;
        screen->services.uiManager = ui.get();
        screen->services.setGameCameraActive = [this](bool on) { gameCamera = on; };
        screen->services.logEvent = [this](const std::string& name, const std::string& key,
                                           const std::string& value) {
            logged.push_back(name + ":" + key + "=" + value);
        };
        screen->services.playMapMusic = [this] { ++musicPlays; };
        screen->services.stopMapMusic = [this] { ++musicStops; };
        screen->services.showHud = [this] { ++hudShown; };
        UI::KVTEventsHubSagaMapScreenThemeConfig theme;
        theme.headerColor = {0.8f, 0.3f, 0.3f, 1.0f};
        theme.footerColor = {0.16f, 0.36f, 0.6f, 1.0f};
        theme.homeButtonColor = {0.95f, 0.55f, 0.3f, 1.0f};
        screen->Configure(map.get(), "Summer Travel", theme, [this] { ++dismissed; });
        screen->SetSagaMapUIButtonCallback([this] { ++plays; }, [this] { ++homes; });
        return screen;
    }
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    bool gameCamera = true;
    int plays = 0, homes = 0, dismissed = 0, musicPlays = 0, musicStops = 0, hudShown = 0;
    std::vector<std::string> logged;
};

TEST_F(MapScreenTest, ShowingSwapsTheCamerasAndDismissalDestroysScreenAndMap) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sagaMapNameText->GetText(), "Summer Travel");
    EXPECT_EQ(e->headerImage->GetColor(), Engine::Color(0.8f, 0.3f, 0.3f, 1.0f));
    screen->ViewWillBeShown();
    screen->ViewWasShown();
    EXPECT_TRUE(screen->isShowing());
    EXPECT_FALSE(gameCamera);
    EXPECT_TRUE(map->sagaMapCamera().active);
    EXPECT_TRUE(map->active());
    EXPECT_EQ(musicPlays, 2);  // enabled, then shown
    EXPECT_NE(std::find(logged.begin(), logged.end(), "EventMapShown:="), logged.end());
    if (const char* dir = std::getenv("EVENTSMAP_SHOTS")) {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer renderer;
        renderer.Render(world, out);
        frame.SavePng(std::filesystem::path(dir) / "eventsmap_screen.png");
    }
    // Settings log the map's entry point.
    screen->ShowSettings();
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        "SettingsEnter:parameter_settings_entry_point=TravelSagaMap"),
              logged.end());
    // The back key is home, and consumed.
    EXPECT_TRUE(screen->HandleBackButtonPressed());
    EXPECT_EQ(homes, 1);
    bool mapGone = false;
    screen->onMapDestroyed = [&] { mapGone = true; };
    screen->ViewWillBeDismissed();
    EXPECT_TRUE(gameCamera);
    EXPECT_FALSE(screen->isShowing());
    screen->ViewWasDismissed();
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(mapGone);
    EXPECT_TRUE(map->destroyed());
    EXPECT_EQ(musicStops, 1);
    EXPECT_EQ(hudShown, 1);
}

TEST_F(MapScreenTest, TheTimeLeftChangesWithItsSecondsAndTheOffPlayButtonNeverGleams) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    e->textCountdownTimer->SetText("start");
    screen->UpdateTimeLeftLabel(0, "0s");  // the stored value starts at 0
    EXPECT_EQ(e->textCountdownTimer->GetText(), "start");
    screen->UpdateTimeLeftLabel(65, "1m 5s");
    EXPECT_EQ(e->textCountdownTimer->GetText(), "1m 5s");
    screen->UpdateTimeLeftLabel(65, "other");
    EXPECT_EQ(e->textCountdownTimer->GetText(), "1m 5s");
    screen->SetPlayButtonEnabled(false, true, true);
    EXPECT_FALSE(e->buttonPlay->Interactable());
    EXPECT_EQ(e->playButtonGleamSpeed, 0.0f);
    EXPECT_TRUE(e->buttonPlayChallengeBorder->IsActiveSelf());
    screen->SetPlayButtonEnabled(true, true, false);
    EXPECT_FLOAT_EQ(e->playButtonGleamSpeed, KVTEventsHubSagaMapScreenController::GLEAM_SPEED);
    screen->UpdatePlayButtonText("Unlock", true);
    EXPECT_EQ(e->playButtonLabel->GetText(), "Unlock");
    EXPECT_TRUE(e->buttonPlayAD->IsActiveSelf());
    e->buttonPlay->onClick.Invoke();
    EXPECT_EQ(plays, 1);
}

TEST_F(MapScreenTest, TheSafeAreaGrowsHeaderAndFooterAndPlacesTheScrollArea) {
    auto* screen = Make();
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    const float header = e->headerBackgroundHeight, footer = e->footerBackgroundHeight;
    ASSERT_GT(header, 0.0f);
    e->ApplySafeAreaInsets(90.0f, 60.0f, 10.0f, 20.0f);
    EXPECT_FLOAT_EQ(e->headerBackgroundRect->SizeDelta().y, header + 90.0f);
    EXPECT_FLOAT_EQ(e->footerBackgroundRect->SizeDelta().y, footer + 60.0f);
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMin().x, 10.0f);
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMin().y, footer + 60.0f);
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMax().x, -20.0f);
    // Below the top inset and the one header row of 160.
    EXPECT_FLOAT_EQ(e->scrollArea->OffsetMax().y, -(90.0f + 160.0f));
}

}  // namespace
}  // namespace KVT::Events::Testing
