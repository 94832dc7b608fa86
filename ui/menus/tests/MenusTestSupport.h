#pragma once
// The menus on the real templates under assets/: the controls' UI world with
// the menus' and the localization's component types, and helpers to build a
// list-view screen from entry models.
#include <memory>
#include <string>

#include "content/localization/LocalizationTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/menus/KVTUIMenusTypes.h"
#include "ui/menus/listview/KVTListViewController.h"

namespace MenusTest {

using namespace KVT::UI;

struct MenusFixture : ControlsTest::ControlsFixture {
    std::vector<std::string> sounds;
    std::unique_ptr<Engine::Text::FontLibrary> fonts;
    std::shared_ptr<Engine::UI::UiServices> services;

    explicit MenusFixture(int width = 1080, int height = 1920) : ControlsFixture(width, height) {
        RegisterUiMenusTypes(world);
        Engine::RegisterRenderTypes(world);  // the lists' arrow pictures
        KVT::Content::RegisterLocalizationTypes(world);
        host.playAudioHook = [this](std::string_view hook) { sounds.emplace_back(hook); };
    }

    // The desktop stand-in reporting Android with this density and safe area
    // (screen pixels, origin at the bottom left): a tablet at low densities.
    void SetDevice(float dpi, Engine::Rect safeArea) {
        auto& screen = world.GetScreen();
        screen.SetPlatform(KVT::Common::KVTEngineSystemInfo::PLATFORM_ANDROID);
        screen.SetDpi(dpi);
        screen.SetSafeArea(safeArea);
        KVTUIManagerBaseCore::ResetTabletCheck();
        services = Engine::UI::UiServices::Install(world);
        if (!fonts) {
            fonts = std::make_unique<Engine::Text::FontLibrary>();
            fonts->AddDefaultFont();
        }
        services->fonts = fonts.get();
        ui->DoFirstUpdate();
        ui->DoUpdate({0, 0});
    }

    KVTListViewController* MakeList(const KVTListViewEntryModelList& models) {
        auto* list = InstantiateControllerFromTemplate<KVTListViewController>(*ui, world,
                                                                              "menus/KVTListView");
        if (!list) return nullptr;
        list->SetLabelStrings("Title", "Done");
        list->AddEntries(models);
        return list;
    }
};

template <typename Model>
std::shared_ptr<Model> Make(std::string id) {
    auto m = std::make_shared<Model>();
    m->ID = std::move(id);
    return m;
}

}  // namespace MenusTest
