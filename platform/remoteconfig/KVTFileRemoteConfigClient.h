#pragma once
// The desktop's remote-configuration service: a JSON object in a file, each
// member a key with a string, boolean or integer value. The file is read at
// each fetch; Update, called every frame, looks at the file's stamp every few
// seconds of real time and, when it changed, fetches it again and tells the
// update listener. A missing or unusable file is logged once (until the next
// good read) and leaves the active values as they were.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/remoteconfig/KVTIRemoteConfigClient.h"

namespace KVT::Platform {

class KVTFileRemoteConfigClient : public KVTIRemoteConfigClient {
public:
    // The app configuration's setting with the file's path.
    static constexpr std::string_view REMOTE_CONFIG_FILE_SETTING = "RemoteConfigFile";
    // How often, in seconds of real time, the file's stamp is looked at.
    static constexpr double CHECK_INTERVAL_SECONDS = 2.0;
    // The largest values file read; a larger one is a failed fetch.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{4} << 20;

    // realTimeSeconds: the clock of the checks (unset: the steady clock).
    explicit KVTFileRemoteConfigClient(std::filesystem::path file,
                                       std::function<double()> realTimeSeconds = {});

    bool Fetch() override;
    bool Activate() override;
    RemoteConfigValues GetAll() const override { return active_; }
    std::optional<RemoteConfigValue> GetValue(std::string_view key) const override;
    void RestoreActivated(const std::map<std::string, std::string, std::less<>>& values) override;
    void SetOnConfigUpdated(std::function<void()> listener) override {
        onUpdated_ = std::move(listener);
    }

    // The per-frame check for a changed file.
    void Update();

    const std::filesystem::path& file() const { return file_; }

private:
    struct Stamp {
        bool exists = false;
        std::filesystem::file_time_type written{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp ReadStamp() const;
    double Now() const;
    void Fail(const std::string& reason);

    std::filesystem::path file_;
    std::function<double()> realTimeSeconds_;
    std::optional<RemoteConfigValues> fetched_;
    RemoteConfigValues active_;
    std::function<void()> onUpdated_;
    std::optional<Stamp> lastStamp_;
    double nextCheck_ = 0.0;
    bool failureLogged_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace KVT::Platform
