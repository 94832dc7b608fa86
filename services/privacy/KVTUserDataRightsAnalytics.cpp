/*
 * Builds a JSON event for a trigger of the data-rights flow and posts it to a configured endpoint.
 * LogEventIfSupported picks the provider for the current designation; its LogEvent checks consent,
 * runs the one-time set-up, raises the stored trigger count, fills in the event and hands it to
 * the networking layer. Counts, flow id and fresh-install status sit in the preference store under
 * keys made from the provider's name, while the session id is held in memory and shared by all
 * providers. Enough complete events wipe that state again.
 */
#include "services/privacy/KVTUserDataRightsAnalytics.h"

#include <algorithm>
#include <cctype>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/extensions/DateTimeExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/android/KVTAndroidException.h"
#include "platform/android/KVTIAndroidSystem.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crypto/KVTRandomId.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::Common {
namespace {

Platform::KVTIPreferenceStore& Store() {
    return Platform::KVTEnginePreferences::Get();
}

// Made on first use and kept for the process. PurgeSavedData empties it, and events logged after
// that carry a null session_id.
std::optional<std::string>& SessionId() {
    static std::optional<std::string> id = Platform::RandomUuid();
    return id;
}

// An empty text counts as blank too, because all_of is true for an empty range. The unsigned char
// matters, as isspace is undefined for negative values other than EOF.
bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

constexpr std::string_view kTablePrefix = "ccpa_analytics_v5/postback_events_";
constexpr std::string_view kLastSaveFileKey = "KVT_LastSaveFile";

}  // namespace

// None is returned only for text that is not a JSON object. A missing or non-string key reads as
// an empty text, which InitializePostbackApi treats as blank and replaces with its fallback.
std::optional<KVTPostbackAnalyticsConfig> KVTPostbackAnalyticsConfig::FromJsonText(
    std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    KVTPostbackAnalyticsConfig config;
    const auto read = [&json](const char* key) {
        const auto found = json.find(key);
        return found != json.end() && found->is_string() ? found->get<std::string>()
                                                         : std::string();
    };
    config.treasureDataApiKey = read("treasureDataApiKey");
    config.gameIdentifier = read("gameIdentifier");
    return config;
}

// For the name "ccpa_v5" the first key is "device_ccpa_v5_fresh_install". keyName_ moves the
// argument away, so it has to be initialised after the three keys, an order set by the field
// declarations and not by this list.
KVTUserDataRightsAnalytics::KVTUserDataRightsAnalytics(Designation designation, std::string keyName)
    : providerDesignation(designation),
      DEVICE_FRESH_INSTALL_PREF_KEY("device_" + keyName + "_fresh_install"),
      DEVICE_FLOW_ID_PREF_KEY("device_" + keyName + "_flow_id"),
      TRIGGER_COUNT_PREF_KEY_FORMAT("device_" + keyName + "_trigger_count_{0}"),
      keyName_(std::move(keyName)) {}

KVTUserDataRightsAnalytics::Designation KVTUserDataRightsAnalytics::currentDesignation() {
    return KVTUserDataRightsFlags::currentUserDataRightsDesignation;
}

std::vector<KVTUserDataRightsAnalytics>& KVTUserDataRightsAnalytics::analyticsProviders() {
    static std::vector<KVTUserDataRightsAnalytics> providers{{Designation::CCPA, "ccpa_v5"},
                                                             {Designation::ROW, "row_v5"}};
    return providers;
}

const std::optional<std::string>& KVTUserDataRightsAnalytics::sessionId() {
    return SessionId();
}

void KVTUserDataRightsAnalytics::ResetForTests() {
    SessionId() = Platform::RandomUuid();
    staticInitialized = false;
    cachedDiagnosticInfo.reset();
    // A new object clears what Init cached in the provider. The preference store is left alone, so
    // stored counts and ids survive the reset.
    for (auto& p : analyticsProviders())
        p = KVTUserDataRightsAnalytics(p.providerDesignation, p.keyName_);
}

// A designation with no provider in the list logs nothing.
void KVTUserDataRightsAnalytics::LogEventIfSupported(
    Trigger argTrigger, std::optional<nlohmann::ordered_json> argParameterValue) {
    const Designation current = currentDesignation();
    for (auto& provider : analyticsProviders()) {
        if (provider.providerDesignation == current) {
            provider.LogEvent(argTrigger, argParameterValue);
            return;
        }
    }
}

std::string_view KVTUserDataRightsAnalytics::Name(Trigger trigger) {
    return trigger == Trigger::start ? "start" : "complete";
}

std::string KVTUserDataRightsAnalytics::ColumnNameForTriggerCount(Trigger trigger) {
    return "count_" + std::string(Name(trigger));
}

std::string KVTUserDataRightsAnalytics::ColumnNameForTriggerParameter(Trigger trigger) {
    return "param_" + std::string(Name(trigger));
}

std::string KVTUserDataRightsAnalytics::PlayerPrefKeyForTriggerCount(Trigger trigger) const {
    std::string key = TRIGGER_COUNT_PREF_KEY_FORMAT;
    // Gives "device_ccpa_v5_trigger_count_start" for the first provider and start. The format must
    // contain {0}, as replace throws out_of_range when find returns npos.
    key.replace(key.find("{0}"), 3, Name(trigger));
    return key;
}

void KVTUserDataRightsAnalytics::AddTriggerCountsToDictionary(
    nlohmann::ordered_json& dictionary) const {
    for (Trigger t : {Trigger::start, Trigger::complete}) {
        dictionary[ColumnNameForTriggerCount(t)] = GetTriggerCount(t);
    }
}

int KVTUserDataRightsAnalytics::GetTriggerCount(Trigger argTrigger) const {
    return Store().GetInt(PlayerPrefKeyForTriggerCount(argTrigger), 0);
}

void KVTUserDataRightsAnalytics::LogEvent(
    Trigger argTrigger, const std::optional<nlohmann::ordered_json>& argParameterValue) {
    if (providerDesignation != currentDesignation()) return;
    // A start event may go out before consent. A complete event needs consent and a stored flow
    // id, which Init writes when the first start is logged; after a purge the missing id holds it
    // back.
    if (argTrigger != Trigger::start &&
        !(KVTUserDataRightsFlags::HasUserConsented() && Store().HasKey(DEVICE_FLOW_ID_PREF_KEY))) {
        return;
    }
    // Set-up comes first because the event reads freshInstall and deviceFlowId. The count goes up
    // before the event is built, so the very first start event reports count_start as 1.
    StaticInit();
    Init();
    IncrementTriggerCount(argTrigger);

    nlohmann::ordered_json event;
    const auto& session = SessionId();
    event["session_id"] = session ? nlohmann::ordered_json(*session) : nlohmann::ordered_json();
    event["device_time"] = Extensions::SecondsSinceEpoch(KVTDateTime::UtcNow());
    event["bundle_id"] = KVTEngineContext::SystemInfo().packageIdentifier;
    event["app_version"] = KVTUtil::versionFull();
    event["fresh_install"] = freshInstall;
    event["trigger"] = Name(argTrigger);
    AddTriggerCountsToDictionary(event);
    if (argParameterValue) event[ColumnNameForTriggerParameter(argTrigger)] = *argParameterValue;
    const auto country = KVTUtil::GetCountryCode(true);
    event["device_country"] = country ? nlohmann::ordered_json(*country) : nlohmann::ordered_json();
    event["device_model"] = KVTUtil::GetEngineDeviceModel();
    event["device_designation"] = KVTUserDataRightsFlags::ToString(providerDesignation);
    event["device_flow_id"] = deviceFlowId;
    event["device_platform"] = "android";
    event["device_os"] = KVTUtil::GetAndroidOSVersionString();
    for (const auto& [key, value] : GetDiagnosticInfo().items()) event[key] = value;
    PostEventAsync(event);

    // Purging waits until the event has been built and handed over, since it clears the counts and
    // the session id that the event reports.
    if (argTrigger == Trigger::complete && GetTriggerCount(argTrigger) >= COMPLETE_COUNT_TO_PURGE) {
        PurgeSavedData();
    }
}

void KVTUserDataRightsAnalytics::StaticInit() {
    if (staticInitialized) return;
    // Marked before the work, so the configuration is tried once even if it does not load. A
    // missing loader or text passes silently and malformed text warns; either way the postback
    // set-up still runs on its fallbacks.
    staticInitialized = true;
    std::optional<KVTPostbackAnalyticsConfig> config;
    if (loadResourceText) {
        if (const auto text = loadResourceText(CONFIG_RESOURCE)) {
            config = KVTPostbackAnalyticsConfig::FromJsonText(*text);
            if (!config) {
                KVTLogger::LogWarning(
                    "KVTUserDataRightsAnalytics: the postback configuration is not JSON");
            }
        }
    }
    InitializePostbackApi(config);
}

void KVTUserDataRightsAnalytics::InitializePostbackApi(
    const std::optional<KVTPostbackAnalyticsConfig>& config) {
    // The write key, a secret, falls back to a setting rather than a built-in value.
    const auto& settings = Platform::KVTAppConfiguration::Current();
    apiKey_ = config && !Blank(config->treasureDataApiKey)
                  ? config->treasureDataApiKey
                  : settings.GetString(WRITE_KEY_SETTING).value_or("");
    const std::string environment(GetEnvironmentString());
    // A game identifier of "demo" in an environment called "prod" would give
    // "ccpa_analytics_v5/postback_events_demo_prod"; a blank one leaves out that part and its
    // underscore.
    databaseAndTable_ =
        std::string(kTablePrefix) + (config && !Blank(config->gameIdentifier)
                                         ? config->gameIdentifier + "_" + environment
                                         : environment);
    endpoint_ = settings.GetString(ENDPOINT_SETTING).value_or("");
}

void KVTUserDataRightsAnalytics::Init() {
    if (initialized) return;
    initialized = true;
    freshInstall = GetOrCheckFreshInstallStatus();
    deviceFlowId = GetOrCreateDeviceId();
}

bool KVTUserDataRightsAnalytics::GetOrCheckFreshInstallStatus() const {
    if (Store().HasKey(DEVICE_FRESH_INSTALL_PREF_KEY)) {
        return Store().GetInt(DEVICE_FRESH_INSTALL_PREF_KEY, 0) != 0;
    }
    // The answer is stored because the last-save key may appear later, which would turn the same
    // install from fresh to not fresh.
    const bool fresh = !Store().HasKey(kLastSaveFileKey);
    Store().SetInt(DEVICE_FRESH_INSTALL_PREF_KEY, fresh ? 1 : 0);
    return fresh;
}

std::string KVTUserDataRightsAnalytics::GetOrCreateDeviceId() const {
    // An empty stored id counts as missing and is replaced.
    std::string id = Store().GetString(DEVICE_FLOW_ID_PREF_KEY, "");
    if (!id.empty()) return id;
    id = Platform::RandomUuid();
    Store().SetString(DEVICE_FLOW_ID_PREF_KEY, id);
    return id;
}

void KVTUserDataRightsAnalytics::IncrementTriggerCount(Trigger trigger) {
    // A count never stored starts from 0. In LogEvent this Save also follows the values Init may
    // just have set, which Init does not save itself.
    Store().SetInt(PlayerPrefKeyForTriggerCount(trigger), GetTriggerCount(trigger) + 1);
    Store().Save();
}

const nlohmann::ordered_json& KVTUserDataRightsAnalytics::GetDiagnosticInfo() {
    if (cachedDiagnosticInfo) return *cachedDiagnosticInfo;
    // The empty object is stored before anything is read, so a missing activity or a failed read
    // is cached as well and not tried again. Events then go out without the entries that were not
    // read.
    cachedDiagnosticInfo = nlohmann::ordered_json::object();
    auto& info = *cachedDiagnosticInfo;
    // Android's classes exist only on a device (or its desktop stand-in); off
    // one there is neither an installer nor build facts.
    Platform::Android::KVTIAndroidSystem* activity = KVTUtil::AndroidGetCurrentActivity();
    if (activity == nullptr) return info;
    try {
        if (const auto installer = activity->GetInstallerPackageName()) {
            info["diag_application_installer_name"] = *installer;
        }
        info["diag_android_os_build_board"] = activity->GetBuildBoard();
        info["diag_android_os_build_brand"] = activity->GetBuildBrand();
        info["diag_android_os_build_device"] = activity->GetBuildDevice();
        info["diag_android_os_build_display"] = activity->GetBuildDisplay();
    } catch (const Platform::Android::KVTAndroidException&) {
        // What was read before the failure stays.
    }
    return info;
}

void KVTUserDataRightsAnalytics::PostEventAsync(const nlohmann::ordered_json& body) {
    using Type = KVTRESTParameter::KVTParameterType;
    // Without the service's address (unset by default) nothing is sent.
    if (endpoint_.empty()) return;
    std::vector<KVTRESTParameter> parameters{{"X-TD-Write-Key", apiKey_, Type::HttpHeader}};
    if (!body.is_null()) parameters.emplace_back("application/json", body.dump(), Type::UploadData);
    // The response is ignored and the count was stored earlier, so an event that fails to arrive
    // still counts towards the purge.
    KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::POST, endpoint_ + std::string(POSTBACK_PATH), databaseAndTable_,
        [](const KVTRESTResponse&) {}, parameters, KVTNetworkingManager::DEFAULT_TIME_OUT_SECONDS);
}

// Clears this provider's keys and the shared session id, but not the fields Init filled:
// deviceFlowId and freshInstall keep their values in memory.
void KVTUserDataRightsAnalytics::PurgeSavedData() {
    SessionId().reset();
    Store().DeleteKey(PlayerPrefKeyForTriggerCount(Trigger::start));
    Store().DeleteKey(PlayerPrefKeyForTriggerCount(Trigger::complete));
    Store().DeleteKey(DEVICE_FLOW_ID_PREF_KEY);
    Store().DeleteKey(DEVICE_FRESH_INSTALL_PREF_KEY);
    Store().Save();
}

}  // namespace KVT::Common
