#pragma once
// What the game logic asks of the server time manager: a trusted current time
// (the local clock before any server reply), and running an action once a
// trusted time is known. The manager registers as its instance.
#include <functional>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTServerTimeManager : public KVTSingletonBehaviour<KVTServerTimeManager> {
public:
    using TimeDependentAction = std::function<void(System::DateTime serverTime, bool succeeded)>;
    virtual System::DateTime currentTime() const = 0;
    // At once when the last request succeeded, else after fetching the time;
    // succeeded is false when the fetch failed.
    virtual void PerformTimeDependentAction(TimeDependentAction action) = 0;
    // True when the last server time request succeeded and its time is trusted.
    virtual bool IsServerTimeAvailableAndTrusted() const { return false; }
    // The server time held when a request ended and whether it succeeded.
    using TimeRequestCompleted = std::function<void(System::DateTime serverTime, bool succeeded)>;
    // Asks the server for the latest time, even after a request succeeded;
    // the optional callback runs when the request ends. Without a server
    // (this form) it answers with the time the manager holds.
    virtual void FetchLatestTime(TimeRequestCompleted callback = {}) {
        PerformTimeDependentAction(
            [callback = std::move(callback)](System::DateTime time, bool succeeded) {
                if (callback) callback(time, succeeded);
            });
    }

protected:
    KVTServerTimeManager() = default;
};

}  // namespace KVT::Common
