#pragma once
// The consent flow's analytics: its start and its completion are reported
// where the privacy service supports it. The service of the running app
// registers as the instance; without one nothing is reported.
#include <cstdint>

namespace KVT::Platform {

class KVTIUserDataRightsAnalytics {
public:
    enum class Trigger : std::int32_t { start = 0, complete = 1 };
    virtual ~KVTIUserDataRightsAnalytics() = default;
    virtual void LogEventIfSupported(Trigger trigger) = 0;

    static KVTIUserDataRightsAnalytics* Instance() { return instance_; }
    static void SetInstance(KVTIUserDataRightsAnalytics* analytics) { instance_ = analytics; }

private:
    static inline KVTIUserDataRightsAnalytics* instance_ = nullptr;
};

}  // namespace KVT::Platform
