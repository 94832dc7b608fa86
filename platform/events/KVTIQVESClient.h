#pragma once
// The maker's native event-service client as the event-service manager sees
// it: started once with the app's name, then asked for the session id and
// the device's country. Sending events is the client's own business; there
// is no such service here, so no client sends anything.
#include <string>
#include <string_view>

namespace KVT::Platform::Events {

class KVTIQVESClient {
public:
    virtual ~KVTIQVESClient() = default;
    virtual void InitQVES(std::string_view database, std::string_view table,
                          std::string_view applicationName) = 0;
    // Empty while the client has none.
    virtual std::string GetSessionID() = 0;
    virtual std::string GetCountryISOCode() = 0;
};

}  // namespace KVT::Platform::Events
