#pragma once
// The hook for an outside consent-notice service: runs the service during
// start-up, watches its initialisation with a time-out and calls back once
// consent is settled. Service callbacks may come from any thread: they touch
// only the two atomic watch flags and the locked main-thread queue, and
// every completion runs on the main thread from Update.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/KVTResourceDefinitions.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/privacy/KVTIConsentManagementHandler.h"

namespace KVT::Platform {
class KVTScreenOrientationService;
}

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

    // Queued completions of a handler that has gone find this expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

private:
    void OnConsentCheckComplete();

    static inline std::mutex queueMutex_;
    static inline std::vector<Action> queue_;

    float timeSinceConsentCheckStarted = 0.0f;
    std::atomic<bool> checkForTimeout{false};
    std::atomic<bool> timedOut{false};
    std::function<void()> onConsentCheckComplete;
};

// The app's handler: contacts no service and reports initialisation and
// consent at once, so the check completes on the handler's next frame.
class KVTConsentManagementHandler : public ConsentManagementHandler {
public:
    static constexpr float CONSENT_GIVEN_DELAY = 0.5f;

    // Resource references set by the app: the service's settings (a JSON text
    // with the DidomiConfig field names) and the scheme-strings assets naming
    // the event-collection database and table of the notice's own analytics.
    Assets::KVTStringBackedAsset consentConfigReference;
    Assets::KVTStringBackedAsset treasureDataDatabaseSchemes;
    Assets::KVTStringBackedAsset treasureDataTableSchemes;
    // Reads a resource's text by its path under "Resources/" (none when it
    // does not load), and a scheme-strings asset's value for the running
    // platform in production (none when it is missing).
    std::function<std::optional<std::string>(std::string_view resourcesPath)> loadResourceText;
    std::function<std::optional<std::string>(const Assets::KVTStringBackedAsset& reference)>
        loadPlatformSchemeString;
    // The screen whose auto-rotation LockRotationSettings switches off.
    Platform::KVTScreenOrientationService* screen = nullptr;

    // Loaded on first use; one set before keeps the reference unread.
    std::shared_ptr<const ConsentManagementConfig> consentConfig;
    std::optional<std::string> treasureDataDatabaseConfig;
    std::optional<std::string> treasureDataTableConfig;
    Action onConsentGiven;
    Action onInitialized;
    bool autoRotateToPortrait = false;
    bool autoRotateToPortraitUpsideDown = false;
    bool autoRotateToLandscapeLeft = false;
    bool autoRotateToLandscapeRight = false;
    bool rotationLocked = false;

    // An analytics event that would wait for the user's consent. Declared for
    // that use; nothing queues events yet.
    struct QueuedEvent {
        Platform::AnalyticsServices servicesToLogTo{};
        std::string eventName;
        std::map<std::string, std::string> parameters;
    };

    std::optional<std::string> GetTreasureDataDatabaseString();
    std::optional<std::string> GetTreasureDataTableString();
    // The service's callbacks: the notice opened, and closed with the choice settled.
    void OnNoticeShown();
    void OnNoticeCompleted();
    // Keeps the screen's four auto-rotation switches and turns them off
    // while the service's notice shows; Unlock puts them back. A second lock
    // keeps the first one's switches, so unlocking never leaves all four off.
    void LockRotationSettings();
    void UnlockRotationSettings();
    // Runs the action CONSENT_GIVEN_DELAY seconds of this handler's frames later.
    void DelayConsentGivenCallback(Action action);
    void Update(float deltaSeconds) override;

    std::optional<std::string> GetPlatformSchemeString(
        const Assets::KVTStringBackedAsset& reference, std::optional<std::string>& loaded);
    std::shared_ptr<const ConsentManagementConfig> GetConfigFromStringBackedAsset(
        const Assets::KVTStringBackedAsset& reference);

protected:
    void Initialize(const ConsentManagementConfig& config, Action onInitialized,
                    Action onConsentGiven) override;
    const ConsentManagementConfig* GetConfig() override;
    void Log(std::string_view, std::string_view) override {}
    void HandleAdParamsReady() override {}

private:
    struct Delayed {
        float remaining;
        Action action;
    };
    std::vector<Delayed> delayed_;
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
