#pragma once
// Where the analytics manager asks for the device's advertising id. The
// provider answers once per request through the callback (the id, possibly
// empty, and whether the user limits ad tracking), on the main thread.
#include <functional>
#include <string>

namespace KVT::Platform {

class KVTIAdvertisingIdProvider {
public:
    using Answer = std::function<void(const std::string& id, bool limitAdTracking)>;
    virtual ~KVTIAdvertisingIdProvider() = default;
    // May throw: the error reaches the caller of the request.
    virtual void RequestDeviceAdvertisingId(Answer answer) = 0;
};

}  // namespace KVT::Platform
