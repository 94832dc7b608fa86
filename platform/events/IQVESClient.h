#pragma once
// The maker's native event-service client, operation for operation: its
// version and endpoint, logging and the automatic uploads, the start with
// the app's name and the listener that hears its user id, the session and
// user ids, the device's country, events (one JSON object each) for a
// table, sessions and uploads. The client stores and uploads on its own.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/events/IQVESListener.h"

namespace KVT::Platform::Events {

class IQVESClient {
public:
    virtual ~IQVESClient() = default;
    virtual void SetQVESVersion(std::string_view qvesVersion) = 0;
    virtual void SetEndpoint(std::string_view endpoint) = 0;
    virtual void SetLogging(bool enabled) = 0;
    virtual void EnableAutoUploadEvents(std::int32_t maxCacheSize) = 0;
    virtual bool IsAutoUploadEventsEnabled() = 0;
    // The listener outlives the client: it hears the user id whenever the
    // native side reports it.
    virtual void InitQVES(std::string_view database, std::string_view table,
                          std::string_view applicationName, IQVESListener& listener) = 0;
    // Each text query is empty while the client has no answer.
    virtual std::string GetSessionID() = 0;
    virtual std::string GetQVID() = 0;
    virtual std::string GetCountryISOCode() = 0;
    virtual void AddEvent(std::string_view eventJson, std::string_view table) = 0;
    virtual void StartSession(std::string_view table) = 0;
    virtual void EndSession(std::string_view table) = 0;
    virtual void UploadEvents() = 0;
};

}  // namespace KVT::Platform::Events
