#include "services/ads/KVTRewardedAdEventHandler.h"

#include "game/base/services/KVTGameManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/ads/KVTAdManager.h"
#include "services/ads/KVTRewardedAdEventKeys.h"

namespace KVT::Common {

namespace Keys = KVTRewardedAdEventKeys;

void KVTRewardedAdEventHandler::SetLastRewardedNetworkInfo(const std::string& adNetworkName,
                                                           const std::string& adSourceName,
                                                           const std::string& lastAdNetworks) {
    lastRewardedAdNetworkName = adNetworkName;
    lastRewardedAdSourceName = adSourceName;
    lastAdNets = lastAdNetworks;
}

KVTAdEventParamMap KVTRewardedAdEventHandler::GetAdParams(const KVTIAdEventParams* adParams) const {
    KVTAdEventParamMap out = adParams ? adParams->ToDictionary() : KVTAdEventParamMap{};
    out["connectionType"] = manager_.connectionType();
    out["LastRewardedAdNetworkName"] = lastRewardedAdNetworkName;
    out["LastRewardedAdSourceName"] = lastRewardedAdSourceName;
    return out;
}

void KVTRewardedAdEventHandler::Log(const char* eventName, const KVTIAdEventParams* params,
                                    const std::string* failedReason) {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (!analytics) return;
    auto plain = GetAdParams(params);
    if (failedReason) plain[Keys::RV_FAILED_REASON] = *failedReason;
    auto extended = plain;
    extended["last_3_networks"] = lastAdNets;
    extended[Keys::RV_WATCHED_CURRENT_SESSION] =
        std::to_string(manager_.rvsWatchedInCurrentSession());
    // The event features whose deals add their own parameters are not part
    // of this game.
    Platform::AnalyticsParameters a(plain.begin(), plain.end());
    Platform::AnalyticsParameters b(extended.begin(), extended.end());
    analytics->LogEvent(Platform::AnalyticsServices::Flurry, eventName, &a);
    analytics->LogEvent(Platform::AnalyticsServices::TreasureData, eventName, &b);
}

void KVTRewardedAdEventHandler::OnAdRequested(const KVTIAdEventParams* p) {
    Log(Keys::RV_REQUESTED_EVENT, p);
}
void KVTRewardedAdEventHandler::OnAdStarted(const KVTIAdEventParams* p) {
    Log(Keys::RV_STARTED_EVENT, p);
}
void KVTRewardedAdEventHandler::OnAdCompleted(const KVTIAdEventParams* p) {
    Log(Keys::RV_FINISHED_EVENT, p);
}
void KVTRewardedAdEventHandler::OnAdSkipped(const KVTIAdEventParams* p) {
    Log(Keys::RV_SKIPPED_EVENT, p);
}
void KVTRewardedAdEventHandler::OnAdClicked(const KVTIAdEventParams* p) {
    Log(Keys::RV_CLICKED_EVENT, p);
}
void KVTRewardedAdEventHandler::OnAdFailed(const std::string& message, const KVTIAdEventParams* p) {
    Log(Keys::RV_FAILED_EVENT, p, &message);
}

void KVTRewardedAdEventHandler::OnAdRewarded(const KVTIAdEventParams* p) {
    manager_.AddLifetimeRVWatched();
    ++manager_.rvsWatchedInCurrentSession_;
    Log(Keys::RV_REWARDED_EVENT, p);
    if (auto* gm = KVTGameManagerBase::instance())
        gm->SavePreferences(false, false, KVTGameManagerBase::CloudSaveType::SaveWithoutRules);
}

}  // namespace KVT::Common
