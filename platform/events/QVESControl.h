#pragma once
// The event-service control: owns the client, tells it the package's
// version as it is made, and passes every other call through one to one.
// The control made last is the one GetInstance answers, until it goes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/IQVESClient.h"

namespace KVT::Platform::Events {

class QVESControl {
public:
    static constexpr std::string_view PackageVersion = "1.0.0.120";

    // The client must be there (std::invalid_argument otherwise).
    explicit QVESControl(std::unique_ptr<IQVESClient> client);
    ~QVESControl();
    QVESControl(const QVESControl&) = delete;
    QVESControl& operator=(const QVESControl&) = delete;

    // The control made last while it lives; null otherwise.
    static QVESControl* GetInstance();

    void SetEndpoint(std::string_view endpoint);
    void SetLogging(bool enabled);
    void EnableAutoUploadEvents(std::int32_t maxCacheSize);
    bool IsAutoUploadEventsEnabled();
    void InitQVES(std::string_view database, std::string_view table,
                  std::string_view applicationName, IQVESListener& listener);
    std::string GetSessionID();
    std::string GetQVID();
    std::string GetCountryISOCode();
    void AddEvent(std::string_view eventJson, std::string_view table);
    void UploadEvents();

private:
    static QVESControl* instance_;
    std::unique_ptr<IQVESClient> ctrl_;
};

}  // namespace KVT::Platform::Events
