#pragma once
// The install referrer the store recorded when the app was installed, asked
// for once per install and kept: retryable failures are retried at once, up
// to three attempts within 60 seconds of the first; a failure that cannot be
// retried keeps an empty referrer so later starts do not ask again. The
// referrer is handed to one waiting receiver once.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

// The plug-in's answer: the referrer text of its details object (none when
// it has none), the service's response code and its description.
class KVTAndroidInstallReferrerCB {
public:
    using OnInstallReferrerRequestCompleted =
        std::function<void(std::optional<std::string> referrer, bool canRetry)>;

    explicit KVTAndroidInstallReferrerCB(OnInstallReferrerRequestCompleted completed)
        : referrerDataRecievedCB(std::move(completed)) {}
    void OnInstallReferrerDataReceived(std::optional<std::string> referrerDetails, int responseCode,
                                       std::string_view responseDescription);

    OnInstallReferrerRequestCompleted referrerDataRecievedCB;
};

class KVTAndroidInstallReferrer : public KVTISaveable {
public:
    using InstallReferrerDataReceivedCB = std::function<void(const std::string& referrer)>;
    // The plug-in's static "getInstallReferrer": it answers through the
    // callback object, on the main thread.
    using PluginRequest = std::function<void(KVTAndroidInstallReferrerCB callback)>;

    static constexpr int MAX_REQUEST_ATTEMPTS = 3;
    static constexpr double MAX_RETRY_SECONDS = 60.0;
    static constexpr const char* ANDROID_INSTALL_REFERRER_FUNCTION_NAME = "getInstallReferrer";
    static constexpr const char* INSTALL_REFERRER_KEY = "InstallReferrer";
    static constexpr const char* INSTALL_REFERRER_CONSUMED_KEY = "InstallReferrerConsumed";

    explicit KVTAndroidInstallReferrer(PluginRequest request) : request_(std::move(request)) {}

    void DoFirstUpdate();
    bool HasReceivedReferrerData() const { return installReferrerString.has_value(); }
    void WaitForInstallReferrerData(InstallReferrerDataReceivedCB receiver);

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    std::optional<std::string> installReferrerString;
    bool installReferrerConsumed = false;
    int requestAttempts = 0;
    System::DateTime requestStartTime;
    // UTC now; the clock's when unset.
    std::function<System::DateTime()> utcNow;

private:
    void StartRequest();
    void OnInstallReferrerRequestCompleted(std::optional<std::string> referrer, bool canRetry);
    void OnInstallReferrerDataReceived(std::optional<std::string> referrer);
    System::DateTime Now() const;
    double SecondsSinceStart() const;

    PluginRequest request_;
    std::vector<InstallReferrerDataReceivedCB> onRequestCompleted_;
};

}  // namespace KVT::Common
