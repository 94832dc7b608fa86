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
    // Asks the server for the latest time; the reply tells whether it came.
    virtual void FetchLatestTime(std::function<void(bool succeeded)> reply) {
        PerformTimeDependentAction([reply = std::move(reply)](System::DateTime, bool succeeded) {
            if (reply) reply(succeeded);
        });
    }

protected:
    KVTServerTimeManager() = default;
};

}  // namespace KVT::Common
