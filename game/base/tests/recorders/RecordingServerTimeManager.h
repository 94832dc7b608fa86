#pragma once
// A server time manager without a server, for tests to build on: its time is
// never trusted, and a fetch answers with the time the manager holds through
// its time-dependent action.
#include "game/base/services/KVTServerTimeManager.h"

namespace KVT::Testing {

class RecordingServerTimeManager : public Common::KVTServerTimeManager {
public:
    bool IsServerTimeAvailableAndTrusted() const override { return false; }
    bool HasEnoughTimePassedSinceLastServerTimeRequest(float) const override { return true; }
    void FetchLatestTime(TimeRequestCompleted callback = {}) override {
        PerformTimeDependentAction(
            [callback = std::move(callback)](System::DateTime time, bool succeeded) {
                if (callback) callback(time, succeeded);
            });
    }
};

}  // namespace KVT::Testing
