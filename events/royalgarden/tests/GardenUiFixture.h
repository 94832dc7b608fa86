#pragma once
// The garden's screens on their real templates: the garden fixture's clock,
// texts, definitions and kind, in a UI world with the controls', the events
// screens', the render and the garden's types, the events hub with its
// in-game button on the UI manager, and offscreen renders written to
// ROYALGARDEN_SHOTS when it names a folder.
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
#include "engine/ui/UiServices.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/hub/KVTEventsHubTypes.h"
#include "events/royalgarden/KVTRoyalGardenUITypes.h"
#include "events/royalgarden/tests/RoyalGardenFixture.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::RoyalGarden::Testing {

// The hub with a settable answer to "show the events button".
class ButtonHub : public KVTEventsHubManager {
public:
    bool ShouldShowPlayfieldButton() const override { return showButton; }
    bool showButton = true;
};

class GardenUiFixture : public RoyalGardenFixture, public ControlsTest::ControlsFixture {
protected:
    using RoyalGardenFixture::analytics;
    using RoyalGardenFixture::log;
    using RoyalGardenFixture::manager;

    explicit GardenUiFixture(int width = 1080, int height = 1920)
        : ControlsTest::ControlsFixture(width, height) {
        // The kind's analytics are the garden fixture's.
        Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsHubTypes(world);
        RegisterRoyalGardenUITypes(world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        eventsHub.services.kvtUIManager = ui.get();
        eventsHub.services.isExistingUser = [] { return true; };
        eventsHub.services.eventsEnabled = [] { return true; };
        eventsHub.services.isToolbarShowing = [] { return false; };
        eventsHub.services.miniBottomBarHeight = [] { return 40.0f; };
        Common::KVTDictionaryStorage empty;
        eventsHub.LoadMyData(empty);
        eventsHub.DoFirstUpdate();
    }
    ~GardenUiFixture() override { manager.reset(); }  // the kind's views before the world

    static std::filesystem::path root() {
        return std::filesystem::path(RUMMY_SOURCE_DIR) / "assets";
    }
    void Rotate(int width, int height) {
        world.GetScreen().SetSize(width, height);
        camera->SetOrthographicSize(static_cast<float>(height) / 2);
        Step();
    }
    std::shared_ptr<Engine::Texture> Render(const std::string& name) {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        auto frame = std::make_shared<Engine::Texture>(world.GetScreen().Width(),
                                                       world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(*frame);
        renderer.Render(world, out);
        if (const char* dir = std::getenv("ROYALGARDEN_SHOTS"))
            frame->SavePng(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    Engine::SceneRenderer renderer;
    ButtonHub eventsHub;
};

}  // namespace KVT::Events::RoyalGarden::Testing
