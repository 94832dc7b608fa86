#include "app/play/RummyPlayAppServices.h"

#include "app/RummyGameManager.h"
#include "app/play/RummyLoadingScreen.h"
#include "app/play/RummyPlayShell.h"
#include "engine/backend/Host.h"
#include "platform/system/KVTLowMemoryNotice.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

RummyPlayAppServices::RummyPlayAppServices(Engine::Host& host, RummyGameManager& manager,
                                           RummyPlayShell& shell, RummyLoadingScreen& loading)
    : host_(host), manager_(manager), shell_(shell), loading_(loading) {
    host_.SetLowMemoryHandler([] { KVT::Platform::KVTLowMemoryNotice::Raise(); });
    manager_.launchIntent = &launchIntent_;
    auto& ui = shell_.ui();
    manager_.SetAction("KVTUIManager.HandleLowMemoryCallback",
                       [&ui] { ui.HandleLowMemoryCallback(); });
    // The menus' refresh of the settings list runs as the game manager's.
    manager_.refreshSettingsListView = ui.rummyServices().updateSettingsMenu;
    ui.rummyServices().updateSettingsMenu = [this] { manager_.UpdateSettingsMenu(); };
    ui.services().onBlockingViewDismissed = [this] { manager_.OnBlockingViewDismissed(); };
    manager_.startPlayButtonGlow = [&ui] { ui.StartPlayButtonGlow(); };
    manager_.attemptShowDailyStreakHubStartup = [&ui](std::function<void()> onDismissed) {
        return ui.AttemptShowDailyStreakHubStartup(std::move(onDismissed));
    };
    loading_.ConnectGameManager(&manager_);
}

RummyPlayAppServices::~RummyPlayAppServices() {
    loading_.ConnectGameManager(nullptr);
    auto& ui = shell_.ui();
    manager_.attemptShowDailyStreakHubStartup = nullptr;
    manager_.startPlayButtonGlow = nullptr;
    ui.services().onBlockingViewDismissed = nullptr;
    ui.rummyServices().updateSettingsMenu = manager_.refreshSettingsListView;
    manager_.refreshSettingsListView = nullptr;
    manager_.SetAction("KVTUIManager.HandleLowMemoryCallback", nullptr);
    manager_.launchIntent = nullptr;
    host_.SetLowMemoryHandler(nullptr);
}

}  // namespace Rummy::App
