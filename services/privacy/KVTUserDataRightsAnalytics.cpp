#include "services/privacy/KVTUserDataRightsAnalytics.h"

#include <algorithm>
#include <cctype>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/extensions/DateTimeExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crypto/KVTRandomId.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::Common {
namespace {

Platform::KVTIPreferenceStore& Store() {
    return Platform::KVTEnginePreferences::Get();
}

std::optional<std::string>& SessionId() {
    static std::optional<std::string> id = Platform::RandomUuid();
    return id;
}

bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

constexpr std::string_view kTablePrefix = "ccpa_analytics_v5/postback_events_";
constexpr std::string_view kLastSaveFileKey = "KVT_LastSaveFile";

}  // namespace

KVTUserDataRightsAnalytics::KVTUserDataRightsAnalytics(Designation designation, std::string keyName)
    : providerDesignation(designation),
      DEVICE_FRESH_INSTALL_PREF_KEY("device_" + keyName + "_fresh_install"),
      DEVICE_FLOW_ID_PREF_KEY("device_" + keyName + "_flow_id"),
      keyName_(std::move(keyName)) {}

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
    for (auto& p : analyticsProviders())
        p = KVTUserDataRightsAnalytics(p.providerDesignation, p.keyName_);
}

void KVTUserDataRightsAnalytics::LogEventIfSupported(
    Trigger argTrigger, std::optional<nlohmann::ordered_json> argParameterValue) {
    const Designation current = KVTUserDataRightsFlags::currentUserDataRightsDesignation;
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

std::string KVTUserDataRightsAnalytics::PlayerPrefKeyForTriggerCount(Trigger trigger) const {
    return "device_" + keyName_ + "_trigger_count_" + std::string(Name(trigger));
}

int KVTUserDataRightsAnalytics::GetTriggerCount(Trigger argTrigger) const {
    return Store().GetInt(PlayerPrefKeyForTriggerCount(argTrigger), 0);
}

void KVTUserDataRightsAnalytics::LogEvent(
    Trigger argTrigger, const std::optional<nlohmann::ordered_json>& argParameterValue) {
    if (providerDesignation != KVTUserDataRightsFlags::currentUserDataRightsDesignation) return;
    if (argTrigger != Trigger::start &&
        !(KVTUserDataRightsFlags::HasUserConsented() && Store().HasKey(DEVICE_FLOW_ID_PREF_KEY))) {
        return;
    }
    StaticInit();
    Init();
    IncrementTriggerCount(argTrigger);

    nlohmann::ordered_json event;
    const auto& session = SessionId();
    event["session_id"] = session ? nlohmann::ordered_json(*session) : nlohmann::ordered_json();
    event["device_time"] = Extensions::SecondsSinceEpoch(KVTDateTime::UtcNow());
    event["bundle_id"] = KVTEngineContext::SystemInfo().productName;
    event["app_version"] = KVTUtil::versionFull();
    event["fresh_install"] = freshInstall;
    event["trigger"] = Name(argTrigger);
    for (Trigger t : {Trigger::start, Trigger::complete}) {
        event["count_" + std::string(Name(t))] = GetTriggerCount(t);
    }
    if (argParameterValue) event["param_" + std::string(Name(argTrigger))] = *argParameterValue;
    const auto country = KVTUtil::GetCountryCode(true);
    event["device_country"] = country ? nlohmann::ordered_json(*country) : nlohmann::ordered_json();
    event["device_model"] = KVTUtil::GetEngineDeviceModel();
    event["device_designation"] = KVTUserDataRightsFlags::ToString(providerDesignation);
    event["device_flow_id"] = deviceFlowId;
    event["device_platform"] = "android";
    event["device_os"] = KVTUtil::GetAndroidOSVersionString();
    for (const auto& [key, value] : GetDiagnosticInfo().items()) event[key] = value;
    PostEventAsync(event);

    if (argTrigger == Trigger::complete && GetTriggerCount(argTrigger) >= COMPLETE_COUNT_TO_PURGE) {
        PurgeSavedData();
    }
}

void KVTUserDataRightsAnalytics::StaticInit() {
    if (staticInitialized) return;
    staticInitialized = true;
    // The asset names the game; the write key, a secret, is a setting.
    std::string gameIdentifier;
    std::string assetKey;
    if (loadResourceText) {
        if (const auto text = loadResourceText(CONFIG_RESOURCE)) {
            const auto json = nlohmann::json::parse(*text, nullptr, false);
            if (json.is_object()) {
                gameIdentifier = json.value("gameIdentifier", "");
                assetKey = json.value("treasureDataApiKey", "");
            } else {
                KVTLogger::LogWarning(
                    "KVTUserDataRightsAnalytics: the postback configuration is not JSON");
            }
        }
    }
    const auto& config = Platform::KVTAppConfiguration::Current();
    apiKey_ = !Blank(assetKey) ? assetKey : config.GetString(WRITE_KEY_SETTING).value_or("");
    databaseAndTable_ = std::string(kTablePrefix) +
                        (Blank(gameIdentifier) ? std::string() : gameIdentifier + "_") + "prod";
    endpoint_ = config.GetString(ENDPOINT_SETTING).value_or("");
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
    const bool fresh = !Store().HasKey(kLastSaveFileKey);
    Store().SetInt(DEVICE_FRESH_INSTALL_PREF_KEY, fresh ? 1 : 0);
    return fresh;
}

std::string KVTUserDataRightsAnalytics::GetOrCreateDeviceId() const {
    std::string id = Store().GetString(DEVICE_FLOW_ID_PREF_KEY, "");
    if (!id.empty()) return id;
    id = Platform::RandomUuid();
    Store().SetString(DEVICE_FLOW_ID_PREF_KEY, id);
    return id;
}

void KVTUserDataRightsAnalytics::IncrementTriggerCount(Trigger trigger) {
    Store().SetInt(PlayerPrefKeyForTriggerCount(trigger), GetTriggerCount(trigger) + 1);
    Store().Save();
}

const nlohmann::ordered_json& KVTUserDataRightsAnalytics::GetDiagnosticInfo() {
    // The installer's name and the build fields exist only on a device; a
    // desktop run has none of them, so the columns are left out.
    static const nlohmann::ordered_json info = nlohmann::ordered_json::object();
    return info;
}

void KVTUserDataRightsAnalytics::PostEventAsync(const nlohmann::ordered_json& body) {
    using Type = KVTRESTParameter::KVTParameterType;
    // Without the service's address (unset by default) nothing is sent.
    if (endpoint_.empty()) return;
    std::vector<KVTRESTParameter> parameters{{"X-TD-Write-Key", apiKey_, Type::HttpHeader}};
    if (!body.is_null()) parameters.emplace_back("application/json", body.dump(), Type::UploadData);
    KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::POST, endpoint_ + std::string(POSTBACK_PATH), databaseAndTable_,
        [](const KVTRESTResponse&) {}, parameters, KVTNetworkingManager::DEFAULT_TIME_OUT_SECONDS);
}

void KVTUserDataRightsAnalytics::PurgeSavedData() {
    SessionId().reset();
    Store().DeleteKey(PlayerPrefKeyForTriggerCount(Trigger::start));
    Store().DeleteKey(PlayerPrefKeyForTriggerCount(Trigger::complete));
    Store().DeleteKey(DEVICE_FLOW_ID_PREF_KEY);
    Store().DeleteKey(DEVICE_FRESH_INSTALL_PREF_KEY);
    Store().Save();
}

}  // namespace KVT::Common
