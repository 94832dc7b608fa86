#pragma once
// The client of the remote-configuration service as the app's wrapper uses
// it: values are fetched, then activated, then read; each value is text with
// where it came from. A client may announce that the service's values have
// changed (a real-time update), after which the wrapper activates them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Platform {

enum class RemoteConfigValueSource : int { Static = 0, Remote = 1, Default = 2 };

struct RemoteConfigValue {
    std::string text;
    RemoteConfigValueSource source = RemoteConfigValueSource::Static;
    bool operator==(const RemoteConfigValue&) const = default;
};

using RemoteConfigValues = std::map<std::string, RemoteConfigValue, std::less<>>;

// The client's settings, in milliseconds: how long a fetch may take, and how
// long fetched values are good before a fetch asks the service again.
struct RemoteConfigSettings {
    std::uint64_t fetchTimeoutInMs = 0;
    std::uint64_t minimumFetchIntervalInMs = 0;
};

// The longest value text the app takes from the service: a longer one is left
// out (logged) and so never reaches the save that keeps the activated values.
inline constexpr std::size_t kMaxRemoteConfigValueBytes = std::size_t{64} << 10;

class KVTIRemoteConfigClient {
public:
    virtual ~KVTIRemoteConfigClient() = default;

    // Applies the settings; the empty text, or why they could not be applied.
    virtual std::string ApplySettings(const RemoteConfigSettings& settings) {
        (void)settings;
        return {};
    }
    // A fetch with a cache expiration of zero: the service is asked even
    // within the minimum fetch interval.
    virtual bool FetchImmediately() { return Fetch(); }
    // The installation id of the app-services client, and an installations
    // auth token (a secret: kept in memory, never logged); exactly one of the
    // two callbacks runs. A client without them gives the empty text.
    using TextCallback = std::function<void(const std::string&)>;
    virtual void GetInstallationId(const TextCallback& onComplete, const TextCallback& onFail) {
        (void)onFail;
        if (onComplete) onComplete({});
    }
    virtual void GetAuthToken(bool forceRefresh, const TextCallback& onComplete,
                              const TextCallback& onFail) {
        (void)forceRefresh;
        (void)onFail;
        if (onComplete) onComplete({});
    }
    // A real-time update that carries an error (its code, never 0); the
    // update listener runs after it as for any update.
    virtual void SetOnConfigUpdateError(std::function<void(int errorCode)> listener) {
        (void)listener;
    }

    // Fetches the service's values; they are used once activated. False when
    // the service could not be reached or its answer was unusable.
    virtual bool Fetch() = 0;
    // Makes the last fetched values the active ones; true when that changed
    // the active values.
    virtual bool Activate() = 0;
    virtual RemoteConfigValues GetAll() const = 0;
    // The active value of the key; none when the service has no such key.
    virtual std::optional<RemoteConfigValue> GetValue(std::string_view key) const = 0;
    // The values this app activated at an earlier start, for a client that
    // does not keep them itself; they stay active until a fetch replaces them.
    virtual void RestoreActivated(
        const std::map<std::string, std::string, std::less<>>& values) = 0;
    // Called after the service's values changed and were fetched; an empty
    // function stops the updates.
    virtual void SetOnConfigUpdated(std::function<void()> listener) = 0;
};

// The app object of the started app-services client: what the services it
// carries are obtained from. No remote-configuration client when the app
// has no such service.
struct KVTFirebaseApp {
    KVTIRemoteConfigClient* remoteConfig = nullptr;
};

}  // namespace KVT::Platform
