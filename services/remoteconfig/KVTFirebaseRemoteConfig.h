#pragma once
// The game manager's client of the second remote-configuration service.
// It binds the service's client from the app-services app object, fetches
// and activates the values at start and after every real-time update, answers
// typed reads with the caller's default, and tells subscribers when values
// are activated. The last activated values are kept in the save store (the
// fallback cache), so a start without the service still reads them.
//
// Reads, in order: local defaults in force -> the default; a client bound ->
// its active value when the service has the key, else the default; no client
// -> the fallback cache's value, else the default. A value that does not
// convert to the asked type is logged and gives the default.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundations/core/KVTAliveToken.h"
#include "foundations/core/KVTISaveable.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "platform/remoteconfig/KVTIRemoteConfigClient.h"

namespace KVT::Common {

class KVTFirebaseRemoteConfig : public Libraries::FirebaseRemoteConfig, public KVTISaveable {
public:
    using Values = Platform::RemoteConfigValues;
    using ValuesCallback = std::function<void(const Values&)>;

    static constexpr std::string_view GENERIC_ABTESTX_BUCKET_KEY = "abtest{0}_bucket";
    static constexpr int NUM_GENERIC_TEST_BUCKETS = 5;
    static constexpr std::string_view FIREBASE_REMOTE_CONFIG_KILLSWITCH_KEY =
        "firebaseRemoteConfig";
    static constexpr std::string_view FIREBASE_REMOTE_CONFIG_USE_LOCAL_DEFAULTS_KEY =
        "firebaseRemoteConfigUseLocalDefaults";
    static constexpr std::string_view FIREBASE_REMOTE_CONFIG_INIT_FAIL_EVENT_NAME =
        "FirebaseRemoteConfigInitFail";
    static constexpr std::string_view FIREBASE_REMOTE_CONFIG_INIT_FAIL_ERROR_KEY =
        "FirebaseRemoteConfigError";
    static constexpr std::string_view FIREBASE_REMOTE_CONFIG_FALLBACK_CACHE_KEY =
        "FirebaseRemoteConfigFallbackCache";
    // Sources of an activation.
    static constexpr std::string_view SOURCE_INITIALIZATION = "Initialization";
    static constexpr std::string_view SOURCE_INITIALIZATION_FAILED = "Initialization Failed";
    static constexpr std::string_view SOURCE_REAL_TIME_UPDATE = "Real Time Update";

    static constexpr std::string_view FIREBASE_INSTALLATION_USER_ID_KEY = "GFBInstallationID";
    // The client's settings: a fetch may take 30 s; fetched values are good
    // for 12 hours.
    static constexpr std::uint64_t DEFAULT_FETCH_TIMEOUT_IN_MS = 30000;
    static constexpr std::uint64_t DEFAULT_MINIMUM_FETCH_INTERVAL_IN_MS = 12ull * 60 * 60 * 1000;

    KVTFirebaseRemoteConfig() = default;
    KVTFirebaseRemoteConfig(std::uint64_t fetchTimeoutInMs, std::uint64_t minimumFetchIntervalInMs)
        : fetchTimeoutInMs(fetchTimeoutInMs), minimumFetchIntervalInMs(minimumFetchIntervalInMs) {}
    ~KVTFirebaseRemoteConfig() override;
    KVTFirebaseRemoteConfig(const KVTFirebaseRemoteConfig&) = delete;
    KVTFirebaseRemoteConfig& operator=(const KVTFirebaseRemoteConfig&) = delete;

    // Binds the app's client when enabled, applies the client settings, asks
    // for the installation id and, once it has come (the wrapper is then
    // initialised), fetches and activates the values (the earlier ones when
    // the fetch fails), runs the initialised callbacks and asks for the auth
    // token. A failure before the id is reported and leaves the wrapper
    // uninitialised; a second call after a successful one fetches nothing.
    // Switched off (not enabled), it stays uninitialised and reports nothing.
    void Initialize(Platform::KVTFirebaseApp* app, bool enabled, bool useLocalDefaults);

    std::string GetRemoteConfigValueString(std::string_view key,
                                           std::string_view defaultValue) const override;
    bool GetRemoteConfigValueBool(std::string_view key, bool defaultValue) const override;
    std::int32_t GetRemoteConfigValueInt(std::string_view key,
                                         std::int32_t defaultValue) const override;
    std::int64_t GetRemoteConfigValueLong(std::string_view key, std::int64_t defaultValue) const;
    double GetRemoteConfigValueDouble(std::string_view key, double defaultValue) const;
    // The value (or the default) clamped to [min, max]; a value that had to
    // be clamped is reported as a non-fatal error.
    std::int32_t GetRemoteConfigValueIntClamped(std::string_view key, std::int32_t defaultValue,
                                                std::int32_t min, std::int32_t max) const;
    std::int64_t GetRemoteConfigValueLongClamped(std::string_view key, std::int64_t defaultValue,
                                                 std::int64_t min, std::int64_t max) const;
    double GetRemoteConfigValueDoubleClamped(std::string_view key, double defaultValue, double min,
                                             double max) const;
    // A text longer than maxLength is reported and gives the default.
    std::string GetRemoteConfigValueStringWithMaxLength(std::string_view key,
                                                        std::string_view defaultValue,
                                                        std::size_t maxLength) const;

    // Subscribers get all current values; added once the wrapper is
    // initialised, they are also called at once. The returned id removes an
    // activation subscriber.
    void SetOnRemoteConfigManagerInitialized(ValuesCallback callback);
    int SetOnRemoteConfigManagerValuesActivated(ValuesCallback callback);
    void RemoveOnRemoteConfigManagerValuesActivated(int id);
    // Calls the action with true at once and with false after every later
    // activation.
    void RunImmediateAndOnValuesActivated(std::function<void(bool isFirstRun)> action);

    void FetchAndActivateValues(std::function<void()> onComplete, std::function<void()> onFail,
                                std::string_view source);
    // As FetchAndActivateValues, with a cache expiration of zero (the minimum
    // fetch interval does not hold it back); its activation has no failure
    // callback.
    void FetchAndActivateValuesImmediately(std::function<void()> onComplete,
                                           std::function<void()> onFail, std::string_view source);
    void ActivateValues(std::function<void()> onComplete, std::function<void()> onFail,
                        std::string_view source);
    // The installation id and an installations auth token (forced refresh)
    // of the bound client; onFail with the reason without one.
    void GetFirebaseInstallationId(std::function<void(const std::string&)> onComplete,
                                   std::function<void(const std::string&)> onFail);
    void GetAuthToken(std::function<void(const std::string&)> onComplete,
                      std::function<void(const std::string&)> onFail);
    // Applied to the bound client at once, and to a client bound later.
    void SetMinimumFetchIntervalInMilliseconds(std::uint64_t milliseconds);
    // Activates the service's values whenever it says they changed.
    void StartRealTimeUpdateListener();
    void SetUseLocalDefaults(bool value) { useLocalDefaults = value; }

    // The A/B buckets "abtest1_bucket".."abtest5_bucket" (empty when unset);
    // the event-parameter form also takes the unnumbered "abtest_bucket" as
    // bucket 1 unless bucket 1 has a value of its own.
    std::map<std::string, std::string> GetFirebaseABTests() const;
    void TryAddGenericTestBucketToParams(Platform::AnalyticsParameters& parameters) const;
    // For support: "(key=value)" for every value, without separators.
    std::string GetFirebaseRemoteConfigInfo() const;

    // The fallback cache under "FirebaseRemoteConfigFallbackCache" (one JSON
    // object of texts); a stored text that is not such an object is ignored.
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    bool useLocalDefaults = false;
    std::uint64_t fetchTimeoutInMs = DEFAULT_FETCH_TIMEOUT_IN_MS;
    std::uint64_t minimumFetchIntervalInMs = DEFAULT_MINIMUM_FETCH_INTERVAL_IN_MS;
    // In memory only; the token is a secret and is never logged.
    const std::string& firebaseInstallationId() const { return firebaseInstallationId_; }
    const std::string& firebaseAuthToken() const { return firebaseAuthToken_; }
    // Whether the device has a network connection (unset: it has); without
    // one nothing is fetched and no real-time updates are listened for.
    std::function<bool()> hasNetworkConnection;
    bool isInitialized() const { return isInitialized_; }
    bool remoteConfigInstanceAvailable() const { return client_ != nullptr; }
    const std::map<std::string, std::string, std::less<>>& fallbackCache() const {
        return fallbackCache_;
    }

protected:
    // Reports the reason as an error and as the analytics event
    // "FirebaseRemoteConfigInitFail".
    virtual void OnFirebaseRemoteConfigInitFailed(std::string_view reason);
    virtual void OnGetValueExceptionsCaught(std::string_view key, std::string_view error) const;
    // Sent to the crash reporter as a non-fatal report.
    virtual void OnGetValueClampedExceptionsCaught(const std::exception& error) const;
    // The subscribers, then the fallback cache refilled from the values.
    virtual void OnFirebaseRemoteConfigValuesActivated(const Values& values,
                                                       std::string_view source);
    // A fetch was asked of the client, and it answered; a real-time update
    // carried an error. Empty here: for subclasses that watch them.
    virtual void OnFetchRequested() {}
    virtual void OnFetchResult() {}
    virtual void OnRealTimeUpdateError(int errorCode) { (void)errorCode; }

private:
    // The text of the key by the read rules; none for the caller's default.
    std::optional<std::string> ReadText(std::string_view key) const;
    Values AllValues() const;
    template <typename T, typename Getter>
    T GetRemoteConfigValueClamped(std::string_view key, T defaultValue, T min, T max,
                                  Getter get) const;
    void RunInitializedCallbacks();
    void FetchAndActivate(bool immediately, std::function<void()> onComplete,
                          std::function<void()> onFail, std::string_view source);
    void OnInstallationId(const std::string& id);

    Platform::KVTIRemoteConfigClient* client_ = nullptr;
    bool isInitialized_ = false;
    std::string firebaseInstallationId_;
    std::string firebaseAuthToken_;
    // Guards the client's late answers.
    KVTAliveToken alive_;
    bool listening_ = false;
    std::vector<ValuesCallback> onInitialized_;
    std::vector<std::pair<int, ValuesCallback>> onValuesActivated_;
    int nextSubscriberId_ = 1;
    std::map<std::string, std::string, std::less<>> fallbackCache_;
};

}  // namespace KVT::Common
