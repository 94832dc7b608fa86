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
    auto client = factory_();
    if (client) {
        client->SetQVESVersion(PACKAGE_VERSION);
        if (!endpointHost_.empty())
            client->SetEndpoint("https://" + endpointHost_ + std::string(ENDPOINT_PATH));
        client->InitQVES(QVES_DATABASE, QVES_TABLE, applicationName);
    }
    client_ = std::move(client);
    applicationName_ = std::string(applicationName);
    initialized_ = true;
    analyticsEnabled_ = analyticsEnabled;
}

void QVESManager::AddEvent(std::string_view eventJson) {
    if (initialized_ && analyticsEnabled_ && client_) client_->AddEvent(eventJson, QVES_TABLE);
}

void QVESManager::UploadEvents() {
    if (initialized_ && analyticsEnabled_ && client_) client_->UploadEvents();
}

std::string QVESManager::GetCountryISOCode() const {
    return initialized_ && client_ ? client_->GetCountryISOCode() : std::string();
}

std::string QVESManager::GetQVESSessionID() const {
    return client_ ? client_->GetSessionID() : std::string();
}

void QVESManager::Reset() {
    client_.reset();
    applicationName_.clear();
    initialized_ = false;
    analyticsEnabled_ = false;
}

}  // namespace KVT::Platform::Events
