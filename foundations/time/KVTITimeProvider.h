#pragma once
// A source of the current time for a screen that shows days relative to
// "now": the server-time manager is the app's (the trusted server time, or
// the app clock while none is known); tests give a settable one. A year of 1
// or less means no time is known yet.
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTITimeProvider {
public:
    virtual ~KVTITimeProvider() = default;
    virtual System::DateTime currentTime() const = 0;

protected:
    KVTITimeProvider() = default;
    KVTITimeProvider(const KVTITimeProvider&) = default;
    KVTITimeProvider& operator=(const KVTITimeProvider&) = default;
};

}  // namespace KVT::Common
