/*
 * Gives screen tests a UI world, a weekly manager and a live map controller, and lets them draw
 * the result into a texture in memory. The constructor registers the component types, installs a
 * font, builds a themed event and creates the map, but it does not configure the map, so a test
 * calls ConfigureMap when it needs a current level. Make then instantiates a screen under the
 * shared ui root, and Render lays out and draws whatever the world holds at that moment.
 */
#pragma once
// The map's screens on their shipped templates: a UI world with the
// controls', the weekly events' and the map's types, the weekly events
// manager's test subclass holding a 30-level week (badges at 10, 20 and 30)
// on the shipped map definitions, with a themed event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "events/sagamap/KVTSagaMapScreenController.h"
#include "events/sagamap/KVTSagaMapTypes.h"
#include "events/sagamap/KVTSagaMapWorldSpaceController.h"
#include "events/sagamap/KVTWeeklyEventsBadgesScreenController.h"
#include "events/sagamap/KVTWeeklyEventsPlayfieldButtonController.h"
#include "events/sagamap/tests/SagaMapFixture.h"
#include "events/weekly/KVTWeeklyEventsTypes.h"
#include "events/weekly/tests/WeeklyFixture.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::SagaMap::Testing {

// Answers the button question from a plain flag, so a test can hide or show the button without
// arranging event state that would lead to it.
class ScreensWeeklyManager : public Events::WeeklyTesting::TestWeeklyEventsManager {
public:
    bool ShouldShowPlayfieldButton() const override { return showButton; }
    bool showButton = true;
};

// The world and ui come from the ControlsFixture base. Bases are built before members and
// destroyed after them, so both exist for the whole life of the map and the other members here.
struct SagaMapScreensFixture : ::testing::Test, ControlsTest::ControlsFixture {
    SagaMapScreensFixture() {
        Engine::RegisterRenderTypes(world);
        Events::UI::RegisterWeeklyEventsTypes(world);
        RegisterSagaMapTypes(world);
        fonts.AddDefaultFont();
        // Services already present in the world are reused, and new ones are installed when there
        // are none, so the font assignment below reaches the set the world uses.
        uiServices = Engine::UI::UiServices::Find(world);
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        // A pointer to the member, not a copy: the library has to stay in place while text is laid
        // out or drawn.
        uiServices->fonts = &fonts;
        weekly.weeklyEventsData = Events::WeeklyTesting::MakeData();
        auto theme = std::make_shared<Events::KVTEventMapTheme>();
        theme->mapBackgroundColor = {0.1f, 0.2f, 0.3f, 1};
        theme->subheaderColor = {0.4f, 0.5f, 0.6f, 1};
        theme->dividerColor = {0.9f, 0.8f, 0.1f, 1};
        theme->mapBackgroundResourceDefinition = {"weekly_art", "map_back",
                                                  "Images/Weekly/back.png"};
        definition.mapTheme = theme;
        definition.locationNameText = "Lisbon";
        KVTSagaMapWorldSpaceServices s;
        // The predicate itself is dropped; just the call is counted, so no test can evaluate the
        // limiter's condition through this fixture.
        s.registerFrameRatePredicate = [this](const void*, std::function<bool()>) { ++limiterOn; };
        s.removeFrameRatePredicate = [this](const void*) { ++limiterOff; };
        // A fixed time keeps anything the map derives from the clock the same on each run.
        s.now = [] { return System::DateTime(2026, 3, 1, 12, 0, 0); };
        s.rewardedVideosEnabled = [] { return true; };
        map = KVTSagaMapWorldSpaceController::Create(definitions, std::move(s));
        config.totalNumLevels = 30;
        config.badgeObtainLevels = {10, 20, 30};
        config.decorationConfigs = {5, 15};
        // The config holds the address of the definition member, so the theme and location name
        // set above are reached through it, and a test may still change the definition afterwards.
        config.weeklyEventDefinition = &definition;
    }
    // The map goes first because its service callbacks write to limiterOn and limiterOff, which
    // are declared after it and would otherwise end their lifetime before it does.
    ~SagaMapScreensFixture() override { map.reset(); }

    void ConfigureMap(std::int32_t level) {
        map->Configure(level, config, [](std::int32_t) {});
    }
    // The path names the layout template. The screen is returned as a plain pointer, and the
    // fixture keeps no record of it.
    template <typename Screen>
    Screen* Make(const std::string& path) {
        return UI::InstantiateMultiLayoutUI<Screen>(*ui, world, path);
    }

    // The canvas drawn by the CPU rasteriser; saved under SAGAMAP_SHOTS when set.
    std::shared_ptr<Engine::Texture> Render(const std::string& name) {
        // Layout is brought up to date first, since a test may have changed texts or sizes without
        // running a frame.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        auto frame = std::make_shared<Engine::Texture>(world.GetScreen().Width(),
                                                       world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(*frame);
        renderer.Render(world, out);
        // Without the variable no file is written. With it set to "shots" and the name "map", the
        // picture goes to shots/map.png.
        if (const char* dir = std::getenv("SAGAMAP_SHOTS"))
            frame->SavePng(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    Engine::SceneRenderer renderer;
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    ScreensWeeklyManager weekly;
    Events::KVTWeeklyEventDefinition definition;
    KVTSagaMapDefinitionsAsset definitions = ShippedDefinitions();
    Events::KVTSagaMapWeeklyEventsConfigData config;
    std::unique_ptr<KVTSagaMapWorldSpaceController> map;
    // These count calls and do not tell whether a predicate is registered now; a test compares the
    // two to see that each registration was undone.
    int limiterOn = 0, limiterOff = 0;
};

}  // namespace KVT::SagaMap::Testing
