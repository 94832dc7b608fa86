#pragma once
// The maker's native event-service client as the event-service manager sees
// it, operation for operation: its version and endpoint, logging and the
// automatic uploads, the start with the app's name, the session and user ids,
// the device's country, events (one JSON object each) for a table, sessions
// and uploads. The client stores and uploads on its own.
#include <cstdint>
#include <string>
#include <string_view>

namespace KVT::Platform::Events {

class KVTIQVESClient {
public:
    virtual ~KVTIQVESClient() = default;
    virtual void SetQVESVersion(std::string_view /*version*/) {}
    virtual void SetEndpoint(std::string_view /*endpoint*/) {}
    virtual void SetLogging(bool /*enabled*/) {}
    virtual void EnableAutoUploadEvents(std::int32_t /*maxCacheSize*/) {}
    virtual bool IsAutoUploadEventsEnabled() { return false; }
    virtual void InitQVES(std::string_view database, std::string_view table,
                          std::string_view applicationName) = 0;
    // Empty while the client has none.
    virtual std::string GetSessionID() = 0;
    virtual std::string GetQVID() { return {}; }
    virtual std::string GetCountryISOCode() = 0;
    virtual void AddEvent(std::string_view /*eventJson*/, std::string_view /*table*/) {}
    virtual void StartSession(std::string_view /*table*/) {}
    virtual void EndSession(std::string_view /*table*/) {}
    virtual void UploadEvents() {}
};

}  // namespace KVT::Platform::Events
