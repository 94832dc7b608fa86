/*
 * Sends every step of a rewarded video to two analytics services under the same event name but
 * with different parameters. The step methods pick the event name and pass it to Log, which builds
 * the plain set through GetAdParams and then extends a copy of it. The network names set by
 * SetLastRewardedNetworkInfo are shared by all later events until they are replaced. A rewarded
 * step also raises the watch counts in the ad manager and asks the game manager to save.
 */
#include "services/ads/KVTRewardedAdEventHandler.h"

#include <variant>

#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/ads/KVTAdManager.h"
#include "services/ads/KVTRewardedAdEventKeys.h"

namespace KVT::Common {

namespace Keys = KVTRewardedAdEventKeys;

// The two names reach both services through GetAdParams, while the list of last networks goes only
// into the extended set.
void KVTRewardedAdEventHandler::SetLastRewardedNetworkInfo(const std::string& adNetworkName,
                                                           const std::string& adSourceName,
                                                           const std::string& lastAdNetworks) {
    lastRewardedAdNetworkName = adNetworkName;
    lastRewardedAdSourceName = adSourceName;
    lastAdNets = lastAdNetworks;
}

// Null params count as an empty set. The three entries are written last, so they replace entries
// of the same key from the ad's own params. Being virtual, an override changes what both services
// receive.
KVTAdEventParamMap KVTRewardedAdEventHandler::GetAdParams(const KVTIAdEventParams* adParams) const {
    KVTAdEventParamMap out = adParams ? adParams->ToDictionary() : KVTAdEventParamMap{};
    out["connectionType"] = manager_.connectionType();
    out["LastRewardedAdNetworkName"] = lastRewardedAdNetworkName;
    out["LastRewardedAdSourceName"] = lastRewardedAdSourceName;
    return out;
}

namespace {

// std::visit assigns each value with the type it holds, so numbers are not turned into text on the
// way.
Platform::TypedAnalyticsParameters Typed(const KVTAdEventParamMap& map) {
    Platform::TypedAnalyticsParameters typed;
    for (const auto& [key, value] : map)
        std::visit([&typed, &key](const auto& v) { typed[key] = v; }, value);
    return typed;
}

// Looks through the values, not the keys, and matches whole strings only; values of other types
// are passed over.
bool HasValue(const KVTAdEventParamMap& map, std::string_view text) {
    for (const auto& [key, value] : map)
        if (const auto* s = std::get_if<std::string>(&value); s && *s == text) return true;
    return false;
}

// Entries already present under the same key are overwritten.
void SetAll(KVTAdEventParamMap& into, const KVTPlayerData& entries) {
    for (const auto& [key, value] : entries) into[key] = value;
}

// The parameters of the event whose deal is being played: the weekly
// event's (unless the video refreshes goals), the holiday's, the travel
// event's and the souvenir event's.
void AddEventParameters(KVTAdEventParamMap& params) {
    // Availability is tested before instance() is used, because the pointer is followed without a
    // null check. The four blocks are independent: if two events are being played, both add their
    // entries and the later block wins on a shared key.
    if (KVTIWeeklyEventsManager::IsFeatureAvailable() &&
        KVTIWeeklyEventsManager::instance()->IsPlayingEventDeal() && !HasValue(params, "new_goals"))
        SetAll(params, KVTIWeeklyEventsManager::instance()->GetRewardedVideoAnalyticsData());
    if (KVTIHolidayEventsManager::IsFeatureAvailable() &&
        KVTIHolidayEventsManager::instance()->IsPlayingEventDeal())
        SetAll(params, KVTIHolidayEventsManager::instance()->GetRewardedVideoAnalyticsData());
    if (KVTITravelEventsManager::IsFeatureAvailable() &&
        KVTITravelEventsManager::instance()->IsPlayingEventDeal())
        SetAll(params, KVTITravelEventsManager::instance()->GetRewardedVideoAnalyticsData());
    if (KVTITravelSouvenirEventsManager::IsFeatureAvailable() &&
        KVTITravelSouvenirEventsManager::instance()->IsPlayingEventDeal())
        SetAll(params,
               KVTITravelSouvenirEventsManager::instance()->GetRewardedVideoAnalyticsData());
}

}  // namespace

// `failedReason` is null except for a failed step; an empty but present reason is still logged.
void KVTRewardedAdEventHandler::Log(const char* eventName, const KVTIAdEventParams* params,
                                    const std::string* failedReason) {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    // Without an analytics manager the event is dropped, not queued.
    if (!analytics) return;
    auto plain = GetAdParams(params);
    if (failedReason) plain[Keys::RV_FAILED_REASON] = *failedReason;
    // The copy is taken after the failure reason is added, so both services get the reason, while
    // everything added from here on stays out of the plain set.
    auto extended = plain;
    extended["last_3_networks"] = lastAdNets;
    extended[Keys::RV_WATCHED_CURRENT_SESSION] =
        static_cast<std::int32_t>(manager_.rvsWatchedInCurrentSession());
    AddEventParameters(extended);
    analytics->LogEventWithTypedParameters(Platform::AnalyticsServices::Flurry, eventName,
                                           Typed(plain));
    analytics->LogEventWithTypedParameters(Platform::AnalyticsServices::TreasureData, eventName,
                                           Typed(extended));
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

// The counts go up before Log reads the session count, so the event includes the video just
// rewarded. They also go up, and the save is still tried, when there is no analytics manager.
void KVTRewardedAdEventHandler::OnAdRewarded(const KVTIAdEventParams* p) {
    manager_.AddLifetimeRVWatched();
    ++manager_.rvsWatchedInCurrentSession_;
    Log(Keys::RV_REWARDED_EVENT, p);
    if (auto* gm = KVTGameManagerBase::instance())
        gm->SavePreferences(false, false, KVTGameManagerBase::CloudSaveType::SaveWithoutRules);
}

}  // namespace KVT::Common
