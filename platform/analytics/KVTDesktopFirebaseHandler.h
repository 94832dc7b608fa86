#pragma once
// The desktop's app-services client: nothing to resolve, so Initialize makes
// it ready at once and runs the listeners waiting for it. Its app object
// carries the remote-configuration client it was given (none: the app has
// no such service).
#include <functional>
#include <vector>

#include "platform/analytics/KVTIFirebaseHandler.h"
#include "platform/remoteconfig/KVTIRemoteConfigClient.h"

namespace KVT::Platform {

class KVTDesktopFirebaseHandler : public KVTIFirebaseHandler {
public:
    explicit KVTDesktopFirebaseHandler(KVTIRemoteConfigClient* remoteConfig = nullptr) {
        app_.remoteConfig = remoteConfig;
    }

    void AddOnFirebaseInitializedListener(std::function<void()> listener) override;
    void Initialize() override;
    bool IsFirebaseInitialized() const override { return initialized_; }
    KVTFirebaseApp* GetFirebaseApp() override { return initialized_ ? &app_ : nullptr; }

private:
    KVTFirebaseApp app_;
    bool initialized_ = false;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace KVT::Platform
