#pragma once
// The hook for an outside consent-notice service: runs the service during
// start-up, watches its initialisation with a time-out and calls back once
// consent is settled. Service callbacks may come from any thread: they touch
// only the two atomic watch flags and the locked main-thread queue, and
// every completion runs on the main thread from Update.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/privacy/KVTIConsentManagementHandler.h"

namespace KVT::Common {

// The settings of a consent-notice service.
class ConsentManagementConfig {
public:
    virtual ~ConsentManagementConfig() = default;
    // None for a missing or blank text, else the text trimmed at both ends.
    static std::optional<std::string> SanitizeInputString(const std::optional<std::string>& text);
};

class DidomiConfig : public ConsentManagementConfig {
public:
    bool GetiOSEnabledByDefault() const { return iOSEnabledByDefault; }
    bool GetAndroidEnabledByDefault() const { return androidEnabledByDefault; }
    std::optional<std::string> GetApiKey() const { return SanitizeInputString(apiKey); }
    std::optional<std::string> GetRemoteConfigUrl() const {
        return SanitizeInputString(remoteConfigurationURL);
    }
    std::optional<std::string> GetProviderId() const { return SanitizeInputString(providerId); }
    bool GetDisableDidomiRemoteConfig() const { return disableDidomiRemoteConfig; }
    std::optional<std::string> GetLanguageCode() const { return SanitizeInputString(languageCode); }
    std::optional<std::string> GetNoticeId() const { return SanitizeInputString(noticeId); }
    std::optional<std::string> GetDebugNoticeId() const {
        return SanitizeInputString(debugNoticeId);
    }
    bool GetEditorDisableMockUI() const { return editorDisableMockUI; }

    bool iOSEnabledByDefault = false;
    bool androidEnabledByDefault = false;
    std::optional<std::string> apiKey;
    std::optional<std::string> remoteConfigurationURL;
    std::optional<std::string> providerId;
    bool disableDidomiRemoteConfig = false;
    std::optional<std::string> languageCode;
    std::optional<std::string> noticeId;
    std::optional<std::string> debugNoticeId;
    bool editorDisableMockUI = false;
};

class ConsentManagementHandler : public Platform::KVTIConsentManagementHandler {
public:
    using Action = std::function<void()>;
    static constexpr float CONSENT_CHECK_TIMEOUT = 5.0f;

    // onComplete runs exactly once on the main thread: when consent is
    // settled, when initialisation timed out, or at once when no check can run.
    void CheckConsentManagement(std::function<void()> argOnComplete) override;

    // Once a frame: runs the queued actions (outside the queue's lock, so an
    // action may queue another), then watches the time-out.
    virtual void Update(float deltaSeconds);

    // Queues the action for the next frame; any thread.
    static void ExecuteOnMainThread(Action argAction);

    // Whether the network is reachable; the engine's report unless replaced.
    std::function<bool()> isInternetReachable;

protected:
    virtual void Initialize(const ConsentManagementConfig& config, Action onInitialized,
                            Action onConsentGiven) = 0;
    virtual const ConsentManagementConfig* GetConfig() = 0;
    virtual void Log(std::string_view message, std::string_view argument) = 0;
    virtual void HandleAdParamsReady() = 0;

private:
    void OnConsentCheckComplete();

    static inline std::mutex queueMutex_;
    static inline std::vector<Action> queue_;

    // Queued completions of a handler that has gone find this expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    float timeSinceConsentCheckStarted = 0.0f;
    std::atomic<bool> checkForTimeout{false};
    std::atomic<bool> timedOut{false};
    std::function<void()> onConsentCheckComplete;
};

// The app's handler: contacts no service and reports initialisation and
// consent at once, so the check completes on the handler's next frame.
class KVTConsentManagementHandler : public ConsentManagementHandler {
public:
    // The configuration the check runs with; none makes the check complete at once.
    std::shared_ptr<const ConsentManagementConfig> consentConfig;
    // The event-collection database and table names for the notice's own
    // analytics (nothing reads them).
    std::optional<std::string> treasureDataDatabase;
    std::optional<std::string> treasureDataTable;

    std::optional<std::string> GetTreasureDataDatabaseString() const {
        return treasureDataDatabase;
    }
    std::optional<std::string> GetTreasureDataTableString() const { return treasureDataTable; }
    void OnNoticeShown();
    void OnNoticeCompleted();

protected:
    void Initialize(const ConsentManagementConfig& config, Action onInitialized,
                    Action onConsentGiven) override;
    const ConsentManagementConfig* GetConfig() override { return consentConfig.get(); }
    void Log(std::string_view, std::string_view) override {}
    void HandleAdParamsReady() override {}
};

// The notice's A/B test and analytics: inert here.
struct KVTConsentNoticeABTest {
    static constexpr std::string_view BUCKET_A_ID = "DidomiOff";
    static constexpr std::string_view BUCKET_B_ID = "DidomiOn";
    static std::string_view GetBucket() { return BUCKET_B_ID; }
    static bool IsUserInShowNoticeBucket() { return GetBucket() == BUCKET_B_ID; }
};
struct KVTConsentNoticeAnalytics {
    static void LogEvent(std::string_view, std::string_view, std::string_view,
                         const std::vector<std::pair<std::string, std::string>>&) {}
    static void PurgeSavedData() {}
};

}  // namespace KVT::Common
