#pragma once
// The maker's native event-service client, seen from the app: one process-wide
// instance, uninitialised until the game manager's first update starts it
// with the app's name and the session's analytics switch; from then on it
// stays initialised for the process. It answers the device's country (the
// region helpers ask it first) and the service's session id, both empty
// before it is started, and hands events and uploads to the client while it
// is initialised and its switch is on. The client it starts comes from the
// installed factory: the desktop client unless a test installs another.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/events/KVTIQVESClient.h"

namespace KVT::Platform::Events {

class QVESManager {
public:
    static constexpr std::string_view QVES_DATABASE = "database";
    static constexpr std::string_view QVES_TABLE = "rummy_events";
    static constexpr std::string_view QVES_EVENT_NAME_COLUMN = "qves_session_event";
    static constexpr std::string_view PACKAGE_VERSION = "1.0.0.120";
    // The endpoint is an HTTPS address on the event service's host with this path.
    static constexpr std::string_view ENDPOINT_PATH = "/tracking-td/v2";

    static QVESManager& instance();

    // Does nothing once initialised. An empty application name is an
    // argument error (std::invalid_argument) and leaves it uninitialised.
    void Initialize(std::string_view applicationName, bool analyticsEnabled);
    bool isInitialized() const { return initialized_; }
    bool AnalyticsCurrentlyEnabled() const { return analyticsEnabled_; }
    const std::string& applicationName() const { return applicationName_; }

    // An event (one JSON object) and an upload, handed to the client while
    // initialised and switched on; dropped otherwise.
    void AddEvent(std::string_view eventJson);
    void UploadEvents();
    // The native client keeps its own sessions.
    void StartSession() {}
    void EndSession() {}
    void OnQVIDReceived(std::string_view) {}
    // The event service's host ("https://" + host + ENDPOINT_PATH is set at
    // the start); empty: no endpoint is set.
    void SetEndpointHost(std::string host) { endpointHost_ = std::move(host); }
    KVTIQVESClient* client() const { return client_.get(); }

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
    std::string endpointHost_;
    bool initialized_ = false;
    bool analyticsEnabled_ = false;
};

}  // namespace KVT::Platform::Events
