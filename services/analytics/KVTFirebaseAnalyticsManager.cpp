/*
 * Delivers events to the app-analytics client and queues them while the client or Firebase is not
 * ready. Initialize runs the startup step at once or registers it as a listener; that step applies
 * collection and consent, reports user properties and, if the service is enabled, requests the
 * instance id and drains the queue. Events with typed parameters have their names checked and
 * values converted first, then take the same send-or-queue path as ready-made lists. The client is
 * borrowed, so it must outlive its use here.
 */
#include "services/analytics/KVTFirebaseAnalyticsManager.h"

#include <cctype>
#include <stdexcept>
#include <type_traits>

#include "foundations/logging/KVTLogger.h"
#include "platform/analytics/KVTIFirebaseHandler.h"
#include "services/analytics/KVTAnalyticsManager.h"

namespace KVT::Analytics {

KVTFirebaseAnalyticsManager::KVTFirebaseAnalyticsManager(Platform::KVTIAppAnalyticsClient* client)
    : client_(client) {
    SetInstance(this);
}

KVTFirebaseAnalyticsManager::~KVTFirebaseAnalyticsManager() {
    // Clears the registration only if it is still this object's, so a manager registered later is
    // not removed by the destruction of an earlier one.
    if (Instance() == this) SetInstance(nullptr);
}

void KVTFirebaseAnalyticsManager::SetAnalyticsCollectionEnabled(bool enabled) {
    if (client_ != nullptr) client_->SetAnalyticsCollectionEnabled(enabled);
}

void KVTFirebaseAnalyticsManager::SetConsentDenied(ConsentType) {
    if (client_ != nullptr) client_->SetConsent(false);
}

void KVTFirebaseAnalyticsManager::ResetAnalyticsData() {
    // Drops the cached id so that instanceId() does not keep returning the one fetched before the
    // reset.
    instanceId_.reset();
    if (client_ != nullptr) client_->ResetAnalyticsData();
}

bool KVTFirebaseAnalyticsManager::IsClientReady() const {
    auto* handler = Platform::KVTIFirebaseHandler::Instance();
    return client_ != nullptr && handler != nullptr && handler->IsFirebaseInitialized();
}

void KVTFirebaseAnalyticsManager::Initialize() {
    auto* handler = Platform::KVTIFirebaseHandler::Instance();
    if (handler == nullptr) return;  // no app-services client: events stay queued
    if (handler->IsFirebaseInitialized()) {
        OnFirebaseInitialized();
        return;
    }
    // The listener can run after this manager is gone. alive_ is destroyed with the manager, so an
    // expired weak pointer tells the callback not to touch this.
    handler->AddOnFirebaseInitializedListener([this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired()) OnFirebaseInitialized();
    });
}

// The collection switch and consent are set before the properties and the queue, so that what was
// held back goes out under the current privacy state.
void KVTFirebaseAnalyticsManager::OnFirebaseInitialized() {
    auto* analytics = KVTAnalyticsManager::instance();
    const bool enabled =
        analytics != nullptr && analytics->IsServiceEnabled(AnalyticsServices::Firebase);
    if (client_ != nullptr) {
        client_->SetAnalyticsCollectionEnabled(enabled);
        const bool optedOut = ccpaHasUserOptedOut && ccpaHasUserOptedOut();
        // Consent needs both conditions: with the service enabled and the user opted out,
        // collection is on but consent is denied.
        client_->SetConsent(enabled && !optedOut);
    }
    if (analytics != nullptr) analytics->ReportFirebaseUserProperties();
    if (!enabled) return;
    GetInstanceIdAsync([this, alive = std::weak_ptr<int>(alive_)](std::string id) {
        if (!alive.expired()) instanceId_ = std::move(id);
    });
    SendQueuedEvents();
}

// Only blanks are repaired; any other breach rejects the whole name. "level 5" becomes "level_5",
// while "5_level" and "level-5" give no name.
std::optional<std::string> KVTFirebaseAnalyticsManager::SanitizeFirebaseEventName(
    std::string_view argName) {
    if (argName.empty() || argName.size() > MAX_NAME_LENGTH) return std::nullopt;
    std::string name(argName);
    for (char& c : name)
        if (c == ' ') c = '_';
    // The character functions need an unsigned char value, since a negative char is undefined for
    // them. The 0x7f limit keeps out bytes that a locale might count as letters.
    if (!std::isalpha(static_cast<unsigned char>(name[0])) ||
        static_cast<unsigned char>(name[0]) > 0x7f)
        return std::nullopt;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u > 0x7f || !(std::isalnum(u) || c == '_')) return std::nullopt;
    }
    return name;
}

void KVTFirebaseAnalyticsManager::LogEvent(std::string_view argEventName,
                                           const Platform::TypedAnalyticsParameters* data) {
    const auto name = SanitizeFirebaseEventName(argEventName);
    if (!name) {
        Common::KVTLogger::LogWarning("App analytics: the event name \"" +
                                      std::string(argEventName) +
                                      "\" cannot be sent and the event is dropped");
        return;
    }
    // Null data stays an absent list and reaches the client as a null pointer, while an empty map
    // becomes an empty list.
    std::optional<std::vector<Platform::KVTAppAnalyticsParameter>> list;
    if (data != nullptr) {
        list.emplace();
        list->reserve(data->size());
        for (const auto& [key, value] : *data) {
            const auto parameterName = SanitizeFirebaseEventName(key);
            if (!parameterName) {
                Common::KVTLogger::LogWarning("App analytics: the parameter \"" + key + "\" of \"" +
                                              *name + "\" cannot be sent and is left out");
                continue;
            }
            Platform::KVTAppAnalyticsParameter p{*parameterName, std::optional<std::string>()};
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::monostate>) {
                        p.value = std::optional<std::string>();
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        p.value = std::optional<std::string>(v);
                    } else if constexpr (std::is_same_v<T, std::int32_t> ||
                                         std::is_same_v<T, std::int64_t>) {
                        p.value = static_cast<std::int64_t>(v);
                    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                        p.value = static_cast<double>(v);
                    } else {
                        // Reached for the remaining kind, bool. The exception leaves before the
                        // final LogEvent call, so the event is neither sent nor queued.
                        throw std::invalid_argument(
                            (v ? std::string("True") : std::string("False")) +
                            " is unexpected type bool");
                    }
                },
                value);
            list->push_back(std::move(p));
        }
    }
    LogEvent(*name, std::move(list));
}

void KVTFirebaseAnalyticsManager::LogEvent(
    std::string_view argEventName,
    std::optional<std::vector<Platform::KVTAppAnalyticsParameter>> data) {
    // The name is taken as it is here, so a direct caller of this overload must pass one that the
    // client accepts.
    if (!IsClientReady()) {
        firebaseAnalyticsEventQueue_.emplace_back(std::string(argEventName), std::move(data));
        return;
    }
    client_->LogEvent(argEventName, data ? &*data : nullptr);
    SendQueuedEvents();
}

void KVTFirebaseAnalyticsManager::SendQueuedEvents() {
    if (!IsClientReady()) return;
    while (!firebaseAnalyticsEventQueue_.empty()) {
        // Taken out of the queue before the call, so a call back into this manager during the send
        // does not find the same event again.
        auto event = std::move(firebaseAnalyticsEventQueue_.front());
        firebaseAnalyticsEventQueue_.pop_front();
        client_->LogEvent(event.first, event.second ? &*event.second : nullptr);
    }
}

// A missing id arrives as empty text, and without a client the callback is not called. Nothing
// here tracks the caller's lifetime, so a callback that captures an object must guard it itself,
// as OnFirebaseInitialized does.
void KVTFirebaseAnalyticsManager::GetInstanceIdAsync(std::function<void(std::string)> callback) {
    if (client_ == nullptr || !callback) return;
    client_->GetInstanceIdAsync([callback = std::move(callback)](std::optional<std::string> id) {
        callback(id.value_or(""));
    });
}

}  // namespace KVT::Analytics
