#pragma once
// The maker's native event-service client, seen from the app: one process-wide
// instance, uninitialised until the game manager's first update starts it
// with the app's name and the session's analytics switch; from then on it
// stays initialised for the process. It answers the device's country (the
// region helpers ask it first) and the service's session id, both empty
// before it is started, and hands events and uploads to the client while it
// is initialised and its switch is on. It starts a control over the client
// that the installed factory makes (the desktop client unless a test
// installs another) and listens to that client for the user id.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/events/IQVESClient.h"
#include "platform/events/IQVESListener.h"
#include "platform/events/QVESControl.h"

namespace KVT::Platform::Events {

class QVESManager : public IQVESListener {
public:
    static constexpr std::string_view QVES_DATABASE = "database";
    static constexpr std::string_view QVES_TABLE = "rummy_events";
    static constexpr std::string_view QVES_EVENT_NAME_COLUMN = "qves_session_event";
    // The endpoint is an HTTPS address on the event service's host with this path.
    static constexpr std::string_view ENDPOINT_PATH = "/tracking-td/v2";

    static QVESManager& instance();

    // Does nothing once initialised. Else makes the control (none when the
    // factory makes no client), sets the endpoint and starts the client
    // with this manager as its listener. An empty application name is an
    // argument error (std::invalid_argument), as is the client's own
    // refusal, and leaves it uninitialised without a control.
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
    // The user id the client reports is not used: the native client keeps
    // it itself.
    void OnQVIDReceived(std::string_view) override {}
    // The event service's host ("https://" + host + ENDPOINT_PATH is set at
    // the start); empty: no endpoint is set.
    void SetEndpointHost(std::string host) { endpointHost_ = std::move(host); }
    // None before Initialize.
    QVESControl* control() const { return control_.get(); }

    // The client's answers; empty before initialisation.
    std::string GetCountryISOCode() const;
    std::string GetQVESSessionID() const;

    using ClientFactory = std::function<std::unique_ptr<IQVESClient>()>;
    // Null restores the desktop client.
    void SetClientFactory(ClientFactory factory);
    // Back to uninitialised, for tests.
    void Reset();

private:
    QVESManager();
    ClientFactory factory_;
    std::unique_ptr<QVESControl> control_;
    std::string applicationName_;
    std::string endpointHost_;
    bool initialized_ = false;
    bool analyticsEnabled_ = false;
};

}  // namespace KVT::Platform::Events
