/*
 * Turns app-analytics calls into log lines, with the client's own collection switch and the shared
 * privacy flags checked at each write. Events pass through a JSON object from which the sharing
 * ids are filtered; user properties are checked by name instead. The instance id lives in the
 * engine preferences, apart from those checks, and its callback runs before the request returns.
 */
#include "platform/analytics/KVTDesktopAppAnalyticsClient.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/analytics/KVTAnalyticsLog.h"
#include "platform/analytics/KVTDesktopPrivacyFlags.h"
#include "platform/crypto/KVTRandomId.h"
#include "platform/prefs/KVTEnginePreferences.h"

namespace KVT::Platform {

void KVTDesktopAppAnalyticsClient::LogEvent(
    std::string_view name, const std::vector<KVTAppAnalyticsParameter>* parameters) {
    if (!MayWrite()) return;
    nlohmann::json values = nlohmann::json::object();
    if (parameters)
        for (const auto& p : *parameters)
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // Absent text is kept as a JSON null, so the key still shows in the line. If
                    // two parameters share a name, the later value replaces the earlier.
                    if constexpr (std::is_same_v<T, std::optional<std::string>>)
                        values[p.name] = v ? nlohmann::json(*v) : nlohmann::json();
                    else
                        values[p.name] = v;
                },
                p.value);
    if (privacy_ != nullptr) privacy_->FilterSharingIds(values);
    log_.Write(KVTAnalyticsLog::SINK_APP_ANALYTICS, name, values);
}

void KVTDesktopAppAnalyticsClient::GetInstanceIdAsync(
    std::function<void(std::optional<std::string>)> callback) {
    auto& prefs = KVTEnginePreferences::Get();
    std::string id = prefs.GetString(INSTANCE_ID_KEY, "");
    if (id.empty()) {
        id = RandomUuid();
        prefs.SetString(INSTANCE_ID_KEY, id);
        prefs.Save();
    }
    if (callback) callback(id);
}

bool KVTDesktopAppAnalyticsClient::MayWrite() const {
    return collectionEnabled_ && (privacy_ == nullptr || privacy_->collectionAllowed());
}

void KVTDesktopAppAnalyticsClient::SetUserProperty(std::string_view name, std::string_view value) {
    if (!MayWrite()) return;
    // The property's name becomes the JSON key, so a sharing id is dropped whole here rather than
    // written as an empty object.
    if (privacy_ != nullptr && privacy_->sharingOptedOut()) {
        for (std::string_view id : KVTDesktopPrivacyFlags::SHARING_IDS)
            if (name == id) return;
    }
    log_.Write(KVTAnalyticsLog::SINK_APP_ANALYTICS, "user_property",
               nlohmann::json{{std::string(name), std::string(value)}});
}

void KVTDesktopAppAnalyticsClient::ResetAnalyticsData() {
    auto& prefs = KVTEnginePreferences::Get();
    prefs.DeleteKey(INSTANCE_ID_KEY);
    prefs.Save();
}

}  // namespace KVT::Platform
