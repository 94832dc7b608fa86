#include "app/play/RummyPlayNetServices.h"

#include "app/RummyGameManager.h"
#include "engine/backend/Host.h"
#include "engine/core/World.h"
#include "platform/config/KVTAppConfiguration.h"

namespace Rummy::App {

RummyPlayNetServices::RummyPlayNetServices(Engine::Host& host, Engine::World& world,
                                           RummyGameManager& manager)
    : host_(host),
      manager_(manager),
      serverTime_(http_,
                  KVT::Platform::KVTAppConfiguration::Current()
                      .GetString(KVT::Common::KVTHttpServerTimeManager::SERVER_TIME_URL_SETTING)
                      .value_or("")),
      playerIds_(http_),
      networking_(&http_) {
    networking_.quorvantNetworkAppToken = KVT::Common::KVTNetworkAppToken::FromConfiguration(
        KVT::Platform::KVTAppConfiguration::Current());
    host.SetHttpClient(&http_);
    serverTime_.realTimeSinceStartup = [&world] { return world.Clock().TimeSinceStart(); };
    manager.managers.Attach("KVTServerTimeManager", serverTime_);
    playerIds_.Configure(KVT::Platform::KVTAppConfiguration::Current());
    manager.SetAction("KVTServerTimeManager.OnResume", [this] { serverTime_.OnResume(); });
}

void RummyPlayNetServices::Detach() {
    host_.SetHttpClient(nullptr);
    manager_.managers.Detach("KVTServerTimeManager");
}

}  // namespace Rummy::App
