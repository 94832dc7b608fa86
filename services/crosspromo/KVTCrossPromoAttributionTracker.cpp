/*
 * Turns promotion records into install checks, holds them in one list and works the list off from
 * the frame step. The QueueInstallCheck overloads convert a promotion that is not yet installed
 * and pass it to Queue, which keeps equal checks single. CheckForInstalls removes a check once its
 * waiting time is over, whether or not the app was found. SaveMyData and LoadMyData move the same
 * list to and from one JSON text, so both must agree on the key names.
 */
#include "services/crosspromo/KVTCrossPromoAttributionTracker.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/extensions/DateTimeExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/crosspromo/KVTCrossPromoGetXData.h"
#include "services/crosspromo/KVTCrossPromoPlayMenuButtonPromo.h"
#include "services/crosspromo/KVTCrossPromoSpotData.h"

namespace KVT::CrossPromotion {

using Check = KVTCrossPromoAttributionTracker::InstallCheck;

namespace {

std::int64_t NowMillis() {
    return Extensions::MillisecondsSinceEpoch(Common::KVTDateTime::UtcNow());
}

// Fills the struct by position, so the order here must follow the field order of InstallCheck.
// Four of the neighbouring values are strings, and a swapped pair would still compile.
Check MakeCheck(std::string origin, std::string toSend, std::string appUrl, std::string bundle,
                std::string name) {
    return Check{std::move(origin), std::move(toSend), std::move(appUrl),
                 std::move(bundle), NowMillis(),       std::move(name)};
}

}  // namespace

// The subtraction is done in 64-bit integers and only the difference becomes a float, because a
// full epoch time in milliseconds would lose precision. A clock set back gives a negative result,
// which leaves the check waiting.
float Check::elapsedTime() const {
    return static_cast<float>(NowMillis() - eventTimeStamp);
}

namespace CrossPromoExtensionMethods {
Check ToInstallCheck(const KVTCrossPromoGetXData& p, const std::string& origin,
                     const std::string& toSend) {
    return MakeCheck(origin, toSend, p.iOsAppUrl, p.androidBundleId, p.analyticsAppName);
}
Check ToInstallCheck(const KVTCrossPromoSpotData& p, const std::string& origin,
                     const std::string& toSend) {
    return MakeCheck(origin, toSend, p.iOsAppUrl, p.androidBundleId, p.analyticsAppName);
}
Check ToInstallCheck(const KVTCrossPromoPlayMenuButtonPromo& p, const std::string& origin,
                     const std::string& toSend) {
    return MakeCheck(origin, toSend, p.iOSAppUrl, p.androidPackageName, p.analyticsAppName);
}
}  // namespace CrossPromoExtensionMethods

// An empty list is written too, so checks that were already worked off do not come back from an
// older save.
void KVTCrossPromoAttributionTracker::SaveMyData(Common::KVTIStorageWriter& writer) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Check& c : installCheckList.items) {
        nlohmann::ordered_json o;
        o["eventOrigin"] = c.eventOrigin;
        o["eventToSend"] = c.eventToSend;
        o["iOSAppUrl"] = c.iOSAppUrl;
        o["androidBundleId"] = c.androidBundleId;
        o["eventTimeStamp"] = c.eventTimeStamp;
        o["analyticsAppName"] = c.analyticsAppName;
        items.push_back(std::move(o));
    }
    nlohmann::ordered_json list;
    list["items"] = std::move(items);
    writer.SetString(InstallCheckList::SAVE_KEY, list.dump());
}

void KVTCrossPromoAttributionTracker::LoadMyData(Common::KVTIStorageReader& reader) {
    // Loading replaces the list rather than adding to it, also when the stored text is empty or
    // unreadable.
    installCheckList.items.clear();
    const std::string text = reader.GetString(InstallCheckList::SAVE_KEY, "").value_or("");
    if (text.empty()) return;
    // With exceptions turned off, bad text yields a discarded value that is not an object, so it
    // ends in the error branch below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto* items = json.is_object() && json.contains("items") ? &json["items"] : nullptr;
    if (!items || !items->is_array()) {
        Common::KVTLogger::LogError(
            "KVTCrossPromoAttributionTracker: the stored install checks do not parse; starting "
            "empty");
        return;
    }
    // A missing key or a value of another type reads as an empty text, so one damaged field does
    // not cost the rest of the list.
    const auto text_of = [](const nlohmann::json& o, const char* key) {
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (const auto& o : *items) {
        if (!o.is_object()) continue;
        Check c;
        c.eventOrigin = text_of(o, "eventOrigin");
        c.eventToSend = text_of(o, "eventToSend");
        c.iOSAppUrl = text_of(o, "iOSAppUrl");
        c.androidBundleId = text_of(o, "androidBundleId");
        // Without a usable time stamp the field stays 0, which makes the check look decades old
        // and due at the next pass.
        if (auto it = o.find("eventTimeStamp"); it != o.end() && it->is_number_integer())
            c.eventTimeStamp = it->get<std::int64_t>();
        c.analyticsAppName = text_of(o, "analyticsAppName");
        installCheckList.items.push_back(std::move(c));
    }
}

// Equality ignores the time stamp, so a repeat overwrites the earlier entry and restarts its wait.
// Queued at 0 ms and again at 200000 ms, a check falls due after 500000 ms, not after 300000.
void KVTCrossPromoAttributionTracker::Queue(Check check) {
    auto& items = installCheckList.items;
    auto it = std::find(items.begin(), items.end(), check);
    if (it != items.end())
        *it = std::move(check);
    else
        items.push_back(std::move(check));
}

void KVTCrossPromoAttributionTracker::QueueInstallCheck(const std::string& origin,
                                                        const std::string& toSend,
                                                        const KVTCrossPromoGetXData& promo) {
    // An app that is already there could not be told from a new install later, so it is never
    // queued.
    if (promo.GetIsGetXPromoInstalled()) return;
    Queue(CrossPromoExtensionMethods::ToInstallCheck(promo, origin, toSend));
}
void KVTCrossPromoAttributionTracker::QueueInstallCheck(const std::string& origin,
                                                        const std::string& toSend,
                                                        const KVTCrossPromoSpotData& promo) {
    if (promo.IsPromoAppInstalled()) return;
    Queue(CrossPromoExtensionMethods::ToInstallCheck(promo, origin, toSend));
}
void KVTCrossPromoAttributionTracker::QueueInstallCheck(
    const std::string& origin, const std::string& toSend,
    const KVTCrossPromoPlayMenuButtonPromo& promo) {
    if (promo.IsPromoAppInstalled()) return;
    Queue(CrossPromoExtensionMethods::ToInstallCheck(promo, origin, toSend));
}

void KVTCrossPromoAttributionTracker::CheckForInstalls(Common::KVTTimeVals timeVals) {
    checkInstallTimer += timeVals.deltaGameTime();
    if (checkInstallTimer < INSTALL_CHECK_INTERVAL) return;
    // The timer restarts from zero and drops the overshoot: a pass reached at 5.3 seconds puts the
    // next one 5 full seconds later.
    checkInstallTimer = 0.0f;
    auto& items = installCheckList.items;
    for (auto it = items.begin(); it != items.end();) {
        // The limit itself still waits: 300000 ms keeps the check, 300001 ms tests it.
        if (it->elapsedTime() <= static_cast<float>(ATTRIBUTION_WINDOW_TIME)) {
            ++it;
            continue;
        }
        if (Common::KVTUtil::IsAppInstalled(it->androidBundleId, it->iOSAppUrl))
            if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
                const Platform::AnalyticsParameters params{{"appName", it->analyticsAppName}};
                analytics->LogEvent(Platform::AnalyticsServices::TreasureData, it->eventToSend,
                                    &params);
            }
        // Each due check gets a single test. The iterator returned by erase already points to the
        // next entry, so only the waiting branch advances it.
        it = items.erase(it);
    }
}

}  // namespace KVT::CrossPromotion
