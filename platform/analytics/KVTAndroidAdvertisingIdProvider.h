#pragma once
// The advertising id on Android: the request is the native utility's static
// "RequestDeviceAdvertisingId"; the utility answers by message with the id
// (OnDeviceAdvertisingId), and then whether the user limits ad tracking is
// asked of the same class. Each answer goes to the requests waiting for it.
#include <string>
#include <vector>

#include "platform/analytics/KVTIAdvertisingIdProvider.h"

namespace KVT::Platform {

class KVTAndroidAdvertisingIdProvider : public KVTIAdvertisingIdProvider {
public:
    void RequestDeviceAdvertisingId(Answer answer) override;
    // The native utility's message.
    void OnDeviceAdvertisingId(const std::string& id);

private:
    std::vector<Answer> waiting_;
};

}  // namespace KVT::Platform
