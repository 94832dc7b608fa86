#pragma once
// An advertising-id source whose answers the test gives: requests are kept
// until Answer is called.
#include <string>
#include <vector>

#include "platform/analytics/KVTIAdvertisingIdProvider.h"

namespace KVT::Platform {

class RecordingAdvertisingIdProvider : public KVTIAdvertisingIdProvider {
public:
    void RequestDeviceAdvertisingId(Answer answer) override {
        pending.push_back(std::move(answer));
    }
    void Answer(const std::string& id, bool limited = false) {
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& a : waiting) a(id, limited);
    }
    std::vector<KVTIAdvertisingIdProvider::Answer> pending;
};

}  // namespace KVT::Platform
