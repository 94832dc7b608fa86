/*
 * Plays an attribution service locally: events go to the log, and the install answer goes to a
 * listener. InitSDK stores the listener and fixes the first-launch result, StartSDK marks an
 * answer as due, and a later Poll delivers it. Until a listener is set, Poll leaves the due answer
 * pending. The device id is kept in the engine preferences and does not depend on the start.
 */
#include "platform/analytics/KVTDesktopAttributionClient.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/analytics/KVTAnalyticsLog.h"
#include "platform/analytics/KVTDesktopPrivacyFlags.h"
#include "platform/crypto/KVTRandomId.h"
#include "platform/prefs/KVTEnginePreferences.h"

namespace KVT::Platform {

KVTDesktopAttributionClient::KVTDesktopAttributionClient(KVTAnalyticsLog& log,
                                                         std::function<bool()> isFirstLaunch,
                                                         std::optional<std::string> deferredLink,
                                                         const KVTDesktopPrivacyFlags* privacy)
    : log_(log),
      privacy_(privacy),
      isFirstLaunch_(std::move(isFirstLaunch)),
      deferredLink_(std::move(deferredLink)) {
    // Empty text counts as no link, so Poll need only test whether a value is present.
    if (deferredLink_ && deferredLink_->empty()) deferredLink_.reset();
}

void KVTDesktopAttributionClient::InitSDK(std::string_view, std::string_view,
                                          KVTIAttributionListener* listener) {
    listener_ = listener;
    // The question is dropped once asked, so a second InitSDK replaces the listener but keeps the
    // first result.
    if (isFirstLaunch_) {
        firstLaunch_ = isFirstLaunch_();
        isFirstLaunch_ = nullptr;
    }
}

void KVTDesktopAttributionClient::StartSDK() {
    started_ = true;
    if (!answered_) answerDue_ = true;
}

void KVTDesktopAttributionClient::StopSDK() {
    started_ = false;
    // Stopping before Poll withdraws the answer; as answered_ is still false, the next start makes
    // it due again.
    answerDue_ = false;
}

void KVTDesktopAttributionClient::Poll() {
    if (!answerDue_ || listener_ == nullptr) return;
    // Both flags change before the listener runs, so a Poll or StartSDK called from inside it
    // cannot deliver the answer twice.
    answerDue_ = false;
    answered_ = true;
    const bool scripted = firstLaunch_ && deferredLink_.has_value();
    nlohmann::json data{{"af_status", scripted ? "Non-organic" : "Organic"},
                        {"is_first_launch", firstLaunch_}};
    if (scripted) {
        data["media_source"] = "desktop";
        data["campaign"] = *deferredLink_;
        data["deep_link_value"] = *deferredLink_;
    }
    listener_->onConversionDataSuccess(data.dump());
    // The link object is local, so the pointer given to the listener is valid only during the
    // call.
    KVTAttributionDeepLink link;
    link.status = KVTAttributionDeepLink::Status::NotFound;
    listener_->OnUnifiedDeepLinkReceived(&link);
}

void KVTDesktopAttributionClient::SendEvent(
    std::string_view name, const std::map<std::string, std::string, std::less<>>& values) {
    if (!started_) return;
    if (privacy_ != nullptr && !privacy_->collectionAllowed()) return;
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [key, value] : values) parameters[key] = value;
    if (privacy_ != nullptr) privacy_->FilterSharingIds(parameters);
    log_.Write(KVTAnalyticsLog::SINK_ATTRIBUTION, name, parameters);
}

std::string KVTDesktopAttributionClient::GetAppsFlyerId() {
    auto& prefs = KVTEnginePreferences::Get();
    std::string id = prefs.GetString(DEVICE_ID_KEY, "");
    if (id.empty()) {
        id = RandomUuid();
        prefs.SetString(DEVICE_ID_KEY, id);
        prefs.Save();
    }
    return id;
}

}  // namespace KVT::Platform
