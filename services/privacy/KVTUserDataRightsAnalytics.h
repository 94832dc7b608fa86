#pragma once
// Reports, for CCPA and ROW users, when the first-launch consent flow starts
// and when the game goes on to load, straight to the event-collection
// service's postback endpoint (not through the app's analytics routing). Per
// device and regime: a flow id and trigger counters in the engine preference
// store; after the third completion report the device forgets them and
// stops reporting. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/privacy/KVTIUserDataRightsAnalytics.h"
#include "services/privacy/KVTUserDataRightsFlags.h"

namespace KVT::Common {

// The postback configuration asset: the collection service's write key and the
// name of the game's table. Either may be empty.
struct KVTPostbackAnalyticsConfig {
    std::string treasureDataApiKey;
    std::string gameIdentifier;

    // None for a text that is no JSON object.
    static std::optional<KVTPostbackAnalyticsConfig> FromJsonText(std::string_view text);
};

class KVTUserDataRightsAnalytics {
public:
    using Trigger = Platform::KVTIUserDataRightsAnalytics::Trigger;
    using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;

    static constexpr int COMPLETE_COUNT_TO_PURGE = 3;
    static constexpr std::string_view CONFIG_RESOURCE = "Config/PostbackAnalyticsConfig";
    // Settings: the collection service's address (https) and its write key.
    static constexpr std::string_view ENDPOINT_SETTING = "PostbackAnalyticsEndpoint";
    static constexpr std::string_view WRITE_KEY_SETTING = "PostbackAnalyticsApiKey";
    static constexpr std::string_view POSTBACK_PATH = "/postback/v3/event";

    KVTUserDataRightsAnalytics(Designation designation, std::string keyName);

    static Designation currentDesignation();

    // The first provider of the current designation logs; none for GDPR and NONE.
    static void LogEventIfSupported(Trigger argTrigger,
                                    std::optional<nlohmann::ordered_json> argParameterValue = {});
    void LogEvent(Trigger argTrigger,
                  const std::optional<nlohmann::ordered_json>& argParameterValue);
    int GetTriggerCount(Trigger argTrigger) const;
    void PurgeSavedData();

    // The process's providers: CCPA ("ccpa_v5"), then ROW ("row_v5").
    static std::vector<KVTUserDataRightsAnalytics>& analyticsProviders();
    static const std::optional<std::string>& sessionId();
    // The table every event goes to, once the first event has read the settings.
    static const std::string& databaseAndTable() { return databaseAndTable_; }
    // Forgets the process-wide state (tests of a fresh process).
    static void ResetForTests();
    // Reads the configuration asset's text; the app installs its resources.
    static inline std::function<std::optional<std::string>(std::string_view path)> loadResourceText;

    Designation providerDesignation;
    std::string DEVICE_FRESH_INSTALL_PREF_KEY;
    std::string DEVICE_FLOW_ID_PREF_KEY;
    // "{0}" stands for the trigger's name.
    std::string TRIGGER_COUNT_PREF_KEY_FORMAT;

private:
    static void StaticInit();
    static void InitializePostbackApi(const std::optional<KVTPostbackAnalyticsConfig>& config);
    static std::string_view GetEnvironmentString() { return "prod"; }
    static std::string_view Name(Trigger trigger);
    static std::string ColumnNameForTriggerCount(Trigger trigger);
    static std::string ColumnNameForTriggerParameter(Trigger trigger);
    std::string PlayerPrefKeyForTriggerCount(Trigger trigger) const;
    void AddTriggerCountsToDictionary(nlohmann::ordered_json& dictionary) const;
    void Init();
    bool GetOrCheckFreshInstallStatus() const;
    std::string GetOrCreateDeviceId() const;
    void IncrementTriggerCount(Trigger trigger);
    static const nlohmann::ordered_json& GetDiagnosticInfo();
    static void PostEventAsync(const nlohmann::ordered_json& body);

    std::string keyName_;
    bool initialized = false;
    bool freshInstall = false;
    std::string deviceFlowId;

    static inline bool staticInitialized = false;
    static inline std::string apiKey_;
    static inline std::string databaseAndTable_;
    static inline std::string endpoint_;
    // Built by the first event of the process and kept.
    static inline std::optional<nlohmann::ordered_json> cachedDiagnosticInfo;
};

// The platform hook the loading screen calls; its instance while it lives.
class KVTUserDataRightsAnalyticsService : public Platform::KVTIUserDataRightsAnalytics {
public:
    KVTUserDataRightsAnalyticsService() { SetInstance(this); }
    ~KVTUserDataRightsAnalyticsService() override {
        if (Instance() == this) SetInstance(nullptr);
    }
    KVTUserDataRightsAnalyticsService(const KVTUserDataRightsAnalyticsService&) = delete;
    KVTUserDataRightsAnalyticsService& operator=(const KVTUserDataRightsAnalyticsService&) = delete;

    void LogEventIfSupported(Trigger trigger) override {
        KVTUserDataRightsAnalytics::LogEventIfSupported(trigger);
    }
};

}  // namespace KVT::Common
