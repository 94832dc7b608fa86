/*
 * Routes game events to three sinks, Treasure Data, Firebase and AppsFlyer, and keeps the
 * start-up, attribution and save state around them. An event enters through LogEvent or
 * LogEventWithTypedParameters, passes the service checks and leaves through the log method of a
 * sink, which skips a null manager and logs standard exceptions instead of passing them on.
 * Start-up is a chain: DoFirstUpdate asks for the advertising id, the answer runs
 * InitializeSDKManagers, and that runs the callbacks waiting for the SDKs. Ad params switch
 * services off in enabledServices and fill the lists that filter events. The saved switches take
 * effect in InitializeSDKManagers, so LoadMyData has to come before it.
 */
#include "services/analytics/KVTAnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "platform/analytics/KVTIAdvertisingIdProvider.h"
#include "platform/events/QVESManager.h"
#include "services/analytics/KVTAnalyticsKeys.h"
#include "services/analytics/KVTAppsFlyerManager.h"
#include "services/analytics/KVTConversionValueAnalytics.h"
#include "services/analytics/KVTFirebaseAnalyticsManager.h"
#include "services/analytics/TreasureDataManager.h"
#include "services/crosspromo/KVTCrossPromoGameList.h"
#include "services/remoteconfig/KVTABTestManager.h"

namespace KVT::Analytics {

using Common::KVTLogger;
using Quorvant::TreasureDataAnalytics::TreasureData;
namespace Td = Quorvant::TreasureDataAnalytics::Td;

namespace {
// Sessions started over the install: far fewer than this.
const Common::KVTStoredKeyTable kStoredKeys{"KVTAnalyticsManager",
                                            {{"session_changed_counter_key", 0, 100000000}}};
}  // namespace

// Only the object that the singleton base holds as its instance registers itself as the platform's
// analytics manager, so constructing a second one does not replace the first.
KVTAnalyticsManager::KVTAnalyticsManager() {
    if (Common::KVTSingletonBehaviour<KVTAnalyticsManager>::instance() == this)
        Platform::KVTIAnalyticsManager::SetInstance(this);
}

KVTAnalyticsManager::~KVTAnalyticsManager() = default;

// CountSession, SaveMyData and LoadMyData skip the conversion analytics while the pointer is null,
// so saved conversion data is read only if this has run before the load.
void KVTAnalyticsManager::OnCreated() {
    retentionEventFired.fill(false);
    conversionAnalytics = CreateConversionAnalytics();
}

std::unique_ptr<KVTConversionValueAnalytics> KVTAnalyticsManager::CreateConversionAnalytics() {
    return std::make_unique<KVTConversionValueAnalytics>();
}

// Runs work and turns a standard exception into two log entries, the first labelled with what.
// Anything thrown that does not derive from std::exception still reaches the caller.
void KVTAnalyticsManager::Guarded(std::string_view what, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        KVTLogger::LogError(std::string(what) + ": " + e.what());
        KVTLogger::LogException(e);
    }
}

// --- [routing] ---

namespace {

// Gives the key the Treasure Data prefix exactly once: a key that already starts with it comes
// back unchanged, so callers may pass either form.
std::string TreasureKey(std::string_view key) {
    constexpr std::string_view prefix = KVTAnalyticsManager::TD_PARAMETER_PREFIX;
    if (key.starts_with(prefix)) return std::string(key);
    std::string prefixed;
    prefixed.reserve(prefix.size() + key.size());
    prefixed += prefix;
    prefixed += key;
    return prefixed;
}

void Breadcrumb(std::string_view name) {
    std::string text = "[Analytics] ";
    text += name;
    KVTLogger::LogToCrashReporter(text);
}

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// The remote block list wins over everything. The remote allow list lifts only a default block: a
// name on the default and allow lists passes, but a name on the remote block and allow lists is
// still dropped. Names must match exactly, including case.
bool KVTAnalyticsManager::ShouldFilterOutEvent(std::string_view eventName) const {
    if (Contains(remoteBlockedAnalyticsEvents, eventName)) return true;
    return Contains(defaultBlockedAnalyticsEvents, eventName) &&
           !Contains(remoteAllowedAnalyticsEvents, eventName);
}

// Sends a string event to each sink that is both enabled and asked for in argServicesToLogTo. A
// null argParameters means no parameters. The breadcrumb is left even if no sink took the event,
// but not for a filtered one, because the filter returns first.
void KVTAnalyticsManager::LogEvent(AnalyticsServices argServicesToLogTo,
                                   std::string_view argEventName,
                                   const AnalyticsParameters* argParameters) {
    if (ShouldFilterOutEvent(argEventName)) return;
    if (IsServiceEnabled(AnalyticsServices::TreasureData) &&
        Platform::HasServices(argServicesToLogTo, AnalyticsServices::TreasureData)) {
        const int n = argParameters ? static_cast<int>(argParameters->size()) : 0;
        // The map is sized for the caller's n parameters plus the largest number of extra entries
        // seen so far, which cuts down on growth while the entries are added.
        KVTAnalyticsDictionary map(
            static_cast<std::size_t>(n + baseTreasureParameterDictionarySize));
        if (argParameters)
            for (const auto& [key, value] : *argParameters) map.Set(TreasureKey(key), value);
        // The event name travels as an ordinary entry of the map. It is set after the caller's
        // parameters.
        map.Set(TD_SESSION_EVENT_KEY, std::string(argEventName));
        std::size_t entriesAfter = 0;
        // The hand-off adds the common parameters: the next map is sized for them.
        LogTreasureDataEvent(defaultTreasureDataDatabase, defaultTreasureDataTable, std::move(map),
                             {}, {});
        // LogTreasureDataEvent leaves the final entry count in this member, as the map itself has
        // been moved away. The member has to be read before another Treasure Data event overwrites
        // it.
        entriesAfter = lastTreasureDataEventSize_;
        // Learns how many entries are added beyond the caller's own. With n = 3 and 20 entries at
        // the end, the extra is 17, so a later event with 5 parameters starts with room for 22.
        // The maximum keeps a small event from lowering the estimate.
        baseTreasureParameterDictionarySize =
            std::max(baseTreasureParameterDictionarySize, static_cast<int>(entriesAfter) - n);
    }
    if (IsServiceEnabled(AnalyticsServices::Firebase) &&
        Platform::HasServices(argServicesToLogTo, AnalyticsServices::Firebase))
        LogFirebaseAnalyticsEvent(argEventName,
                                  argParameters ? *argParameters : AnalyticsParameters{});
    if (IsServiceEnabled(AnalyticsServices::AppsFlyer) &&
        Platform::HasServices(argServicesToLogTo, AnalyticsServices::AppsFlyer))
        LogAppsFlyerEvent(argEventName, argParameters);
    Breadcrumb(argEventName);
}

void KVTAnalyticsManager::LogEvent(AnalyticsServices services, std::string_view eventName,
                                   std::string_view key, std::string_view value) {
    const AnalyticsParameters p{{std::string(key), std::string(value)}};
    LogEvent(services, eventName, &p);
}

void KVTAnalyticsManager::LogEvent(AnalyticsServices services, std::string_view eventName,
                                   std::string_view key1, std::string_view value1,
                                   std::string_view key2, std::string_view value2) {
    const AnalyticsParameters p{{std::string(key1), std::string(value1)},
                                {std::string(key2), std::string(value2)}};
    LogEvent(services, eventName, &p);
}

void KVTAnalyticsManager::LogEvent(AnalyticsServices services, std::string_view eventName,
                                   std::string_view key1, std::string_view value1,
                                   std::string_view key2, std::string_view value2,
                                   std::string_view key3, std::string_view value3) {
    const AnalyticsParameters p{{std::string(key1), std::string(value1)},
                                {std::string(key2), std::string(value2)},
                                {std::string(key3), std::string(value3)}};
    LogEvent(services, eventName, &p);
}

// Treasure Data and Firebase receive the values with their types. Each is then taken out of the
// set of services, so that the string version passed to LogEvent does not reach them a second
// time.
void KVTAnalyticsManager::LogEventWithTypedParameters(
    AnalyticsServices argServicesToLogTo, std::string_view argEventName,
    const TypedAnalyticsParameters& argTypedParameters) {
    // No block list before the first two sinks: it applies to what goes on
    // as a string event below.
    AnalyticsServices services = argServicesToLogTo;
    if (IsServiceEnabled(AnalyticsServices::TreasureData) &&
        Platform::HasServices(services, AnalyticsServices::TreasureData)) {
        // One more than the parameters, for the event name set below.
        KVTAnalyticsDictionary map(argTypedParameters.size() + 1);
        for (const auto& [key, value] : argTypedParameters) map.Set(TreasureKey(key), value);
        map.Set(TD_SESSION_EVENT_KEY, std::string(argEventName));
        LogTreasureDataEvent(defaultTreasureDataDatabase, defaultTreasureDataTable, std::move(map),
                             {}, {});
    }
    services = Platform::Without(services, AnalyticsServices::TreasureData);
    if (IsServiceEnabled(AnalyticsServices::Firebase) &&
        Platform::HasServices(services, AnalyticsServices::Firebase))
        LogFirebaseAnalyticsEvent(argEventName, &argTypedParameters);
    // Without Flurry in the set the event ends here and needs its own breadcrumb. Otherwise
    // LogEvent leaves it, provided the block lists let the event through.
    if (!Platform::HasServices(services, AnalyticsServices::Flurry)) {
        Breadcrumb(argEventName);
        return;
    }
    const AnalyticsParameters text = AsText(argTypedParameters);
    LogEvent(Platform::Without(services, AnalyticsServices::Firebase), argEventName, &text);
}

void KVTAnalyticsManager::LogTreasureDataEvent(KVTAnalyticsDictionary argEventParams,
                                               Td::OnSuccess argOnSuccess, Td::OnError argOnError) {
    LogTreasureDataEvent(defaultTreasureDataDatabase, defaultTreasureDataTable,
                         std::move(argEventParams), std::move(argOnSuccess), std::move(argOnError));
}

// The other Treasure Data paths end here. If the service is off or there is no manager, the event
// is dropped and neither callback is called from here.
void KVTAnalyticsManager::LogTreasureDataEvent(std::string_view argDatabaseName,
                                               std::string_view argTableName,
                                               KVTAnalyticsDictionary argEventParams,
                                               Td::OnSuccess argOnSuccess, Td::OnError argOnError) {
    // Taken before the parameters are moved away. This count stands if the service is off, the
    // manager is null or the hand-off throws; otherwise the manager's own count replaces it.
    lastTreasureDataEventSize_ = argEventParams.size();
    if (!IsServiceEnabled(AnalyticsServices::TreasureData)) return;
    try {
        if (treasureDataManager != nullptr)
            lastTreasureDataEventSize_ = treasureDataManager->LogEvent(
                argDatabaseName, argTableName, std::move(argEventParams), std::move(argOnSuccess),
                std::move(argOnError));
        // Still inside the try block, so a hand-off that throws is not followed by a session
        // count. With a null manager the count still runs, since the global session id may be
        // known.
        CountSession();
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
    }
}

// Counts a session when the id differs from the last one seen. The global id comes first and the
// manager's current id is the fallback; with neither, nothing changes. Starting from a counter of
// 0, the ids A, A, B leave it at 2.
void KVTAnalyticsManager::CountSession() {
    std::string id = TreasureData::GetGlobalSessionId().value_or("");
    if (id.empty() && treasureDataManager != nullptr)
        id = treasureDataManager->currentSessionID.value_or("");
    if (id.empty() || id == lastKnownSessionID) return;
    // The counter is saved but lastKnownSessionID is not, so after a restart the first id is
    // compared with a fresh value and the total carries on from the saved number.
    ++sessionHasChangedCounter;
    if (conversionAnalytics)
        conversionAnalytics->LogEvent(Common::KVTConversionEventType::Sessions,
                                      sessionHasChangedCounter);
    lastKnownSessionID = std::move(id);
}

// The other Firebase overloads convert their values and end here, so the service check, the null
// check and the exception handling are in one place. A null values pointer is passed on as it is.
void KVTAnalyticsManager::LogFirebaseAnalyticsEvent(std::string_view name,
                                                    const TypedAnalyticsParameters* values) {
    if (!IsServiceEnabled(AnalyticsServices::Firebase) || firebaseAnalyticsManager == nullptr)
        return;
    try {
        firebaseAnalyticsManager->LogEvent(name, values);
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
    }
}

// Wraps each string as a typed value. An empty set therefore reaches the manager as a pointer to
// an empty map, not as null.
void KVTAnalyticsManager::LogFirebaseAnalyticsEvent(std::string_view name,
                                                    const AnalyticsParameters& values) {
    TypedAnalyticsParameters typed;
    for (const auto& [key, value] : values) typed.emplace(key, value);
    LogFirebaseAnalyticsEvent(name, &typed);
}

void KVTAnalyticsManager::LogFirebaseAnalyticsEvent(std::string_view name,
                                                    std::string_view parameterName,
                                                    std::string_view parameterValue) {
    const TypedAnalyticsParameters typed{{std::string(parameterName), std::string(parameterValue)}};
    LogFirebaseAnalyticsEvent(name, &typed);
}

// AppsFlyer takes string parameters, so no conversion is needed. Null values mean an event without
// parameters, as the QVID and retention events use it.
void KVTAnalyticsManager::LogAppsFlyerEvent(std::string_view name,
                                            const AnalyticsParameters* values) {
    if (!IsServiceEnabled(AnalyticsServices::AppsFlyer) || appsFlyerManager == nullptr) return;
    try {
        appsFlyerManager->LogEvent(name, values);
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
    }
}

void KVTAnalyticsManager::LogAppsFlyerEvent(std::string_view name, std::string_view parameterName,
                                            std::string_view parameterValue) {
    const AnalyticsParameters values{{std::string(parameterName), std::string(parameterValue)}};
    LogAppsFlyerEvent(name, &values);
}

// True only if every listed service is enabled. The empty list is handled first because
// std::all_of would return true for it.
bool KVTAnalyticsManager::AreAnalyticsServicesEnabled(
    const std::vector<AnalyticsServices>* argServicesToCheck) const {
    if (argServicesToCheck == nullptr || argServicesToCheck->empty()) return false;
    return std::all_of(argServicesToCheck->begin(), argServicesToCheck->end(),
                       [this](AnalyticsServices s) { return IsServiceEnabled(s); });
}

std::optional<std::string> KVTAnalyticsManager::GetTreasureDataUUID() const {
    return treasureDataManager ? treasureDataManager->treasureDataUUID() : std::nullopt;
}

std::optional<std::string> KVTAnalyticsManager::GetTreasureDataSessionID() const {
    return treasureDataManager ? treasureDataManager->currentSessionID : std::nullopt;
}

bool KVTAnalyticsManager::TreasureDataIsInitialized() const {
    return treasureDataManager != nullptr && treasureDataManager->IsInitialized();
}

std::optional<std::string> KVTAnalyticsManager::GetFirebaseAnalyticsID() const {
    if (firebaseAnalyticsManager == nullptr) return std::nullopt;
    return firebaseAnalyticsManager->instanceId();
}

std::optional<std::string> KVTAnalyticsManager::GetAppsFlyerId() const {
    if (appsFlyerManager == nullptr) return std::nullopt;
    return appsFlyerManager->GetAppsFlyerId();
}

bool KVTAnalyticsManager::IsAppsFlyerInitialized() const {
    return appsFlyerManager != nullptr && appsFlyerManager->isInitialized();
}

bool KVTAnalyticsManager::IsAppsFlyerStarted() const {
    return appsFlyerManager != nullptr && appsFlyerManager->isStarted();
}

void KVTAnalyticsManager::StopAppsFlyerSDK() {
    if (appsFlyerManager != nullptr) appsFlyerManager->StopSDK();
}

// Respects the service switch, unlike SendExpensiveEventsImmediate, which needs only a manager.
void KVTAnalyticsManager::SendQueuedEvents() {
    if (IsServiceEnabled(AnalyticsServices::TreasureData) && treasureDataManager != nullptr)
        treasureDataManager->SendQueuedEvents();
}

// The flush time is reset before the manager is enabled, so the manager does not resume with the
// time left over from before it was stopped.
void KVTAnalyticsManager::StartSendingExpensiveEvents() {
    if (treasureDataManager == nullptr) return;
    treasureDataManager->ResetFlushTimeTo(1.5f);
    treasureDataManager->enabled = true;
}

void KVTAnalyticsManager::StopSendingExpensiveEvents() {
    if (treasureDataManager != nullptr) treasureDataManager->enabled = false;
}

void KVTAnalyticsManager::SendExpensiveEventsImmediate() {
    if (treasureDataManager != nullptr) treasureDataManager->SendQueuedEvents();
}

// Maps the codes 0, 1 and 2 to the names sent with events. Any other code gives an empty string,
// so callers have to cope with an empty name.
std::string KVTAnalyticsManager::GetConnectionType(int reachability) {
    switch (reachability) {
        case 0:
            return "notreachable";
        case 1:
            return "mobile";
        case 2:
            return "wireless";
        default:
            return {};
    }
}

// --- [ad params] ---

void KVTAnalyticsManager::AppendList(std::string_view text, std::string_view listName,
                                     std::vector<std::string>& list) {
    // New names are added after those already in the list, which is not cleared. Repeated names do
    // no harm, because the lists are only searched for a match.
    if (text.empty()) return;
    // A list is names separated by commas; a value with quotes or brackets
    // (a JSON array, say) is not one and is ignored whole.
    if (text.find_first_of("\"[]{}") != std::string_view::npos) {
        KVTLogger::LogWarning("KVTAnalyticsManager: the ad param " + std::string(listName) +
                              " is not a list of names and is ignored");
        return;
    }
    constexpr std::string_view blanks = " \t\r\n";
    // Each pass cuts one entry off the front. The text " a , ,b" yields "a" and "b": blanks around
    // a name are trimmed and an entry of blanks alone is skipped.
    while (!text.empty()) {
        const auto comma = text.find(',');
        // With no comma left, find returns npos and substr takes the whole rest, which is the last
        // entry.
        std::string_view entry = text.substr(0, comma);
        // Moving past the comma before the blank check keeps the loop going forward when an entry
        // is skipped. After a trailing comma the rest is empty and the loop ends.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const auto first = entry.find_first_not_of(blanks);
        if (first == std::string_view::npos) continue;
        // The last position minus the first plus one is the trimmed length: for " shown " the
        // positions are 5 and 1, which gives 5 characters. The check above ensures that a
        // non-blank character exists, so neither search fails.
        entry = entry.substr(first, entry.find_last_not_of(blanks) - first + 1);
        list.emplace_back(entry);
    }
}

void KVTAnalyticsManager::OnAdParamsReady() {
    // Without an ad manager the switches keep their loaded or earlier values.
    auto* ads = Common::KVTIAdManager::instance();
    if (ads == nullptr) return;
    // Each switch defaults to on when the param is absent. A false value also takes the service
    // out of enabledServices, which stops its events at once; a true value sets only the switch
    // and puts nothing back. SaveMyData stores the switches for the next start.
    treasureDataEnabled = ads->GetAdParamBool("treasuredata", true);
    treasureDataTrafficEnabled = ads->GetAdParamBool("TDAnalyticsTrafficEnabled", true);
    if (!treasureDataEnabled)
        enabledServices = Platform::Without(enabledServices, AnalyticsServices::TreasureData);
    firebaseAnalyticsEnabled = ads->GetAdParamBool("firebaseAnalytics", true);
    if (!firebaseAnalyticsEnabled)
        enabledServices = Platform::Without(enabledServices, AnalyticsServices::Firebase);
    appsFlyerEnabled = ads->GetAdParamBool("appsflyer", true);
    if (!appsFlyerEnabled)
        enabledServices = Platform::Without(enabledServices, AnalyticsServices::AppsFlyer);
    const std::string ehmi =
        ads->GetAdParamString(EHMI_EVENTS_ADPARAM_KEY, EMHIEventsDefaultAdParamsValue());
    // Character i of the string decides flag i, and only '1' turns it on. The string "101" sets
    // flags 0 and 2; flags beyond the end of a short string are off, and surplus characters are
    // ignored.
    for (std::size_t i = 0; i < EHMIEventFlags.size(); ++i)
        EHMIEventFlags[i] = i < ehmi.size() && ehmi[i] == '1';
    AppendList(ads->GetAdParamString(REMOTE_ANALYTICS_ALLOWED_KEY, ""),
               REMOTE_ANALYTICS_ALLOWED_KEY, remoteAllowedAnalyticsEvents);
    AppendList(ads->GetAdParamString(REMOTE_ANALYTICS_BLOCKED_KEY, ""),
               REMOTE_ANALYTICS_BLOCKED_KEY, remoteBlockedAnalyticsEvents);
}

// --- [advertising id] ---

void KVTAnalyticsManager::RequestAdvertisingID(OnAnalyticsSDKInitialized callback) {
    // An engaged optional means that an answer is awaited. Requests made meanwhile join the same
    // list, and the first answer serves them all.
    if (!onAdvertisingInfoReady_) onAdvertisingInfoReady_.emplace();
    if (callback) onAdvertisingInfoReady_->push_back(std::move(callback));
    // Without a provider the callback stays in the list until OnAdvertisingIDInitiallyFetched is
    // called some other way.
    if (advertisingIdProvider == nullptr) return;
    // The answer may come after this manager is destroyed. The weak pointer to alive_ has expired
    // by then, and it is tested before this is used.
    advertisingIdProvider->RequestDeviceAdvertisingId(
        [this, alive = std::weak_ptr<int>(alive_)](const std::string& id, bool limitAdTracking) {
            if (!alive.expired()) OnDeviceAdvertisingId(id, limitAdTracking);
        });
}

// Translates the provider's answer: an empty id is replaced by ALL_ZERO_ADVERTISING_ID, and the
// limit flag is inverted into an enabled flag. SetAdvertisingID inverts it back, so
// limitAdTracking = true ends as advertisingTrackingLimited_ = true.
void KVTAnalyticsManager::OnDeviceAdvertisingId(std::string_view id, bool limitAdTracking) {
    OnAdvertisingIDInitiallyFetched(id.empty() ? ALL_ZERO_ADVERTISING_ID : id, !limitAdTracking,
                                    "");
}

// Stores the id and the tracking state even when an error message comes with them; the message is
// only logged.
void KVTAnalyticsManager::SetAdvertisingID(std::string_view id, bool trackingEnabled,
                                           std::string_view errorMessage) {
    advertisingID_ = std::string(id);
    advertisingTrackingLimited_ = !trackingEnabled;
    if (!errorMessage.empty()) KVTLogger::LogError(errorMessage);
}

void KVTAnalyticsManager::OnAdvertisingIDInitiallyFetched(std::string_view id, bool trackingEnabled,
                                                          std::string_view errorMessage) {
    SetAdvertisingID(id, trackingEnabled, errorMessage);
    // Set before the callbacks run, so a callback that calls AddCallbackForAdvertisingIdFetched
    // has its own callback run at once instead of queued.
    isAdvertisingIDReady = true;
    if (!onAdvertisingInfoReady_) return;
    // The list is moved out and the optional reset before anything runs. A callback may then
    // request the id again, which starts a new list and leaves the one being walked untouched. A
    // later answer with nobody waiting only updates the stored id.
    auto waiting = std::move(*onAdvertisingInfoReady_);
    onAdvertisingInfoReady_.reset();
    RunCallbacks(waiting);
}

void KVTAnalyticsManager::RefreshAdvertisingIDAsync(OnAnalyticsSDKInitialized callback) {
    onAdvertisingInfoReady_.emplace();
    // The wrapper accepts an empty callback: the wrapper itself is never empty, so it is queued
    // and does nothing when called.
    RequestAdvertisingID([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// Runs the callback at once if the id has arrived. Otherwise it waits in onSDKsInitialized_, which
// is not emptied by the answer itself but at the end of InitializeSDKManagers, so a queued
// callback finds the sinks already started.
void KVTAnalyticsManager::AddCallbackForAdvertisingIdFetched(OnAnalyticsSDKInitialized callback) {
    if (!callback) return;
    if (isAdvertisingIDReady) {
        std::vector<OnAnalyticsSDKInitialized> now{std::move(callback)};
        RunCallbacks(now);
        return;
    }
    onSDKsInitialized_.push_back(std::move(callback));
}

// Each callback is guarded on its own, so a standard exception from one does not keep the rest
// from running.
void KVTAnalyticsManager::RunCallbacks(std::vector<OnAnalyticsSDKInitialized>& callbacks) {
    for (auto& callback : callbacks)
        if (callback) Guarded("KVTAnalyticsManager callback", callback);
}

// --- [start-up] ---

void KVTAnalyticsManager::InitializeSDKManagers() {
    // Either a switch that is off or a missing manager takes the service out of enabledServices,
    // so IsServiceEnabled then reflects both.
    if (!appsFlyerEnabled || appsFlyerManager == nullptr) {
        enabledServices = Platform::Without(enabledServices, AnalyticsServices::AppsFlyer);
    } else {
        appsFlyerManager->Initialize();
    }
    if (!treasureDataEnabled || treasureDataManager == nullptr) {
        // A switched-off manager is dropped altogether. The null checks elsewhere then also stop
        // its updates, session calls and saves, some of which do not look at enabledServices.
        treasureDataManager = nullptr;
        enabledServices = Platform::Without(enabledServices, AnalyticsServices::TreasureData);
    }
    // No null check is needed in this block: the step above has removed the service whenever the
    // manager is null.
    if (IsServiceEnabled(AnalyticsServices::TreasureData)) {
        // Set ahead of Initialize, so that the value from the ad params or the save is in place
        // when the manager starts.
        treasureDataManager->tdAnalyticsTrafficEnabledForSession = treasureDataTrafficEnabled;
        // The manager keeps no copy of the player data from here: the callback is given a map to
        // fill through PopulatePlayerData. It captures this without the alive_ check, so it must
        // not be called after this object is gone.
        treasureDataManager->Initialize(
            defaultTreasureDataDatabase, defaultTreasureDataTable,
            [this](KVTAnalyticsDictionary& data) { PopulatePlayerData(data); }, true, false);
    }
    if (!firebaseAnalyticsEnabled || firebaseAnalyticsManager == nullptr) {
        enabledServices = Platform::Without(enabledServices, AnalyticsServices::Firebase);
    } else {
        firebaseAnalyticsManager->Initialize();
    }
    if (!onSDKsInitialized_.empty()) {
        // Emptied before the run, so that callbacks added by a callback go into a fresh list
        // instead of growing the one being walked.
        auto waiting = std::move(onSDKsInitialized_);
        onSDKsInitialized_.clear();
        RunCallbacks(waiting);
    }
    // The save store's load ran before this manager existed: its failures
    // are sent now that the sinks are up.
    Common::KVTPlayerPrefs::SendKeptFailureEvents();
}

void KVTAnalyticsManager::ReportFirebaseUserProperties() {
    if (auto* abTests = Common::KVTABTestManager::instance())
        abTests->ReportFirebaseUserProperties();
}

// --- [attribution] ---

void KVTAnalyticsManager::LogAppsFlyerOneTimeEventForQVID() {
    // The flag is saved under QVID_Sent_Key, so the event stays a one-time event across restarts
    // as long as the save data is kept.
    if (appsFlyerQVIDEventSent) return;
    LogAppsFlyerEvent("QVID_Set", nullptr);
    appsFlyerQVIDEventSent = true;
}

// The three attribution values are stored before anyone is told, so the ad library and the waiting
// callbacks see the new ones. Missing values stay empty optionals. Preferences are saved last,
// after the callbacks have run.
void KVTAnalyticsManager::HandleAppsFlyerConversionData(std::optional<std::string> argStatus,
                                                        std::optional<std::string> argMediaSource,
                                                        std::optional<std::string> argCampaign) {
    appsFlyerStatus = std::move(argStatus);
    appsFlyerMediaSource = std::move(argMediaSource);
    appsFlyerCampaign = std::move(argCampaign);
    // The ad library hears the source that attribution reports (none: empty).
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->SetUASource(appsFlyerMediaSource.value_or(std::string()));
    // Set before the callbacks run: one that registers again from inside its call is then run
    // directly and does not end up in a list that nobody will walk.
    hasReceivedAppsFlyerConversionData = true;
    auto waiting = std::move(onAppsFlyerConversionDataReceived_);
    onAppsFlyerConversionDataReceived_.clear();
    for (auto& w : waiting)
        if (w.callback) Guarded("onAppsFlyerConversionDataReceived", w.callback);
    if (facts.savePreferences) facts.savePreferences();
}

void KVTAnalyticsManager::RegisterOnAppsFlyerConversionDataReceivedCB(
    const void* owner, std::function<void()> callback) {
    if (!callback) return;
    // The flag is loaded from the save, so after a restart this can run the callback immediately
    // with the stored attribution values. A callback run here is not kept and is not called for
    // data that arrives later.
    if (hasReceivedAppsFlyerConversionData) {
        Guarded("onAppsFlyerConversionDataReceived", callback);
        return;
    }
    // A second registration of the same owner replaces the first.
    for (auto& w : onAppsFlyerConversionDataReceived_)
        if (w.owner == owner) {
            w.callback = std::move(callback);
            return;
        }
    onAppsFlyerConversionDataReceived_.push_back({owner, std::move(callback)});
}

// --- [retention, install window, popups] ---

std::string KVTAnalyticsManager::GetRetentionEventNameForIndex(int index) const {
    // An index outside the table gives an empty name instead of reading past the array.
    if (index < 0 || index >= static_cast<int>(RETENTION_EVENT_NAMES.size())) return {};
    return std::string(RETENTION_EVENT_NAMES[static_cast<std::size_t>(index)]);
}

// The save key contains the event name, so renaming a retention event also loses its saved flag
// and lets it fire again.
std::string KVTAnalyticsManager::GetRetentionEventSaveKeyForIndex(int index) const {
    return std::string(RETENTION_EVENT_FIRED_KEY) + GetRetentionEventNameForIndex(index);
}

// Sends the retention event whose day equals the days since install, at most once each. The match
// is exact, not "at least": if this is not called on a given day, the event of that day is not
// made up for later. The last two arguments are not used.
void KVTAnalyticsManager::FireDailyAnalyticsEvents(double daysSinceInstall, double, double) {
    // The days between the dates (times of day ignored) when the install
    // time is known; else the whole days of the span given.
    double days = std::floor(daysSinceInstall);
    if (facts.freshInstallDateTime) {
        const auto install = facts.freshInstallDateTime().Date();
        const auto today = Common::KVTDateTime::Now().Date();
        // Adding a half before the floor rounds to the nearest whole day, so 2.96 becomes 3.
        // Because dates are compared, an install at 23:00 on the 1st counts as 2 days at 01:00 on
        // the 3rd, although only 26 hours have passed.
        days = std::floor((today - install).TotalDays() + 0.5);
    }
    for (std::size_t i = 0; i < RETENTION_EVENT_DAYS.size(); ++i) {
        if (retentionEventFired[i]) continue;
        // The day table is compared as floating point, hence the small tolerance in place of ==.
        if (std::abs(RETENTION_EVENT_DAYS[i] - days) > 1e-6) continue;
        // Marked before sending, with index i shared by the day, name and flag tables. All three
        // must keep the same order.
        retentionEventFired[i] = true;
        const std::string name = GetRetentionEventNameForIndex(static_cast<int>(i));
        // Straight to the two sinks: no block list, no event service, no breadcrumb.
        LogFirebaseAnalyticsEvent(name, AnalyticsParameters{});
        LogAppsFlyerEvent(name, nullptr);
    }
}

// An event passes if its index is valid, the install is recent enough and its flag from the ad
// params is on. Exactly EHMI_NUM_HOURS_TO_TRACK hours still passes. When no install time is
// supplied, the age is not checked.
bool KVTAnalyticsManager::ShouldSendEventsForEHMI(int eventIndex) const {
    if (eventIndex < 0 || eventIndex >= static_cast<int>(EHMIEventFlags.size())) return false;
    if (facts.freshInstallDateTime) {
        const double hours =
            (Common::KVTDateTime::Now() - facts.freshInstallDateTime()).TotalHours();
        if (hours > EHMI_NUM_HOURS_TO_TRACK) return false;
    }
    return EHMIEventFlags[static_cast<std::size_t>(eventIndex)];
}

// Each of the two buckets fires once. If the thresholds were 10 and 50, a count of 10 to 49 would
// fire the medium event and 50 or more the high one. A count that jumps from below 10 to 50 fires
// only the high event.
void KVTAnalyticsManager::FireGamesPlayedEvent(int argGamesPlayed) {
    const auto send = [this](std::string_view name) {
        LogFirebaseAnalyticsEvent(name, name, "1");
        LogAppsFlyerEvent(name, name, "1");
    };
    if (argGamesPlayed >= GetNumGamesDealtMedBucketThreshold() &&
        argGamesPlayed < GetNumGamesDealtHighBucketThreshold() &&
        ShouldSendEventsForEHMI(EHMI_GAMES_DEALT_MED_INDEX) && !gamesDealtMedEventSent) {
        send(EHMI_GAMES_DEALT_MED_EVENT_NAME);
        // Both sent flags are saved, so a bucket does not fire again after a restart.
        gamesDealtMedEventSent = true;
    } else if (argGamesPlayed >= GetNumGamesDealtHighBucketThreshold() &&
               ShouldSendEventsForEHMI(EHMI_GAMES_DEALT_HIGH_INDEX) && !gamesDealtHighEventSent) {
        send(EHMI_GAMES_DEALT_HIGH_EVENT_NAME);
        gamesDealtHighEventSent = true;
    }
}

// Has no sent flag: each call within the tracking window sends the event again.
void KVTAnalyticsManager::FireGamesWonEvent() {
    if (!ShouldSendEventsForEHMI(EHMI_GAME_WON_INDEX)) return;
    LogFirebaseAnalyticsEvent(EHMI_GAMES_WON_EVENT_NAME, EHMI_GAMES_WON_EVENT_NAME, "1");
    LogAppsFlyerEvent(EHMI_GAMES_WON_EVENT_NAME, EHMI_GAMES_WON_EVENT_NAME, "1");
}

void KVTAnalyticsManager::FireDailyChallengeOptInEvent() {
    if (!ShouldSendEventsForEHMI(EHMI_DC_OPT_IN_INDEX) || dailyChallengeOptInEventSent) return;
    dailyChallengeOptInEventSent = true;
    constexpr auto name = EHMI_DAILY_CHALLENGE_OPT_IN_EVENT_NAME;
    LogFirebaseAnalyticsEvent(name, name, "1");
    LogAppsFlyerEvent(name, name, "1");
}

// Sends the number of crowns as the value, for counts from 1 to EHMI_NUM_CROWNS_TRACKED inclusive.
// No flag is kept, so a repeated call with the same count sends it again.
void KVTAnalyticsManager::FireDailyChallengeCrownCompletedEvent(int argJeweledCrownsEarned) {
    if (!ShouldSendEventsForEHMI(EHMI_DC_JEWELED_CROWN_INDEX)) return;
    if (argJeweledCrownsEarned < 1 || argJeweledCrownsEarned > EHMI_NUM_CROWNS_TRACKED) return;
    constexpr auto name = EHMI_DAILY_CHALLENGE_CROWNS_EVENT_NAME;
    const std::string crowns = std::to_string(argJeweledCrownsEarned);
    LogFirebaseAnalyticsEvent(name, name, crowns);
    LogAppsFlyerEvent(name, name, crowns);
}

// Adds the jigsaw entries for the first-prompt popup only. The availability check has to come
// before instance() is dereferenced below. The parameters are taken by value, so the caller's map
// is not changed.
AnalyticsParameters KVTAnalyticsManager::AddJigsawAnalyticsParams(
    AnalyticsParameters eventParams, std::string_view argPopupName) const {
    if (argPopupName != KVTAnalyticsKeys::JIGSAW_EVENT_FIRST_PROMPT ||
        !Common::KVTIJigsawEventsManager::IsFeatureAvailable())
        return eventParams;
    for (auto& [key, value] :
         Common::KVTIJigsawEventsManager::instance()->CreateJigsawAnalyticsParams())
        eventParams.emplace(key, value);
    return eventParams;
}

AnalyticsParameters KVTAnalyticsManager::GetPopupShownParams(std::string_view argPopupName) const {
    return AddJigsawAnalyticsParams({{"popup_name", std::string(argPopupName)}}, argPopupName);
}

AnalyticsParameters KVTAnalyticsManager::GetPopupClickedParams(
    std::string_view argPopupName, std::string_view argOptionName) const {
    return AddJigsawAnalyticsParams(
        {{"popup_name", std::string(argPopupName)}, {"popup_option", std::string(argOptionName)}},
        argPopupName);
}

// Extra parameters narrow the target: without them the event goes out for Flurry and Treasure
// Data, with them for Treasure Data alone. The pointer decides, so an empty but non-null map also
// means Treasure Data alone.
void KVTAnalyticsManager::FirePopupShownEvent(std::string_view popupName,
                                              const AnalyticsParameters* extra) {
    AnalyticsParameters params = GetPopupShownParams(popupName);
    if (extra == nullptr) {
        LogEvent(AnalyticsServices::FlurryAndTD, "PopupShown", &params);
        return;
    }
    params.insert(extra->begin(), extra->end());  // the standard entries win
    LogEvent(AnalyticsServices::TreasureData, "PopupShown", &params);
}

void KVTAnalyticsManager::FirePopupClickedEvent(std::string_view popupName, std::string_view option,
                                                const AnalyticsParameters* extra) {
    AnalyticsParameters params = GetPopupClickedParams(popupName, option);
    if (extra == nullptr) {
        LogEvent(AnalyticsServices::FlurryAndTD, "PopupClicked", &params);
        return;
    }
    // As for the shown event, insert does not overwrite, so popup_name and popup_option keep their
    // values.
    params.insert(extra->begin(), extra->end());
    LogEvent(AnalyticsServices::TreasureData, "PopupClicked", &params);
}

// --- [lifecycle and save] ---

void KVTAnalyticsManager::DoFirstUpdate() {
    // The SDKs are not started here but when the advertising id answer arrives, which may be
    // later. Until then LogEvent can already be called.
    RequestAdvertisingID([this] { InitializeSDKManagers(); });
    // Ad params arrive on their own schedule, before or after the SDKs start, so OnAdParamsReady
    // changes enabledServices itself as well as the switches that InitializeSDKManagers reads.
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTAnalyticsManager.OnAdParamsReady",
                                       [this, alive = std::weak_ptr<int>(alive_)] {
                                           if (!alive.expired()) OnAdParamsReady();
                                       });
    // The package id comes from an optional hook in facts; an unset hook gives an empty id instead
    // of a std::bad_function_call.
    CrossPromotion::KVTCrossPromoGameList::SendInstalledGameCheckEvent(
        facts.ownPackageId ? facts.ownPackageId() : std::string());
}

void KVTAnalyticsManager::DoUpdate(Common::KVTTimeVals timeVals) {
    if (treasureDataManager != nullptr) treasureDataManager->Update(timeVals.deltaGameTime());
    if (appsFlyerManager != nullptr) appsFlyerManager->Update(timeVals.deltaGameTime());
}

// Ends the sessions of Treasure Data and the event service; OnAppResume starts both again, so the
// two methods must stay paired.
void KVTAnalyticsManager::OnAppPause() {
    if (treasureDataManager != nullptr)
        treasureDataManager->EndSession(defaultTreasureDataDatabase, defaultTreasureDataTable);
    Platform::Events::QVESManager::instance().EndSession();
    KVTLogger::LogToCrashReporter("[Analytics] App was paused");
}

void KVTAnalyticsManager::OnAppResume() {
    if (treasureDataManager != nullptr) {
        // What is still queued is sent before the new session starts.
        treasureDataManager->SendQueuedEvents();
        treasureDataManager->StartSession(defaultTreasureDataDatabase, defaultTreasureDataTable);
    }
    Platform::Events::QVESManager::instance().StartSession();
    KVTLogger::LogToCrashReporter("[Analytics] App was resumed");
}

// Keys and types here must match LoadMyData, or a value falls back to its default at the next
// load. The service switches are saved, while enabledServices and the remote name lists are not;
// those are built again from the switches and ad params.
void KVTAnalyticsManager::SaveMyData(Common::KVTIStorageWriter& w) {
    w.SetBool("TreasureDataEnabled", treasureDataEnabled);
    w.SetBool("TreasureDataTrafficEnabled", treasureDataTrafficEnabled);
    if (treasureDataManager != nullptr) treasureDataManager->SaveData();
    w.SetBool("FirebaseAnalyticsEnabled", firebaseAnalyticsEnabled);
    w.SetBool("AppsFlyerEnabled", appsFlyerEnabled);
    w.SetBool("QVID_Sent_Key", appsFlyerQVIDEventSent);
    w.SetString("appsflyer_status", appsFlyerStatus);
    w.SetString("appsflyer_media_source", appsFlyerMediaSource);
    w.SetString("appsflyer_campaign", appsFlyerCampaign);
    w.SetBool("appsflyer_conversion_data_received", hasReceivedAppsFlyerConversionData);
    for (std::size_t i = 0; i < retentionEventFired.size(); ++i)
        w.SetBool(GetRetentionEventSaveKeyForIndex(static_cast<int>(i)), retentionEventFired[i]);
    w.SetBool("KochavaEHMI_GamesDealtMed", gamesDealtMedEventSent);
    w.SetBool("KochavaEHMI_GamesDealtHigh", gamesDealtHighEventSent);
    w.SetBool("KochavaEHMI_DC_OptIn", dailyChallengeOptInEventSent);
    w.SetInt("session_changed_counter_key", sessionHasChangedCounter);
    if (conversionAnalytics) conversionAnalytics->SaveMyData(w);
    w.SetString("ua_campaign", userAcquisitionCampaign);
    w.SetString("ua_source", userAcquisitionSource);
}

// Absent keys give the values of a first start: services on, one-time events not sent, no
// attribution. Only the switches are restored, not enabledServices, so a service saved as off is
// taken out later by InitializeSDKManagers.
void KVTAnalyticsManager::LoadMyData(Common::KVTIStorageReader& r) {
    treasureDataEnabled = r.GetBool("TreasureDataEnabled", true);
    treasureDataTrafficEnabled = r.GetBool("TreasureDataTrafficEnabled", true);
    if (treasureDataManager != nullptr) treasureDataManager->LoadData();
    firebaseAnalyticsEnabled = r.GetBool("FirebaseAnalyticsEnabled", true);
    appsFlyerEnabled = r.GetBool("AppsFlyerEnabled", true);
    appsFlyerQVIDEventSent = r.GetBool("QVID_Sent_Key", false);
    appsFlyerStatus = r.GetString("appsflyer_status", std::nullopt);
    appsFlyerMediaSource = r.GetString("appsflyer_media_source", std::nullopt);
    appsFlyerCampaign = r.GetString("appsflyer_campaign", std::nullopt);
    hasReceivedAppsFlyerConversionData = r.GetBool("appsflyer_conversion_data_received", false);
    for (std::size_t i = 0; i < retentionEventFired.size(); ++i)
        retentionEventFired[i] =
            r.GetBool(GetRetentionEventSaveKeyForIndex(static_cast<int>(i)), false);
    // These three flags fall back to their present value instead of false, so a save without the
    // key does not clear a flag already set in this run.
    gamesDealtMedEventSent = r.GetBool("KochavaEHMI_GamesDealtMed", gamesDealtMedEventSent);
    gamesDealtHighEventSent = r.GetBool("KochavaEHMI_GamesDealtHigh", gamesDealtHighEventSent);
    dailyChallengeOptInEventSent = r.GetBool("KochavaEHMI_DC_OptIn", dailyChallengeOptInEventSent);
    // The stored count goes through the row for this key in kStoredKeys, with the bounds 0 and
    // 100000000, before CountSession adds to it. The upper bound is far below the 32-bit int limit
    // of 2147483647, which leaves room for further increments.
    sessionHasChangedCounter = kStoredKeys.Clamp("session_changed_counter_key",
                                                 r.GetInt("session_changed_counter_key", 0));
    if (conversionAnalytics) conversionAnalytics->LoadMyData(r);
    userAcquisitionCampaign = r.GetString("ua_campaign", userAcquisitionCampaign).value_or("");
    userAcquisitionSource = r.GetString("ua_source", userAcquisitionSource).value_or("");
}

}  // namespace KVT::Analytics
