#include "platform/remoteconfig/KVTDesktopRemoteConfigClient.h"

#include <chrono>
#include <utility>

#include "platform/crypto/KVTRandomId.h"
#include "platform/system/KVTDesktopStableId.h"

namespace KVT::Platform {

KVTDesktopRemoteConfigClient::KVTDesktopRemoteConfigClient(std::filesystem::path file,
                                                           std::filesystem::path dataFolder,
                                                           std::function<double()> realTimeSeconds)
    : file_(std::move(file), realTimeSeconds),
      dataFolder_(std::move(dataFolder)),
      realTimeSeconds_(std::move(realTimeSeconds)) {}

double KVTDesktopRemoteConfigClient::Now() const {
    if (realTimeSeconds_) return realTimeSeconds_();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string KVTDesktopRemoteConfigClient::ApplySettings(const RemoteConfigSettings& settings) {
    if (settings.fetchTimeoutInMs == 0) return "the fetch time-out must be above zero";
    settings_ = settings;
    return {};
}

bool KVTDesktopRemoteConfigClient::Fetch() {
    const double intervalSeconds = static_cast<double>(settings_.minimumFetchIntervalInMs) / 1000.0;
    if (lastGoodFetch_ && Now() - *lastGoodFetch_ < intervalSeconds) return true;
    return FetchImmediately();
}

bool KVTDesktopRemoteConfigClient::FetchImmediately() {
    if (!file_.Fetch()) return false;
    lastGoodFetch_ = Now();
    return true;
}

void KVTDesktopRemoteConfigClient::GetInstallationId(const TextCallback& onComplete,
                                                     const TextCallback& onFail) {
    (void)onFail;
    if (installationId_.empty())
        installationId_ = ReadOrMakeDesktopStableId(dataFolder_ / INSTALLATION_ID_FILE_NAME);
    if (onComplete) onComplete(installationId_);
}

void KVTDesktopRemoteConfigClient::GetAuthToken(bool forceRefresh, const TextCallback& onComplete,
                                                const TextCallback& onFail) {
    (void)onFail;
    if (forceRefresh || authToken_.empty()) authToken_ = RandomUuid();
    if (onComplete) onComplete(authToken_);
}

}  // namespace KVT::Platform
