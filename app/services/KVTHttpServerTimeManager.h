#pragma once
// The server clock: asks the time server for the Unix time over HTTP and
// keeps it, with the real seconds since the answer, as the trusted time.
// The server's address is the configuration setting "ServerTimeUrl"; without
// it no request is sent and every fetch fails at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundations/core/KVTISingletonManager.h"
#include "game/base/services/KVTServerTimeManager.h"

namespace Engine::Net {
class HttpClient;
}

namespace KVT::Common {

class KVTHttpServerTimeManager : public KVTServerTimeManager, public KVTISingletonManager {
public:
    static constexpr const char* SERVER_TIME_URL_SETTING = "ServerTimeUrl";

    // `http` must outlive the manager; a reply that arrives after the
    // manager has gone is dropped. Nothing is sent before the first
    // update, which the game manager runs only after the consent answer.
    KVTHttpServerTimeManager(Engine::Net::HttpClient& http, std::string url);

    void FetchLatestTime(TimeRequestCompleted callback = {}) override;
    void FetchLatestTimeIfNeeded() {
        if (!lastRequestSucceeded_) FetchLatestTime();
    }
    void PerformTimeDependentAction(TimeDependentAction action) override;
    System::DateTime currentTime() const override;
    // Trust is withdrawn until the next answer.
    void OnResume();

    bool lastRequestSucceeded() const { return lastRequestSucceeded_; }
    bool lastRequestTrusted() const { return lastRequestTrusted_; }
    bool IsServerTimeAvailableAndTrusted() const override {
        return lastRequestSucceeded_ && lastRequestTrusted_;
    }
    bool hasEverReceivedServerTime() const { return serverTime != System::DateTime(); }
    bool HasEnoughTimePassedSinceLastServerTimeRequest(float requiredMinutes) const override;
    bool areThereActiveRequestForServerTime() const { return activeRequests_ > 0; }

    // The answer's time (local), the zero date until the first answer.
    System::DateTime serverTime;

    // The real seconds since start-up (the engine clock); unset, the real
    // time steps of the frames this manager is updated with are summed.
    std::function<double()> realTimeSinceStartup;

    // The first request. Nothing is stored.
    void DoFirstUpdate() override;
    void DoUpdate(KVTTimeVals timeVals) override { realTime_ += timeVals.deltaRealTime(); }
    void LoadMyData(KVTIStorageReader&) override {}
    void SaveMyData(KVTIStorageWriter&) override {}

    // The Unix seconds of an answer body, when it is the expected text.
    static bool ParseAnswer(const std::string& body, std::int64_t* seconds);
    // The answer's time (local); none when the body is not the expected text
    // or its seconds fall outside the calendar.
    static std::optional<System::DateTime> TimeOfAnswer(const std::string& body);

private:
    double RealTime() const { return realTimeSinceStartup ? realTimeSinceStartup() : realTime_; }
    void SetSucceeded(bool ok) {
        lastRequestSucceeded_ = ok;
        lastRequestTrusted_ = ok;
    }

    Engine::Net::HttpClient& http_;
    std::string url_;
    // Expires with the manager: the replies of its requests check it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool lastRequestSucceeded_ = false;
    bool lastRequestTrusted_ = false;
    // Requests run concurrently; each ends once.
    int activeRequests_ = 0;
    double realTime_ = 0.0;
    double lastKnownServerTimeRequestTimeThisSession_ = 0.0;
    double lastServerRequestTime_ = 0.0;
};

}  // namespace KVT::Common
