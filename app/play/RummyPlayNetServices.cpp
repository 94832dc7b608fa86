#include "app/play/RummyPlayNetServices.h"

#include "app/RummyGameManager.h"
#include "engine/backend/Host.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/net/HostReachability.h"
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

// What each service's host did lately: one that could not be connected to is
// unreachable for HostReachability::OFFLINE_SECONDS of the world's time, and
// the machine counts as offline only while no host answered in that while
// and one could not be connected to. Then the next flow tries again.
class ReachabilityWatch : public Engine::Component {
public:
    void Record(const std::string& url, bool reachable) {
        hosts_.Record(url, reachable, Now());
        Publish();
    }
    bool IsHostReachable(std::string_view url) const { return hosts_.IsHostReachable(url, Now()); }

protected:
    void OnFrame() override { Publish(); }

private:
    double Now() const { return GetWorld().Clock().TimeSinceStart(); }
    void Publish() { SetInternetReachable(hosts_.IsMachineReachable(Now())); }

    Engine::Net::HostReachability hosts_;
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
    // What the platform would report of the network, and of each service's
    // host, from the transfers' outcomes.
    auto& watch = world.CreateObject("InternetReachability").Add<ReachabilityWatch>();
    http_.SetReachabilityListener(
        [&watch](const std::string& url, bool reachable) { watch.Record(url, reachable); });
    KVT::Common::KVTEngineContext::SetHostReachability(
        [&watch](std::string_view url) { return watch.IsHostReachable(url); });
    serverTime_.realTimeSinceStartup = [&world] { return world.Clock().TimeSinceStart(); };
    manager.managers.Attach("KVTServerTimeManager", serverTime_);
    playerIds_.Configure(KVT::Platform::KVTAppConfiguration::Current());
    manager.SetAction("KVTServerTimeManager.OnResume", [this] { serverTime_.OnResume(); });
}

void RummyPlayNetServices::Detach() {
    http_.SetReachabilityListener({});
    KVT::Common::KVTEngineContext::SetHostReachability({});
    host_.SetHttpClient(nullptr);
    manager_.http = nullptr;
    manager_.managers.Detach("KVTServerTimeManager");
}

}  // namespace Rummy::App
