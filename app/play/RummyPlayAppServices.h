#pragma once
// The app's platform and UI hooks of the game manager: the system's
// low-memory warning, the launch intent, the settings menu's refresh, the
// dismissal of blocking views, the play button's glow and the steps after
// the loading screen has gone. Undone when destroyed (it must be destroyed
// before the shell, the loading screen and the manager).
#include <functional>
#include <memory>

#include "platform/system/KVTDesktopLaunchIntent.h"

namespace Engine {
class Host;
}

namespace Rummy::App {

class RummyGameManager;
class RummyLoadingScreen;
class RummyPlayShell;

class RummyPlayAppServices {
public:
    RummyPlayAppServices(Engine::Host& host, RummyGameManager& manager, RummyPlayShell& shell,
                         RummyLoadingScreen& loading);
    ~RummyPlayAppServices();
    RummyPlayAppServices(const RummyPlayAppServices&) = delete;
    RummyPlayAppServices& operator=(const RummyPlayAppServices&) = delete;

    static std::unique_ptr<RummyPlayAppServices> Attach(Engine::Host& host,
                                                        RummyGameManager& manager,
                                                        RummyPlayShell& shell,
                                                        RummyLoadingScreen& loading) {
        return std::make_unique<RummyPlayAppServices>(host, manager, shell, loading);
    }

    // The intent the app was launched with (a tapped notification's "data").
    KVT::Platform::KVTDesktopLaunchIntent& launchIntent() { return launchIntent_; }

private:
    Engine::Host& host_;
    RummyGameManager& manager_;
    RummyPlayShell& shell_;
    RummyLoadingScreen& loading_;
    KVT::Platform::KVTDesktopLaunchIntent launchIntent_;
};

}  // namespace Rummy::App
