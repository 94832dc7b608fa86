#pragma once
// A UI world with the shell widgets' component types (and the objectives'
// header area, which the header layouts carry) and a widget host that points
// at the fixture's UI manager; the header and toolbar come from their
// templates under assets/shell/widgets, or from layouts without the
// objective area.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/objectives/KVTObjectivesTypes.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/shell/widgets/KVTShellWidgetFactory.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/rummy/RummyShellWidgetsTypes.h"
#include "ui/shell/widgets/toolbar/RummyToolbarController.h"

namespace ShellWidgetsTest {

using namespace KVT::UI;

inline constexpr const char* HEADER_PATH = "shell/widgets/KVTHeader";
inline constexpr const char* TOOLBAR_PATH = "shell/widgets/RummyToolbar";

inline constexpr const char* HEADER_LAYOUTS[] = {"PhonePortrait", "PhoneLandscape",
                                                 "TabletPortrait", "TabletLandscape"};

// The shipped layouts with their objective area taken out, held for as long
// as the world may load them.
inline std::vector<std::shared_ptr<Engine::ObjectTemplate>> LayoutsWithoutObjectiveArea(
    Engine::World& world) {
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> held;
    for (const char* name : HEADER_LAYOUTS) {
        const std::string path = std::string("shell/widgets/KVTHeader") + name + ".json";
        auto shipped = world.GetResources().Load<Engine::ObjectTemplate>(path);
        if (!shipped) continue;
        nlohmann::json doc = shipped->Document();
        nlohmann::json& top = doc["objects"][0];
        for (nlohmann::json& c : top["components"]) c.erase("objectiveHeaderElements");
        nlohmann::json& children = top["children"][0]["children"];
        for (auto it = children.begin(); it != children.end();)
            it = (*it)["name"] == "ObjectiveHeader" ? children.erase(it) : it + 1;
        held.push_back(Engine::ObjectTemplate::FromText(doc.dump(), path));
        world.GetResources().Add<Engine::ObjectTemplate>(path, held.back());
    }
    return held;
}

struct ShellFixture : ControlsTest::ControlsFixture {
    KVTShellWidgetsHost widgetsHost;
    KVTShellWidgetFactory factory;

    explicit ShellFixture(int width = 1080, int height = 1920) : ControlsFixture(width, height) {
        // The bars' button icons are pictures loaded with their templates.
        Engine::RegisterRenderTypes(world);
        Rummy::UI::RegisterRummyShellWidgetsTypes(world);
        // The header layouts carry the objective area.
        KVT::Objectives::RegisterObjectivesTypes(world);
        widgetsHost.viewStack = ui.get();
    }
    KVTToolbarController* MakeToolbar() {
        auto* t =
            dynamic_cast<KVTToolbarController*>(factory.CreateToolbar(TOOLBAR_PATH, *canvasObject));
        if (t) {
            widgetsHost.toolBar = t;
            t->Init(ui->currentLayout(), ui->supportedLayouts());
            t->HandleScreenSizeChanged(ui->currentLayout());
        }
        return t;
    }
    KVTHeaderController* MakeHeader() {
        auto* h =
            dynamic_cast<KVTHeaderController*>(factory.CreateHeader(HEADER_PATH, *canvasObject));
        if (h) {
            widgetsHost.inGameHeader = h;
            h->Init(ui->currentLayout(), ui->supportedLayouts());
            h->HandleScreenSizeChanged(ui->currentLayout());
        }
        return h;
    }
};

}  // namespace ShellWidgetsTest
