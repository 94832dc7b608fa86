#pragma once
// The install-attribution client as its sink uses it: started with the
// developer key and the app's id, it reports the install's conversion data
// and deep links to its listener. The desktop client writes to the analytics
// log and answers an organic first launch; tests record.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Platform {

// A deep link the client reports, as its listener receives it.
struct KVTAttributionDeepLink {
    enum class Status { Found, NotFound, Error };
    Status status = Status::NotFound;
    bool isDeferred = false;
    // The link's parameters (texts); none with a found link means the client
    // gave no parameter map.
    std::optional<std::map<std::string, std::string>> parameters;
};

class KVTIAttributionListener {
public:
    virtual ~KVTIAttributionListener() = default;
    // The install's attribution as the client's JSON text.
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& /*error*/) {}
    virtual void onAppOpenAttribution(const std::string& /*attribution*/) {}
    virtual void onAppOpenAttributionFailure(const std::string& /*error*/) {}
    // Null stands for arguments that are not the client's deep-link arguments.
    virtual void OnUnifiedDeepLinkReceived(const KVTAttributionDeepLink* deepLink) = 0;
};

class KVTIAttributionClient {
public:
    virtual ~KVTIAttributionClient() = default;
    virtual void InitSDK(std::string_view devKey, std::string_view appId,
                         KVTIAttributionListener* listener) = 0;
    virtual void SetOneLinkCustomDomains(const std::vector<std::string>& domains) = 0;
    virtual void SetMinTimeBetweenSessions(int seconds) = 0;
    virtual void SetSharingFilterForPartners(const std::vector<std::string>& partners) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual void StartSDK() = 0;
    // Stops the client with its stop flag set.
    virtual void StopSDK() = 0;
    virtual void SendEvent(std::string_view name,
                           const std::map<std::string, std::string, std::less<>>& values) = 0;
    virtual std::string GetAppsFlyerId() = 0;
};

}  // namespace KVT::Platform
