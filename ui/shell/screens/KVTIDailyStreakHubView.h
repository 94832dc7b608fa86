#pragma once
// The daily streak's hub as the UI manager builds and shows it from its
// directory entry: configured with where it was opened from and the
// dismissal that closes it. The daily streak provides the hub; the template
// names it.
#include <functional>

#include "game/base/services/KVTIDailyStreakManager.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

class KVTIDailyStreakHubView : public virtual KVTIMultiLayoutUI,
                               public virtual KVTIPresentableUIView {
public:
    using DailyStreakHubEntryPoint = Common::KVTIDailyStreakManager::DailyStreakHubEntryPoint;
    virtual void Configure(DailyStreakHubEntryPoint entryPoint,
                           std::function<void()> onViewDismiss) = 0;
};

}  // namespace KVT::UI
