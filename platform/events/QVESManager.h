#pragma once
// The maker's native event-service client, seen from the app: one process-wide
// instance, uninitialised until the game manager's first update starts it
// with the app's name and the session's analytics switch; from then on it
// stays initialised for the process. It answers the device's country (the
// region helpers ask it first) and the service's session id, both empty
// before it is started. The client it starts comes from the installed
// factory: the desktop client unless a test installs another.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/KVTIQVESClient.h"

namespace KVT::Platform::Events {

class QVESManager {
public:
    static constexpr std::string_view QVES_DATABASE = "database";
    static constexpr std::string_view QVES_TABLE = "rummy_events";

    static QVESManager& instance();

    // Does nothing once initialised. An empty application name is an
    // argument error (std::invalid_argument) and leaves it uninitialised.
    void Initialize(std::string_view applicationName, bool analyticsEnabled);
    bool isInitialized() const { return initialized_; }
    bool AnalyticsCurrentlyEnabled() const { return analyticsEnabled_; }
    const std::string& applicationName() const { return applicationName_; }

    // The client's answers; empty before initialisation.
    std::string GetCountryISOCode() const;
    std::string GetQVESSessionID() const;

    using ClientFactory = std::function<std::unique_ptr<KVTIQVESClient>()>;
    // Null restores the desktop client.
    void SetClientFactory(ClientFactory factory);
    // Back to uninitialised, for tests.
    void Reset();

private:
    QVESManager();
    ClientFactory factory_;
    std::unique_ptr<KVTIQVESClient> client_;
    std::string applicationName_;
    bool initialized_ = false;
    bool analyticsEnabled_ = false;
};

}  // namespace KVT::Platform::Events
