/*
 * Starts the event service once and then gates what reaches it. Initialize runs the factory, wraps
 * the client in a control, gives it the endpoint and starts it. The factory and the endpoint host
 * are read only there, so both have to be set beforehand.
 */
#include "platform/events/QVESManager.h"

#include <stdexcept>

#include "platform/events/KVTDesktopQVESClient.h"

namespace KVT::Platform::Events {

QVESManager& QVESManager::instance() {
    static QVESManager manager;
    return manager;
}

QVESManager::QVESManager() {
    SetClientFactory(nullptr);
}

void QVESManager::SetClientFactory(ClientFactory factory) {
    factory_ =
        factory ? std::move(factory) : [] { return std::make_unique<KVTDesktopQVESClient>(); };
}

void QVESManager::Initialize(std::string_view applicationName, bool analyticsEnabled) {
    if (initialized_) return;
    if (applicationName.empty())
        throw std::invalid_argument("QVESManager.Initialize: empty application name");
    // Built in a local first: if InitQVES throws, the local frees the control and the members
    // still say uninitialised, so a later call can try again.
    std::unique_ptr<QVESControl> control;
    if (auto client = factory_()) {
        control = std::make_unique<QVESControl>(std::move(client));
        if (!endpointHost_.empty())
            control->SetEndpoint("https://" + endpointHost_ + std::string(ENDPOINT_PATH));
        control->InitQVES(QVES_DATABASE, QVES_TABLE, applicationName, *this);
    }
    control_ = std::move(control);
    applicationName_ = std::string(applicationName);
    // Set even when the factory made no client; the control_ tests in the other methods then drop
    // events and answer empty strings.
    initialized_ = true;
    analyticsEnabled_ = analyticsEnabled;
}

void QVESManager::AddEvent(std::string_view eventJson) {
    if (initialized_ && analyticsEnabled_ && control_) control_->AddEvent(eventJson, QVES_TABLE);
}

void QVESManager::UploadEvents() {
    if (initialized_ && analyticsEnabled_ && control_) control_->UploadEvents();
}

std::string QVESManager::GetCountryISOCode() const {
    return initialized_ && control_ ? control_->GetCountryISOCode() : std::string();
}

std::string QVESManager::GetQVESSessionID() const {
    return control_ ? control_->GetSessionID() : std::string();
}

void QVESManager::Reset() {
    // The factory and the endpoint host survive a reset and serve the next Initialize.
    control_.reset();
    applicationName_.clear();
    initialized_ = false;
    analyticsEnabled_ = false;
}

}  // namespace KVT::Platform::Events
