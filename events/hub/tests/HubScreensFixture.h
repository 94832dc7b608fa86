/*
 * Assembles a hub, two event kinds and a UI world so that a test can open the hub's screens and
 * look at the outcome. The constructor ties the hub's services to members such as deal,
 * rightHanded and sounds, so a test steers the hub by changing those members or by replacing a
 * callback. It leaves the hub unstarted: a test first swaps whatever must be in place at the
 * start, then calls Begin, then shows screens and steps frames. Both kinds share one set of
 * definitions, which ReadAuthoredDefinitions fills from the test asset, and Render draws whatever
 * the world holds at that moment.
 */
#pragma once
// The hub's screens on the real templates under assets/events: a UI world
// with the controls' types and the events screens' types, a UI manager the
// hub shows its screens on, two test kinds under the hub, and offscreen
// renders written when EVENTS_SHOTS names a folder. THub is the hub placed:
// the framework's, or a test's hub that replaces some of its operations.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "events/framework/tests/EventFrameworkFixture.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/hub/KVTEventsHubTypes.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::Testing {

template <typename THub>
struct HubScreensFixtureOf : ControlsTest::ControlsFixture {
    explicit HubScreensFixtureOf(int width = 1080, int height = 1920)
        : ControlsFixture(width, height) {
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsHubTypes(world);
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        // Services are installed only when the world has none, so settings made on existing ones
        // stay.
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        // A fixed Wednesday noon keeps the countdowns and the years the tests expect repeatable.
        clock.Set(DateTime(2026, 6, 10, 12, 0, 0));
        hub.services.kvtUIManager = ui.get();
        hub.services.isExistingUser = [] { return true; };
        hub.services.eventsEnabled = [] { return true; };
        // The callback reads the member at every call, so a test can flip rightHanded later;
        // capturing this ties the fixture to the address it was built at.
        hub.services.isRightHandMode = [this] { return rightHanded; };
        hub.services.isToolbarShowing = [] { return false; };
        hub.services.miniBottomBarHeight = [] { return 40.0f; };
        hub.services.currentDeal = [this] { return deal; };
        hub.services.playAudioHook = [this](std::string_view h) { sounds.emplace_back(h); };
        // The kinds have different types, and a braced list needs one, hence the casts to the
        // common interface.
        for (auto* k : {static_cast<Common::KVTISingletonManager*>(first.get()),
                        static_cast<Common::KVTISingletonManager*>(second.get())})
            hub.AddEventKindInScene(*k);
        // Both kinds hold the same object, so a definition changed through one kind changes for
        // the other too.
        first->definitions = second->definitions = definitions;
        first->eventDefinitionCollection = second->eventDefinitionCollection = definitions;
        first->services.currentDeal = second->services.currentDeal = [this] { return deal; };
        ReadAuthoredDefinitions();
    }
    // The themes, names and art of assets/events/EventDefinitionsTest.json.
    void ReadAuthoredDefinitions() {
        // If the file can't be opened, the parser gets no input and throws, so the fixture fails
        // at construction and not later with bare cards.
        std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                         "/assets/events/EventDefinitionsTest.json");
        const auto doc = nlohmann::json::parse(in);
        for (const auto& authored : doc.at("definitions")) {
            for (auto& d : definitions->eventDefinitions) {
                // Entries are matched by id: an authored entry without a counterpart is passed
                // over, and a test definition without one keeps its own values.
                if (d->definitionId() != authored.at("definitionId").get<int>()) continue;
                d->eventName.kvtKey = authored.at("eventName").get<std::string>();
                d->art.name = authored.at("art").get<std::string>();
                d->art.artFolder = "Images/Events/";
                const auto& t = authored.at("hubTheme");
                KVTEventHubWidgetThemeDefinition theme;
                auto color = [](const nlohmann::json& c) {
                    return Engine::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                         c[3].get<float>());
                };
                theme.headerColor = color(t.at("headerColor"));
                theme.footerColor = color(t.at("footerColor"));
                const auto& b = t.at("backgroundImageSettings");
                theme.backgroundImageSettings.backgroundImageType =
                    static_cast<KVTEventHubWidgetThemeDefinition::ImageType>(
                        b.at("backgroundImageType").get<int>());
                theme.backgroundImageSettings.preserveAspectRatio =
                    b.at("preserveAspectRatio").get<bool>();
                theme.backgroundImageSettings.pixelsPerUnitMultiplier =
                    b.at("pixelsPerUnitMultiplier").get<float>();
                d->theme = theme;
            }
        }
    }
    void Begin() {
        // Loading comes before the first update, here from a storage without saved values. Once
        // this returns, tests can ask for the playfield button.
        Common::KVTDictionaryStorage empty;
        hub.LoadMyData(empty);
        hub.DoFirstUpdate();
    }
    // Writes the frame as <name>.png into EVENTS_SHOTS, when set; answers the frame.
    std::shared_ptr<Engine::Texture> Render(const std::string& name) {
        // Layout is brought up to date first, so changes made since the last frame are in the
        // picture.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        auto frame = std::make_shared<Engine::Texture>(world.GetScreen().Width(),
                                                       world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(*frame);
        renderer.Render(world, out);
        // An unset variable yields null and skips the file; the frame is returned either way for
        // pixel checks.
        if (const char* dir = std::getenv("EVENTS_SHOTS"))
            frame->SavePng(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::SceneRenderer renderer;
    TestClock clock;
    KeyTexts texts;
    std::shared_ptr<TestDefinitions> definitions = MakeTestDefinitions();
    // Declared before the two kinds it is given, so it is destroyed after them.
    THub hub;
    std::unique_ptr<TestEventsManager> first =
        std::make_unique<TestEventsManager>(AnchorMonday(), "First");
    std::unique_ptr<SecondTestEventsManager> second =
        std::make_unique<SecondTestEventsManager>(DateTime(2026, 6, 3), "Second");
    bool rightHanded = false;
    const Common::KVTDealBase* deal = nullptr;
    std::vector<std::string> sounds;
};

using HubScreensFixture = HubScreensFixtureOf<KVTEventsHubManager>;

}  // namespace KVT::Events::Testing
