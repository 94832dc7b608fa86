#pragma once
// The start-up hook that switches off the engine's own analytics before the
// first scene loads. This engine has no analytics, performance reporting or
// device statistics of its own, so there is nothing to switch off.
namespace KVT::Platform {

class KVTEngineServicesUtils {
public:
    static void DisableEngineAnalytics() {}
};

}  // namespace KVT::Platform
