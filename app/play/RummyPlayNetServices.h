#pragma once
// A wiring step of a run: the app's network clients. The host delivers the
// HTTP client's replies; the server time manager (its address from the
// configuration) takes its place in the game manager's orders and is told of
// a resume; the player-id server's client is there for the features that ask
// for an id and keeps nothing in the save; the REST layer of the back-end
// services carries their application token from the settings.
#include "app/services/KVTHttpServerTimeManager.h"
#include "app/services/KVTPlayerIDManager.h"
#include "engine/net/HttpClient.h"
#include "services/rest/KVTNetworkingManager.h"

namespace Engine {
class Host;
class World;
}  // namespace Engine

namespace Rummy::App {

class RummyGameManager;

class RummyPlayNetServices {
public:
    RummyPlayNetServices(Engine::Host& host, Engine::World& world, RummyGameManager& manager);
    RummyPlayNetServices(const RummyPlayNetServices&) = delete;
    RummyPlayNetServices& operator=(const RummyPlayNetServices&) = delete;
    // Once the frames have run: the host lets go of the client and the
    // server time leaves the game manager's orders.
    void Detach();
    // The first request of the server time (none before it).
    void StartServerTime() { serverTime_.DoFirstUpdate(); }
    // The client every transfer of the run rides on.
    Engine::Net::HttpClient& http() { return http_; }

private:
    Engine::Host& host_;
    RummyGameManager& manager_;
    Engine::Net::HttpClient http_;
    KVT::Common::KVTHttpServerTimeManager serverTime_;
    KVT::Common::KVTPlayerIDManager playerIds_;
    KVT::Common::KVTNetworkingManager networking_;
};

}  // namespace Rummy::App
