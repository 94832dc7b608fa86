#pragma once
// What the game logic asks of the server time manager: a trusted current time
// (the local clock before any server reply), and running an action once a
// trusted time is known. The manager registers as its instance, and is the
// time provider of the daily-challenge screens.
#include <functional>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/KVTITimeProvider.h"

namespace KVT::Common {

class KVTServerTimeManager : public KVTSingletonBehaviour<KVTServerTimeManager>,
                             public KVTITimeProvider {
public:
    using TimeDependentAction = std::function<void(System::DateTime serverTime, bool succeeded)>;
    // The last server time plus the real time since it came, or the app
    // clock while no server time is known.
    System::DateTime currentTime() const override = 0;
    // At once when the last request succeeded, else after fetching the time;
    // succeeded is false when the fetch failed.
    virtual void PerformTimeDependentAction(TimeDependentAction action) = 0;
    // True when the last server time request succeeded and its time is trusted.
    virtual bool IsServerTimeAvailableAndTrusted() const = 0;
    // The server time held when a request ended and whether it succeeded.
    using TimeRequestCompleted = std::function<void(System::DateTime serverTime, bool succeeded)>;
    // Asks the server for the latest time, even after a request succeeded;
    // the optional callback runs when the request ends.
    virtual void FetchLatestTime(TimeRequestCompleted callback = {}) = 0;
    // At least that many minutes of real time since the last request made
    // since start-up, and no request running.
    virtual bool HasEnoughTimePassedSinceLastServerTimeRequest(float requiredMinutes) const = 0;

protected:
    KVTServerTimeManager() = default;
};

}  // namespace KVT::Common
