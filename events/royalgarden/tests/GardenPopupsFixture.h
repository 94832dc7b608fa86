#pragma once
// The garden's popups on their real templates: a UI world with the
// controls', the events screens' and the garden's types, the events hub
// with its in-game button on the UI manager, and the kind placed with an
// active event, its sounds recorded. Renders go to ROYALGARDEN_SHOTS when set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/hub/KVTEventsHubTypes.h"
#include "events/royalgarden/KVTRoyalGardenExtraCansPromptController.h"
#include "events/royalgarden/KVTRoyalGardenUITypes.h"
#include "events/royalgarden/KVTRoyalGardenWateringCansEarnedController.h"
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

struct GardenPopupsFixture : ::testing::Test, ControlsTest::ControlsFixture {
    GardenPopupsFixture() {
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsHubTypes(world);
        RegisterRoyalGardenUITypes(world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        Common::KVTUtil::GetSharedRandom().Reseed(71);
        clock.Set(System::DateTime(2026, 6, 10, 12, 0, 0));
        hub.services.uiManager = ui.get();
        hub.services.isExistingUser = [] { return true; };
        hub.services.eventsEnabled = [] { return true; };
        hub.services.isToolbarShowing = [] { return false; };
        hub.services.miniBottomBarHeight = [] { return 40.0f; };
        Common::KVTDictionaryStorage empty;
        hub.LoadMyData(empty);
        hub.DoFirstUpdate();
        PlaceGarden();
        Step();
    }
    ~GardenPopupsFixture() override { garden.reset(); }

    void PlaceGarden() {
        garden.emplace();
        auto& m = *garden;
        m.eventRefreshDayOfWeek = System::DayOfWeek::Monday;
        m.eventRefreshHour = 0;
        m.eventDurationInDays = 7;
        m.defaultCansConfig = KVTRoyalGardenAwardedCansConfig{};
        m.defaultCansConfig->defaultWateringCansAwardedPerDeal = 3;
        auto definitions = std::make_shared<KVTRoyalGardenEventDefinitionCollection>();
        definitions->eventDefinitions = {Week(20260607), Week(20260614)};
        definitions->_bronzePot = "Images/RoyalGarden/garden_pot_bronze";
        definitions->_silverPot = "Images/RoyalGarden/garden_pot_silver";
        definitions->_goldPot = "Images/RoyalGarden/garden_pot_gold";
        m.eventDefinitionCollection = definitions;
        m.SetRoyalGardenDefinition(MakeGardenDefinition());
        m.gardenServices.isGameInProgress = [] { return false; };
        m.gardenServices.eventsEnabled = [] { return true; };
        m.gardenServices.isExistingUser = [] { return true; };
        m.gardenServices.playAudioHook = [this](std::string_view h) { sounds.emplace_back(h); };
        m.gardenServices.sendBackgroundCameraToBack = [this] { calls.push_back("camera back"); };
        m.gardenServices.bringBackgroundCameraToFront = [this] { calls.push_back("camera front"); };
        m.gardenServices.showHud = [this] { calls.push_back("hud"); };
        m.DoFirstUpdate();
    }
    KVTRoyalGardenEventsManager::InstanceRef Event() const { return garden->activeEvent(); }
    int Badge() const { return Event() ? Event()->GetPlayfieldButtonBadgeNumber() : -1; }

    template <typename Screen>
    Screen* Make(const std::string& path) {
        return KVT::UI::InstantiateMultiLayoutUI<Screen>(*ui, world, path);
    }
    // Frames of 50 ms; each new badge number is kept.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            Step();
            if (badges.empty() || badges.back() != Badge()) badges.push_back(Badge());
        }
    }
    std::vector<std::string> SoundsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& s : sounds)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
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

    Events::Testing::TestClock clock{"UTC0"};
    GardenTexts texts;
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    Engine::SceneRenderer renderer;
    ButtonHub hub;
    std::optional<TestGardenManager> garden;
    std::vector<std::string> sounds, calls;
    std::vector<int> badges;
};

}  // namespace KVT::Events::RoyalGarden::Testing
