#pragma once
// The desktop's remote-configuration client as the app uses it: the file
// service (KVTFileRemoteConfigClient) with the client settings, the
// installation id and the auth token of the app-services client around it.
// A fetch within the minimum fetch interval of the last good one keeps the
// values fetched then, as the service's client does; an immediate fetch and
// the file's own change watch (its real-time updates) read the file again.
// The installation id is made once and kept in the data folder; the token is
// new for every run and never written anywhere.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/remoteconfig/KVTFileRemoteConfigClient.h"
#include "platform/remoteconfig/KVTIRemoteConfigClient.h"

namespace KVT::Platform {

class KVTDesktopRemoteConfigClient : public KVTIRemoteConfigClient {
public:
    // The installation id's file in the data folder.
    static constexpr const char* INSTALLATION_ID_FILE_NAME = "firebase_installation_id";

    // `file`: the service's values (none: a service with nothing new);
    // realTimeSeconds: the clock of the fetch interval (unset: steady clock).
    KVTDesktopRemoteConfigClient(std::filesystem::path file, std::filesystem::path dataFolder,
                                 std::function<double()> realTimeSeconds = {});

    std::string ApplySettings(const RemoteConfigSettings& settings) override;
    bool Fetch() override;
    bool FetchImmediately() override;
    bool Activate() override { return file_.Activate(); }
    RemoteConfigValues GetAll() const override { return file_.GetAll(); }
    std::optional<RemoteConfigValue> GetValue(std::string_view key) const override {
        return file_.GetValue(key);
    }
    void RestoreActivated(const std::map<std::string, std::string, std::less<>>& values) override {
        file_.RestoreActivated(values);
    }
    void SetOnConfigUpdated(std::function<void()> listener) override {
        file_.SetOnConfigUpdated(std::move(listener));
    }
    void GetInstallationId(const TextCallback& onComplete, const TextCallback& onFail) override;
    void GetAuthToken(bool forceRefresh, const TextCallback& onComplete,
                      const TextCallback& onFail) override;

    // The per-frame check for a changed file.
    void Update() { file_.Update(); }
    const RemoteConfigSettings& settings() const { return settings_; }

private:
    double Now() const;

    KVTFileRemoteConfigClient file_;
    std::filesystem::path dataFolder_;
    std::function<double()> realTimeSeconds_;
    RemoteConfigSettings settings_;
    std::optional<double> lastGoodFetch_;
    std::string installationId_;
    std::string authToken_;
};

}  // namespace KVT::Platform
