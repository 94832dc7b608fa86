#pragma once
// The desktop's app-services client: Initialize checks its dependencies (on
// the desktop nothing is missing unless a test's check says so) and, when
// they are available, makes it ready at once and runs the listeners waiting
// for it. A check that answers another status, or that cannot run at all,
// leaves it not ready for good, with an error line. Its app object carries
// the remote-configuration client it was given (none: the app has no such
// service).
#include <functional>
#include <utility>
#include <vector>

#include "platform/analytics/KVTIFirebaseHandler.h"
#include "platform/remoteconfig/KVTIRemoteConfigClient.h"

namespace KVT::Platform {

class KVTDesktopFirebaseHandler : public KVTIFirebaseHandler {
public:
    enum class DependencyStatus {
        Available = 0,
        UnavailableDisabled,
        UnavailableMissing,
        UnavailableOther
    };
    // The dependency check; it may throw when the client library cannot load.
    using DependencyCheck = std::function<DependencyStatus()>;

    explicit KVTDesktopFirebaseHandler(KVTIRemoteConfigClient* remoteConfig = nullptr,
                                       DependencyCheck check = {})
        : check_(std::move(check)) {
        app_.remoteConfig = remoteConfig;
    }
    static const char* StatusName(DependencyStatus status);

    void AddOnFirebaseInitializedListener(std::function<void()> listener) override;
    void Initialize() override;
    bool IsFirebaseInitialized() const override { return initialized_; }
    KVTFirebaseApp* GetFirebaseApp() override { return initialized_ ? &app_ : nullptr; }

private:
    DependencyCheck check_;
    KVTFirebaseApp app_;
    bool initialized_ = false;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace KVT::Platform
