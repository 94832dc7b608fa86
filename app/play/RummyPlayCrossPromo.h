#pragma once
// A wiring step of a run: the cross-promotion of the maker's other apps. The
// desktop package manager (the configuration's "InstalledApps") answers
// which apps are installed; the cross-promotion manager downloads its
// configuration from the ad param "CpxEndpointUrl" once the ad params and the
// advertising id are there, its image cache rides on the app's HTTP client,
// its get-X popup is a message box of the UI manager; the play-menu
// promotion rotates through assets/crosspromo/playmenu and attaches its
// button to the play menu once a game was won. The toolbar builds
// its tray from its template; the spot tags and scene settings are
// assets/crosspromo/KVTCrossPromoSettings.json. The engine's pause and resume
// reach the manager through a small scene component. Undone when destroyed.
#include <filesystem>
#include <memory>

namespace Engine {
class World;
}
namespace Engine::Net {
class HttpClient;
}
namespace KVT::UI {
class KVTUIManager;
}

namespace Rummy::App {

class RummyGameManager;

class RummyPlayCrossPromo {
public:
    RummyPlayCrossPromo(Engine::World& world, RummyGameManager& manager, KVT::UI::KVTUIManager& ui,
                        Engine::Net::HttpClient& http, const std::filesystem::path& assets,
                        const std::filesystem::path& filesFolder);
    ~RummyPlayCrossPromo();
    RummyPlayCrossPromo(const RummyPlayCrossPromo&) = delete;
    RummyPlayCrossPromo& operator=(const RummyPlayCrossPromo&) = delete;

private:
    struct Parts;
    RummyGameManager& manager_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Rummy::App
