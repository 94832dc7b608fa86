#pragma once
// A UI world with the shell widgets' component types and a widget host that
// points at the fixture's UI manager; the header and toolbar come from their
// templates under assets/shell/widgets.
#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransformUtility.h"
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

struct ShellFixture : ControlsTest::ControlsFixture {
    KVTShellWidgetsHost widgetsHost;
    KVTShellWidgetFactory factory;

    explicit ShellFixture(int width = 1080, int height = 1920) : ControlsFixture(width, height) {
        // The bars' button icons are pictures loaded with their templates.
        Engine::RegisterRenderTypes(world);
        Rummy::UI::RegisterRummyShellWidgetsTypes(world);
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
