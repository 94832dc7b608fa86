#include "app/play/RummyPlayNetServices.h"

#include "app/RummyGameManager.h"
#include "engine/backend/Host.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "platform/config/KVTAppConfiguration.h"

namespace Rummy::App {

namespace {

void SetInternetReachable(bool reachable) {
    using KVT::Common::KVTEngineContext;
    if (KVTEngineContext::SystemInfo().internetReachable == reachable) return;
    auto info = KVTEngineContext::SystemInfo();
    info.internetReachable = reachable;
    KVTEngineContext::SetSystemInfo(std::move(info));
}

// The machine counts as offline while its last transfer could not connect,
// for at most OFFLINE_SECONDS of real time: then the next flow tries again.
class ReachabilityWatch : public Engine::Component {
public:
    static constexpr double OFFLINE_SECONDS = 30.0;
    void Offline() { offlineUntil_ = GetWorld().Clock().TimeSinceStart() + OFFLINE_SECONDS; }
    void Online() { offlineUntil_ = 0.0; }

protected:
    void OnFrame() override {
        SetInternetReachable(GetWorld().Clock().TimeSinceStart() >= offlineUntil_);
    }

private:
    double offlineUntil_ = 0.0;
};

}  // namespace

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
    // The game manager's own requests (downloaded pictures, the nickname
    // record's server) go through the same client.
    manager.http = &http_;
    // What the platform would report of the network: offline after a
    // transfer that could not connect, online again after one that did.
    auto& watch = world.CreateObject("InternetReachability").Add<ReachabilityWatch>();
    http_.SetReachabilityListener([&watch](bool reachable) {
        if (reachable) {
            watch.Online();
        } else {
            watch.Offline();
        }
        SetInternetReachable(reachable);
    });
    serverTime_.realTimeSinceStartup = [&world] { return world.Clock().TimeSinceStart(); };
    manager.managers.Attach("KVTServerTimeManager", serverTime_);
    playerIds_.Configure(KVT::Platform::KVTAppConfiguration::Current());
    manager.SetAction("KVTServerTimeManager.OnResume", [this] { serverTime_.OnResume(); });
}

void RummyPlayNetServices::Detach() {
    http_.SetReachabilityListener({});
    host_.SetHttpClient(nullptr);
    manager_.http = nullptr;
    manager_.managers.Detach("KVTServerTimeManager");
}

}  // namespace Rummy::App
