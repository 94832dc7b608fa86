#pragma once
// An event-service client that does nothing: every operation without a
// result is skipped, the automatic uploads read as off and every text query
// is empty.
#include "platform/events/IQVESClient.h"

namespace KVT::Platform::Events {

class IQVESInactiveClient : public IQVESClient {
public:
    void SetQVESVersion(std::string_view) override {}
    void SetEndpoint(std::string_view) override {}
    void SetLogging(bool) override {}
    void EnableAutoUploadEvents(std::int32_t) override {}
    bool IsAutoUploadEventsEnabled() override { return false; }
    void InitQVES(std::string_view, std::string_view, std::string_view, IQVESListener&) override {}
    std::string GetSessionID() override { return {}; }
    std::string GetQVID() override { return {}; }
    std::string GetCountryISOCode() override { return {}; }
    void AddEvent(std::string_view, std::string_view) override {}
    void StartSession(std::string_view) override {}
    void EndSession(std::string_view) override {}
    void UploadEvents() override {}
};

}  // namespace KVT::Platform::Events
