// The ad params store of the ad manager and its ready hand-off.
#include "services/ads/KVTAdManager.h"

#include <charconv>
#include <string>

#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "services/adcontrol/AdControl.h"

namespace KVT::Common {

KVTAdManager::KVTAdManager(KVTAdManagerServices services)
    : services_(std::move(services)), alive_(std::make_shared<KVTAdManager*>(this)) {}

KVTAdManager::~KVTAdManager() {
    *alive_ = nullptr;
    // The provider unsubscribes from the facade before the facade (and with
    // it the client's thread) ends.
    adParamsProvider_.reset();
    adController_.reset();
}

void KVTAdManager::RunGuarded(const Action& action) const {
    if (!action) return;
    try {
        action();
    } catch (...) {
        KVTLogger::LogCurrentException("KVTAdManager", "callback");
    }
}

std::string KVTAdManager::GetAdParamString(std::string_view key, std::string_view defaultValue,
                                           bool) const {
    if (!adParamsProvider_) return std::string(defaultValue);
    return adParamsProvider_->GetString(std::string(key), std::string(defaultValue));
}

std::int32_t KVTAdManager::GetAdParamInt(std::string_view key, std::int32_t defaultValue,
                                         bool) const {
    if (!adParamsProvider_) return defaultValue;
    return adParamsProvider_->GetInt(std::string(key), defaultValue);
}

bool KVTAdManager::GetAdParamBool(std::string_view key, bool defaultValue, bool) const {
    if (!adParamsProvider_) return defaultValue;
    return adParamsProvider_->GetBool(std::string(key), defaultValue);
}

std::vector<std::string> KVTAdManager::GetAdParamArray(std::string_view key, bool) const {
    if (!adParamsProvider_) return {};
    return adParamsProvider_->GetArray(std::string(key));
}

bool KVTAdManager::adParamsReceived() const {
    return adParamsProvider_ && adParamsProvider_->adParamsReceived();
}

void KVTAdManager::RegisterOnAdParamsReadyCB(const void* owner, std::string_view name,
                                             Action callback) {
    if (!callback) return;
    if (adParamsReceived()) {
        RunGuarded(callback);
        return;
    }
    std::erase_if(onAdParamsReadyCB,
                  [&](const PendingCallback& p) { return p.owner == owner && p.name == name; });
    onAdParamsReadyCB.push_back({owner, std::string(name), std::move(callback)});
}

void KVTAdManager::UnregisterOnAdParamsReadyCBs(const void* owner) {
    std::erase_if(onAdParamsReadyCB, [&](const PendingCallback& p) { return p.owner == owner; });
}

// The provider's signal, on whatever thread it came: the work goes to the
// main thread.
void KVTAdManager::OnAdParamsReady() {
    KVTThreadManager::ExecuteOnMainThread([alive = alive_] {
        if (auto* self = *alive) self->HandleReadyOnMainThread();
    });
}

void KVTAdManager::HandleReadyOnMainThread() {
    minAdTimeAfterRV = GetAdParamInt(MIN_AD_TIME_AFTER_RV_KEY, minAdTimeAfterRV);
    auto pending = std::move(onAdParamsReadyCB);
    onAdParamsReadyCB.clear();
    // Each reader on its own: one that throws keeps neither the later ones
    // nor the load event from running.
    for (auto& p : pending) RunGuarded(p.callback);
    const double seconds = (KVTDateTime::Now() - timeAtInitializeStart).TotalSeconds();
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        Platform::AnalyticsParameters params{{"adParamsLoadTimeSeconds", "0"}};
        // The shortest text that reads back to the same number.
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
        if (ec == std::errc()) params["adParamsLoadTimeSeconds"] = std::string(buffer, end);
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "AdParamsLoaded", &params);
    }
}

void KVTAdManager::HandleAdParamsReady() {
    loadingScreenMaxDurationSeconds =
        GetAdParamInt(ADPARAM_KEY_LOADING_SCREEN_MAX_DURATION, loadingScreenMaxDurationSeconds);
}

}  // namespace KVT::Common
