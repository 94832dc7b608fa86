// The privacy screens' texts come by key name from any of the three key sets
// (the legal list's title is a framework key); a name of no set stays as it is.
// The data-rights service counts as offline only when its own host could not
// be reached.
#include "app/services/KVTUserDataRightsUIBridge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/HostReachability.h"
#include "engine/net/HttpClient.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "platform/config/KVTAppConfiguration.h"
#include "services/privacy/KVTUserDataRightsManager.h"

namespace {

using KVT::Common::KVTEngineContext;
using KVT::Common::KVTUserDataRightsUIBridge;

TEST(KVTUserDataRightsUIBridge, TextFindsAKeyOfEverySetAndKeepsAnUnknownName) {
    const struct {
        const char* key;
        const char* english;
    } cases[] = {
        {"GDPR_SETTINGS_LEGAL", "Legal"},
        {"TBX_BONUS_EXP_HAS_DOUBLE_XP_BOOSTER", "Double XP booster!"},
        {"APPTITLE", "Rummy"},
        {"NO_SUCH_PRIVACY_KEY", "NO_SUCH_PRIVACY_KEY"},
    };
    for (const auto& c : cases) EXPECT_EQ(KVTUserDataRightsUIBridge::Text(c.key, true), c.english);
}

// Two services on loopback, the app's watch in small: each transfer's
// outcome is recorded by its host, the machine's flag and the hosts'
// answers are what the bridge reads. A service that is down (the ads', say)
// leaves the data-rights service reachable, whether it answered already or
// was not tried yet; the data-rights service's own host down makes it
// offline.
TEST(KVTUserDataRightsUIBridge, OnlyTheDataRightsServicesOwnHostDownIsOffline) {
    using Engine::Net::HttpClient;
    using Engine::Net::Testing::LoopbackHttpServer;
    using Engine::Net::Testing::ReceivedRequest;
    using Engine::Net::Testing::ServerReply;
    LoopbackHttpServer up([](const ReceivedRequest&) { return ServerReply{}; });
    int closedPort;
    {
        LoopbackHttpServer gone([](const ReceivedRequest&) { return ServerReply{}; });
        closedPort = gone.Port();
    }
    const std::string down = "http://127.0.0.1:" + std::to_string(closedPort);

    HttpClient client;
    Engine::Net::HostReachability hosts;
    const double now = 10.0;
    const auto info = KVTEngineContext::SystemInfo();
    client.SetReachabilityListener([&](const std::string& url, bool reachable) {
        hosts.Record(url, reachable, now);
        auto changed = KVTEngineContext::SystemInfo();
        changed.internetReachable = hosts.IsMachineReachable(now);
        KVTEngineContext::SetSystemInfo(changed);
    });
    KVTEngineContext::SetHostReachability(
        [&](std::string_view url) { return hosts.IsHostReachable(url, now); });
    const auto fetch = [&client](const std::string& url) {
        bool done = false;
        Engine::Net::HttpRequest request;
        request.url = url;
        client.Send(request, [&done](const Engine::Net::HttpResponse&) { done = true; });
        for (int i = 0; i < 2500 && !done; ++i) {
            client.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(done) << url;
    };

    const auto configured = [](const std::string& base) {
        KVT::Platform::KVTAppConfiguration configuration;
        configuration.SetString(KVT::Common::KVTUserDataRightsManager::BASE_URL_SETTING, base);
        KVT::Platform::KVTAppConfiguration::Install(configuration);
    };
    fetch(down + "/ads/params");
    configured(up.Url("/rights"));
    EXPECT_TRUE(KVTUserDataRightsUIBridge::IsDataRightsServiceReachable())
        << "a data-rights service not tried yet";
    fetch(up.Url("/rights/version"));
    EXPECT_TRUE(KVTUserDataRightsUIBridge::IsDataRightsServiceReachable())
        << "a data-rights service that answered";
    configured(down + "/rights");
    EXPECT_FALSE(KVTUserDataRightsUIBridge::IsDataRightsServiceReachable())
        << "the data-rights service's host is down";

    KVTEngineContext::SetHostReachability({});
    KVTEngineContext::SetSystemInfo(info);
    KVT::Platform::KVTAppConfiguration::Install({});
}

}  // namespace
